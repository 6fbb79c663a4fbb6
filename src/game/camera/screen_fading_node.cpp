/*
 * Runs one full-screen colour fade at a time by moving the background sprite's tint towards a
 * target a little each frame. The fade starters go through start(), which sets picture, target and
 * speed; _process() then re-centres the node, steps the tint and brings in the banner. The visible
 * flag doubles as the running flag: while it is set a further start is ignored, and
 * cancel_fade_to_white() clears it for a white fade.
 */
#include "game/camera/screen_fading_node.hpp"

#include <algorithm>

#include "engine/camera2d.hpp"
#include "engine/label.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/camera/player_camera_tuning.hpp"
#include "game/globals/player_settings.hpp"

namespace game {

namespace tune = camera_tuning;

namespace {
constexpr double TO_BLACK_VELOCITY = 3.0;  // death: dark within a second
// In colour units per second: from clear to full white takes 1 / 0.8 = 1.25 s, and alpha passes
// 0.6 after 0.75 s.
constexpr double TO_WHITE_VELOCITY = 0.8;  // victory: a slow, bright ending
}  // namespace

ScreenFadingNode::ScreenFadingNode() : td::Node2D("ScreenFadingNode") {
  pause_mode = td::PauseMode::Process;
  visible = false;
  z_index = tune::FADE_Z;
  z_as_relative = false;
  black_background = tune::BLACK_BACKGROUND_PICTURE;
  white_background = tune::WHITE_BACKGROUND_PICTURE;
}

void ScreenFadingNode::_ready() {
  if (!background) background = get_node_as<td::Sprite>("Background");
  if (!victory_banner) victory_banner = get_node_as<td::Node2D>("VictoryBanner");
}

void ScreenFadingNode::start_victory_fade(const std::string& boss_beaten) {
  start_fade_to_white();
  // Still false when a black fade was already running, so no banner joins it. If a white fade is
  // already running the flag is true and the banner is added to that one.
  if (!fading_to_white_) return;
  banner_wanted_ = true;
  if (td::Node2D* b = victory_banner.get())
    if (auto* line = b->get_node_as<td::Label>("Beaten")) line->text = boss_beaten.empty() ? "" : boss_beaten + " beaten";
}

void ScreenFadingNode::show_banner(double dt) {
  td::Node2D* banner = victory_banner.get();
  const td::Sprite* b = background.get();
  if (!banner || !b) return;
  // The threshold scales with the target's alpha: for a target of 0.5 the banner waits for 0.3,
  // where a fixed 0.6 would never be reached.
  if (!banner_wanted_ || b->modulate.a < BANNER_FROM_WHITE * target_color.a) {
    banner->visible = false;
    return;
  }
  if (!banner->visible) banner->modulate.a = 0.0;
  banner->visible = true;
  banner->modulate.a = std::min(1.0, banner->modulate.a + dt / BANNER_FADE_IN);
}

void ScreenFadingNode::start(const std::string& picture, td::Color target, double velocity) {
  if (visible) return;
  visible = true;
  if (td::Sprite* b = background.get()) b->set_texture(picture);
  target_color = target;
  fading_velocity = velocity;
  // Centred at once, without waiting for the next _process().
  keep_on_view();
}

void ScreenFadingNode::start_fade_to_black() { start(black_background, {0.0, 0.0, 0.0, 1.0}, TO_BLACK_VELOCITY); }

void ScreenFadingNode::start_fade_to_white() {
  const PlayerSettings* settings = player_settings(*this);
  const td::Color white{1.0, 1.0, 1.0, 1.0};
  // Read before start(), which sets visible itself. A white request ignored during a black fade
  // must not mark that fade as white, or cancel_fade_to_white() would hide it.
  const bool was_visible = visible;
  start(white_background, settings ? settings->flash(white) : white, TO_WHITE_VELOCITY);
  if (!was_visible) fading_to_white_ = true;
}

void ScreenFadingNode::cancel_fade_to_white() {
  if (!visible || !fading_to_white_) return;
  visible = false;
  fading_to_white_ = false;
  banner_wanted_ = false;
  if (td::Node2D* banner = victory_banner.get()) banner->visible = false;
  // Back to the tint the node was built with; otherwise the next fade would begin already covering
  // the screen.
  if (td::Sprite* b = background.get()) b->modulate = {1.0, 1.0, 1.0, 0.0};
}

void ScreenFadingNode::keep_on_view() {
  const td::SceneTree* tree = get_tree();
  if (!tree) return;
  if (const td::Camera2D* cam = td::current_camera(*tree)) set_global_position(cam->get_camera_screen_center());
}

void ScreenFadingNode::_process(double dt) {
  if (!visible) return;
  keep_on_view();
  td::Sprite* b = background.get();
  if (!b) return;
  const double k = fading_velocity * dt;
  td::Color& c = b->modulate;
  c = {td::approach(c.r, target_color.r, k), td::approach(c.g, target_color.g, k), td::approach(c.b, target_color.b, k),
       td::approach(c.a, target_color.a, k)};
  show_banner(dt);
}

}  // namespace game

namespace game {

std::unique_ptr<ScreenFadingNode> make_screen_fading_node() {
  auto node = std::make_unique<ScreenFadingNode>();
  auto* bg = node->make_child<td::Sprite>("Background");
  // The 8-pixel picture has to cover 672 x 392, which makes the scale 84 across and 49 down.
  const double s = 1.0 / tune::FADE_PICTURE_SIZE;
  bg->scale = {tune::FADE_COVER.x * s, tune::FADE_COVER.y * s};
  bg->modulate = {1.0, 1.0, 1.0, 0.0};
  node->background = bg;
  // The won run's banner, drawn over the white.
  auto* banner = node->make_child<td::Node2D>("VictoryBanner");
  banner->visible = false;
  banner->z_index = 1;
  banner->make_child<td::Sprite>("Plate", tune::VICTORY_BANNER_PICTURE);
  auto* title = banner->make_child<td::Label>("Title", ScreenFadingNode::VICTORY_TEXT);
  title->font_scale = 2;
  title->align = td::Label::Align::Center;
  title->color = td::Color::hex("#ffd86b");
  title->shadow = true;
  title->position = {0.0, -15.0};
  auto* line = banner->make_child<td::Label>("Beaten");
  line->align = td::Label::Align::Center;
  line->color = td::Color::hex("#f4f4f8");
  line->shadow = true;
  line->position = {0.0, 6.0};
  node->victory_banner = banner;
  return node;
}

}  // namespace game
