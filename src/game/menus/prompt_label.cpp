/*
 * Builds the hint line as one string and draws it, on a plate if one was asked for. _ready and
 * then _process pass the hints, or what hints_now returns when it is set, to text_for, which looks
 * up the bound keys through the tree. plate_rect measures the finished text, so the plate follows
 * a rebound key without any stored size.
 */
#include "game/menus/prompt_label.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"

namespace game {

PromptLabel::PromptLabel(std::string name, std::vector<Hint> hints_) : td::Label(std::move(name)), hints(std::move(hints_)) {
  // The line goes on rewriting itself while the tree is paused, as on a settings screen opened
  // over a paused run.
  pause_mode = td::PauseMode::Process;
  align = Align::Center;
  shadow = true;
}

namespace {

// "a+b" gives {"a", "b"}, and a string without a plus gives itself as the one element. The result
// is thus never empty, which actions.front() in text_for relies on.
std::vector<std::string> split_actions(const std::string& actions) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t plus = actions.find('+'); plus != std::string::npos; plus = actions.find('+', from)) {
    out.push_back(actions.substr(from, plus - from));
    from = plus + 1;
  }
  out.push_back(actions.substr(from));
  return out;
}

}  // namespace

std::string PromptLabel::text_for(const td::SceneTree& tree, const std::vector<Hint>& hints) {
  std::string out;
  for (const Hint& h : hints) {
    std::string keys;
    const std::vector<std::string> actions = split_actions(h.actions);
    if (actions.size() == 1) {
      keys = key_prompt(tree, h.actions);
      if (tree.input.pads_connected > 0) keys += "/" + pad_prompt(tree, h.actions);
    } else {
      std::vector<std::string> each;
      for (const std::string& a : actions) each.push_back(key_prompt(tree, a));
      const std::vector<std::string> arrows{"Up", "Down", "Left", "Right"};
      // Both the order of the actions and their present keys must match; with one arrow rebound
      // the line falls back to the list with slashes.
      if (actions == std::vector<std::string>{"ui_up", "ui_down", "ui_left", "ui_right"} && each == arrows) {
        keys = "Arrows";
      } else {
        for (const std::string& k : each) keys += (keys.empty() ? "" : "/") + k;
      }
      // Browsing by the pad's shoulders says so too while a pad is plugged in.
      if (tree.input.pads_connected > 0 && actions.front().rfind("browse_", 0) == 0) {
        std::string pads;
        for (const std::string& a : actions) pads += (pads.empty() ? "" : "/") + pad_prompt(tree, a);
        keys += ", " + pads;
      }
    }
    if (!out.empty()) out += "   ";
    out += keys + ": " + h.verb;
  }
  return out;
}

td::Rect2 PromptLabel::plate_rect() const {
  if (!plated || text.empty()) return {};
  const double w = text_width();
  // Centred text hangs around the origin; the plate sits under the line with a margin all round.
  const double x = align == Align::Center ? std::floor(-w / 2.0) : 0.0;
  const double h = static_cast<double>(td::FONT_LINE_HEIGHT * line_count());
  // With a margin of 3, a text 50 wide starts at -25, so its plate runs from -28 for 56 pixels,
  // and from 2 pixels above the line to 3 below it.
  return {{x - PLATE_MARGIN, -PLATE_MARGIN + 1}, {w + 2 * PLATE_MARGIN, h + 2 * PLATE_MARGIN - 1}};
}

void PromptLabel::_draw(td::Canvas& canvas) const {
  const td::Rect2 r = plate_rect();
  // The three rectangles must not overlap: the plate's colour is translucent, and a column painted
  // twice would show darker.
  if (r.size.x > 0.0) {
    // Corners cut by a pixel, like the display's plates.
    canvas.draw_rect({{r.position.x + 1, r.position.y}, {r.size.x - 2, r.size.y}}, PLATE);
    canvas.draw_rect({{r.position.x, r.position.y + 1}, {1, r.size.y - 2}}, PLATE);
    canvas.draw_rect({{r.position.x + r.size.x - 1, r.position.y + 1}, {1, r.size.y - 2}}, PLATE);
  }
  td::Label::_draw(canvas);
}

void PromptLabel::_ready() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_mobile_version) visible = false;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints_now ? hints_now() : hints);
}

void PromptLabel::_process(double /*dt*/) {
  if (!visible) return;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints_now ? hints_now() : hints);
}

}  // namespace game
