/*
 * Each frame the panel decides whether it is wanted, fades in the level once the player has both
 * walked and fired, and while visible rewrites its labels from the current bindings. rows_for
 * supplies the texts for one device, refresh puts them into the labels and places the panel, and
 * plate_size measures those labels for both refresh and _draw. _ready has to build the labels
 * first: without them plate_size gives a zero size and refresh returns early.
 */
#include "game/hud/controls_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/canvas.hpp"
#include "engine/label.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/level_ids.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"
#include "game/hud/hud.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/camera_services.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {

constexpr td::Color PLATE{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, 0.78};
constexpr td::Color EDGE{0x5a / 255.0, 0x52 / 255.0, 0x78 / 255.0, 0.9};
constexpr td::Color TITLE_COLOUR = td::Color::hex("#fff3b0");
constexpr td::Color NAME_COLOUR = td::Color::hex("#c5cce0");
constexpr td::Color CONTROL_COLOUR = td::Color::hex("#f4f4f8");
// Both the keyboard and the pad texts list the directions in this order, which is why the letter
// keys read W/A/S/D.
constexpr std::array<std::string_view, 4> MOVES = {"ui_up", "ui_left", "ui_down", "ui_right"};
// Level 1 on desktop: the lower left corner, clear of the dialogue box in the middle. On phones
// the thumbs hold both lower corners, so the panel hangs under the score instead.
constexpr td::Vec2 LEVEL_CORNER{-314.0, 174.0};  // its lower left corner, from the screen's middle
constexpr double PHONE_TOP = -150.0;
// The pause menu: centred under its key hints.
constexpr td::Vec2 PAUSE_TOP{320.0, 276.0};

// An action without a row in the settings falls back to its raw name.
std::string row_label(std::string_view action) {
  const int r = ControlBindings::row_of(action);
  return r < 0 ? std::string(action) : std::string(CONTROL_ROWS[static_cast<size_t>(r)].label);
}

// Empty parts leave no separator behind: {"", "right trigger"} joined by " or " gives just "right
// trigger", which is how the attack row reads when no pad button is bound to it.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += between;
    out += p;
  }
  return out;
}

// The defaults are static because a reference is returned: they outlive the call when the tree has
// no PlayerSettings. Otherwise the reference points into the live settings, so a changed binding
// shows on the next read.
const ControlBindings& controls_of(const td::SceneTree& tree) {
  static const ControlBindings defaults = ControlBindings::defaults();
  const PlayerSettings* s = player_settings(tree);
  return s ? s->values.controls : defaults;
}

// The keys of one action: "Space or J".
std::string keys_of(const ControlBindings& c, std::string_view action) {
  const int r = ControlBindings::row_of(action);
  if (r < 0) return "-";
  std::vector<std::string> out;
  for (const std::optional<td::Key>& k : c.keys[static_cast<size_t>(r)])
    if (k) out.emplace_back(td::key_label(*k));
  return out.empty() ? "-" : joined(out, " or ");
}

// The four walking keys slot by slot: "Up/Left/Down/Right or W/A/S/D".
std::string move_keys(const ControlBindings& c) {
  std::vector<std::string> slots;
  for (size_t slot = 0; slot < static_cast<size_t>(KEY_SLOTS); ++slot) {
    std::vector<std::string> keys;
    for (std::string_view a : MOVES) {
      const std::optional<td::Key>& k = c.keys[static_cast<size_t>(ControlBindings::row_of(a))][slot];
      keys.emplace_back(k ? std::string(td::key_label(*k)) : "-");
    }
    // A slot with no key for any direction is dropped, while a partly filled one keeps "-" as a
    // placeholder: with only up and down bound it reads "W/-/S/-".
    if (std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return k != "-"; }))
      slots.push_back(joined(keys, "/"));
  }
  return slots.empty() ? "-" : joined(slots, " or ");
}

// `action` must have a row in the bindings, since its index is used unchecked. An unbound button
// gives an empty string and not "-", so that joined can leave it out; callers that show it alone
// put in the "-" themselves.
std::string pad_of(const td::SceneTree& tree, const ControlBindings& c, std::string_view action) {
  const int r = ControlBindings::row_of(action);
  const std::optional<td::PadButton>& b = c.pad[static_cast<size_t>(r)];
  return b ? std::string(td::pad_button_label(*b, tree.input.pad_kind)) : "";
}

}  // namespace

ControlsPanel::ControlsPanel(Place p) : td::Node2D("ControlsPanel"), place(p) {
  pause_mode = td::PauseMode::Process;
  z_index = 5;  // over the level's pictures, under the menus' own layers
}

ControlsPanel::Device ControlsPanel::device_for(const td::SceneTree& tree) {
  const GlobalSettingsAndConstants* gs = globals(tree).global_settings;
  if (gs && gs->is_mobile_version) return Device::Touch;
  return tree.input.pads_connected > 0 ? Device::Gamepad : Device::Keyboard;
}

std::vector<ControlsPanel::Row> ControlsPanel::rows_for(const td::SceneTree& tree, Device device) {
  const ControlBindings& c = controls_of(tree);
  const std::string attack = row_label("attack"), special = row_label("special"), pause = row_label("esc");
  switch (device) {
    case Device::Touch:
      return {{"Move", "Drag on the left half"},
              {attack, "Hold the orange button"},
              {special, "Tap the star when its ring is full"},
              {pause, "The button at the top right"}};
    case Device::Gamepad: {
      std::vector<std::string> pads;
      bool dpad = true;
      for (std::string_view a : MOVES) {
        const std::optional<td::PadButton>& b = c.pad[static_cast<size_t>(ControlBindings::row_of(a))];
        pads.push_back(b ? std::string(td::pad_button_label(*b, tree.input.pad_kind)) : "-");
        // The four moves shorten to "D-pad" only when each is bound to a button at or after DpadUp
        // in the enum. One unbound or other button makes the row spell out all four.
        dpad = dpad && b && *b >= td::PadButton::DpadUp;
      }
      const std::string buttons = dpad ? "D-pad" : joined(pads, "/");
      return {{"Move", "Left stick or " + buttons},
              {attack, joined({pad_of(tree, c, "attack"), "right trigger"}, " or ")},
              {special, pad_of(tree, c, "special").empty() ? "-" : pad_of(tree, c, "special")},
              {pause, pad_of(tree, c, "esc").empty() ? "-" : pad_of(tree, c, "esc")}};
    }
    // Keyboard leaves the switch for the return below, so every path through the function ends in
    // a return.
    case Device::Keyboard: break;
  }
  return {{"Move", move_keys(c)}, {attack, keys_of(c, "attack")}, {special, keys_of(c, "special")}, {pause, keys_of(c, "esc")}};
}

bool ControlsPanel::wanted() const {
  const td::SceneTree* tree = get_tree();
  const PlayerSettings* s = tree ? player_settings(*tree) : nullptr;
  // Without PlayerSettings there is no panel in either place.
  if (!s || !s->values.show_controls) return false;
  // This has to come before the paused check, which would otherwise hide the pause menu's own
  // panel while the menu is open.
  if (place == Place::Pause) return true;
  if (tree->paused) return false;  // the pause menu shows its own
  const MapGenerator* mg = globals(*this).map_generator;
  return s->controls_panel_in_level_1() && mg && mg->current_level == level_ids::FIRST_STORY_LEVEL;
}

td::Vec2 ControlsPanel::plate_size() const {
  const td::Label* t = title_.get();
  // A zero size means the labels are not built yet; _draw takes it as nothing to draw.
  if (!t || names_.size() != ROWS || controls_.size() != ROWS) return {};
  int names_w = 0, controls_w = 0;
  for (size_t i = 0; i < ROWS; ++i) {
    if (const td::Label* n = names_[i].get()) names_w = std::max(names_w, n->text_width());
    if (const td::Label* c = controls_[i].get()) controls_w = std::max(controls_w, c->text_width());
  }
  // The plate fits the wider of the title and the two columns. With names of 40 pixels, controls
  // of 70 and a title of 50, that is max(40 + 6 + 70, 50) + 8 = 124.
  const double w = std::max<double>(names_w + COLUMN_GAP + controls_w, t->text_width()) + 2 * PADDING;
  // One line for the title and four for the rows, less the two spare pixels under the last: 8 + 10
  // * 5 - 2 = 56.
  return {std::floor(w), 2 * PADDING + ROW_STEP * static_cast<double>(ROWS + 1) - 2};
}

void ControlsPanel::_ready() {
  auto label = [this](const std::string& name, td::Color colour) {
    auto* l = make_child<td::Label>(name);
    l->color = colour;
    l->shadow = true;
    l->pause_mode = td::PauseMode::Process;
    return td::Ref<td::Label>(l);
  };
  title_ = label("Title", TITLE_COLOUR);
  title_->text = TITLE;
  for (size_t i = 0; i < ROWS; ++i) {
    names_.push_back(label("Name" + std::to_string(i), NAME_COLOUR));
    controls_.push_back(label("Control" + std::to_string(i), CONTROL_COLOUR));
  }
  refresh();
}

void ControlsPanel::refresh() {
  const td::SceneTree* tree = get_tree();
  td::Label* t = title_.get();
  if (!tree || !t || names_.size() != ROWS) return;
  const std::vector<Row> rows = rows_for(*tree, device_for(*tree));
  int names_w = 0;
  for (size_t i = 0; i < ROWS; ++i) {
    td::Label* n = names_[i].get();
    td::Label* c = controls_[i].get();
    if (!n || !c) return;
    n->text = i < rows.size() ? rows[i].action : "";
    c->text = i < rows.size() ? rows[i].controls : "";
    names_w = std::max(names_w, n->text_width());
  }
  // Measured only after the loop has set every text, because plate_size reads the widths of the
  // labels themselves.
  const td::Vec2 size = plate_size();
  t->position = {std::floor((size.x - t->text_width()) / 2.0), PADDING};
  for (size_t i = 0; i < ROWS; ++i) {
    // Row 0 starts one step below the title, so the rows lie at y = 14, 24, 34 and 44.
    const double y = PADDING + ROW_STEP * static_cast<double>(i + 1);
    names_[i]->position = {PADDING, y};
    controls_[i]->position = {PADDING + names_w + COLUMN_GAP, y};
  }
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  // The pause menu and the phone fix the plate's top and centre it, rounding down to whole pixels.
  // The level corner fixes the bottom, so a plate 56 pixels high starts at 174 - 56 = 118 and
  // grows upward.
  if (place == Place::Pause) position = {std::floor(PAUSE_TOP.x - size.x / 2.0), PAUSE_TOP.y};
  else if (gs && gs->is_mobile_version) position = {std::floor(-size.x / 2.0), PHONE_TOP};
  else position = {LEVEL_CORNER.x, LEVEL_CORNER.y - size.y};
}

void ControlsPanel::watch_the_player() {
  PlayerCharacter* p = display_player(*this, player_);
  const td::SceneTree* tree = get_tree();
  if (!p || !tree) return;
  // Both flags are only set here and not cleared, so walking and firing may happen in different
  // frames.
  if (p->stick().direction_input.length() > 0.0) walked = true;
  const auto* cam = dynamic_cast<const CameraServices*>(get_parent());
  const PlayerSettings* s = player_settings(*tree);
  // Auto-fire counts as having fired even if attack is never pressed, so walking alone then starts
  // the fade. The camera's flag covers the on-screen fire button.
  if (tree->input.is_action_pressed("attack") || (cam && cam->is_fire_button_pressed) || (s && s->auto_fire()))
    fired = true;
}

void ControlsPanel::_process(double dt) {
  const bool want = wanted();
  // A true wanted() implies a tree, so get_tree() needs no null check here.
  if (want && place == Place::Level && !get_tree()->paused) {
    watch_the_player();
    // The fade moves in real steps of dt: a frame of 0.016 s takes off 0.016 / 0.8 = 0.02, so the
    // panel is gone after about 50 frames. In the pause menu fade is left alone and stays at 1.
    if (walked && fired) fade = std::max(0.0, fade - dt / FADE_TIME);
  }
  visible = want && fade > 0.0;
  modulate.a = fade;
  // Refreshed on every visible frame, so a rebound key or a pad plugged in or out shows at once
  // and the plate is resized to match.
  if (visible) refresh();
}

void ControlsPanel::_draw(td::Canvas& canvas) const {
  const td::Vec2 s = plate_size();
  if (s.x <= 0.0) return;
  // Corners cut by a pixel and a one-pixel edge, like the game's other plates.
  canvas.draw_rect({{1, 0}, {s.x - 2, 1}}, EDGE);
  // The edges and the fill share no pixel. Both colours are translucent, so a pixel painted twice
  // would stand out as more solid than the rest.
  canvas.draw_rect({{1, s.y - 1}, {s.x - 2, 1}}, EDGE);
  canvas.draw_rect({{0, 1}, {1, s.y - 2}}, EDGE);
  canvas.draw_rect({{s.x - 1, 1}, {1, s.y - 2}}, EDGE);
  canvas.draw_rect({{1, 1}, {s.x - 2, s.y - 2}}, PLATE);
}

}  // namespace game
