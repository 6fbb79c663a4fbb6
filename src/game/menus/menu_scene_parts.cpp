/*
 * Holds the building blocks that menu scenes are assembled from: backdrop, labels, buttons, key
 * prompts and frame animations. Each helper attaches its nodes to the one passed in, and those
 * that return a pointer hand back an object its parent owns, for further adjustment. The animation
 * helpers only define clips; playing them is left to the caller.
 */
#include "game/menus/menu_scene_parts.hpp"

#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/color_rect.hpp"
#include "engine/pixel_font.hpp"
#include "engine/sprite.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/prompt_label.hpp"

namespace game {

namespace {
constexpr double TILE = 64.0;
constexpr double BAND_H = 24.0;
constexpr td::Color BAND = td::Color{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, 0.6};
}  // namespace

void add_menu_backdrop(td::Node& screen) {
  auto* back = screen.make_child<td::Node2D>("Backdrop");
  // Rounding up covers a remainder at the edge: a height of 360 would need 5.625 tiles and gets 6
  // rows.
  const int cols = static_cast<int>(std::ceil(menu_look::SCREEN_W / TILE));
  const int rows = static_cast<int>(std::ceil(menu_look::SCREEN_H / TILE));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      auto* tile = back->make_child<td::Sprite>("Tile", "Sprites/UI/Menu/Backdrop.png");
      tile->centered = false;
      // The strip holds four frames, so the index must stay within 0 to 3. For x 3 and y 2 the sum
      // below is 21 + 26 + 0 = 47, and 47 % 4 gives 3.
      tile->hframes = 4;
      // A fixed scatter of the four variants, so the wall does not repeat in a visible grid.
      tile->frame = (x * 7 + y * 13 + (x * y) % 3) % 4;
      tile->position = {x * TILE, y * TILE};
    }
  for (double y : {0.0, menu_look::SCREEN_H - BAND_H}) {
    auto* band = back->make_child<td::ColorRect>("Band");
    band->position = {0, y};
    band->size = {menu_look::SCREEN_W, BAND_H};
    band->color = BAND;
  }
}

// `at.y` is the middle of the text line, not its top: with a line height of 12, a y of 100 puts
// the node at 95.
td::Label* add_menu_label(td::Node& parent, std::string name, std::string text, td::Vec2 at, td::Label::Align align,
                          td::Color color) {
  auto* l = parent.make_child<td::Label>(std::move(name), std::move(text));
  l->align = align;
  l->shadow = true;
  l->color = color;
  // Centred text hangs around the node's origin: half a line up puts its middle on `at`.
  l->position = {at.x, at.y - td::FONT_LINE_HEIGHT / 2.0 + 1};
  return l;
}

MenuButton* add_menu_button(td::Node& parent, std::string name, std::string texture, td::Vec2 size, td::Vec2 at,
                            std::string text, double label_dy) {
  auto button = std::make_unique<MenuButton>(std::move(name), std::move(texture), size);
  button->position = at;
  button->hframes = menu_look::BUTTON_FRAMES;
  // The child must be called "Label", the name MenuButton::_ready looks up, and it is added before
  // the button joins its parent. The -1 cancels the +1 in add_menu_label, so the label ends up at
  // label_dy minus half a line.
  add_menu_label(*button, "Label", std::move(text), {0, label_dy - 1}, td::Label::Align::Center, menu_look::TEXT_WARM);
  return parent.add(std::move(button));
}

PromptLabel* add_prompt(td::Node& parent, std::vector<std::pair<std::string, std::string>> hints, td::Vec2 at) {
  std::vector<PromptLabel::Hint> list;
  // The pairs are taken by reference so that the moves empty the by-value parameter instead of
  // copying its strings.
  for (auto& [actions, verb] : hints) list.push_back({std::move(actions), std::move(verb)});
  auto* p = parent.add(std::make_unique<PromptLabel>("Prompt", std::move(list)));
  p->position = {at.x, at.y - td::FONT_LINE_HEIGHT / 2.0 + 1};
  p->color = menu_look::TEXT_DIM;
  return p;
}

void add_glint_clip(MenuButton& button) {
  auto* ap = button.make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& c = ap->add_clip("Default", menu_look::GLINT_PERIOD, true);
  // Frames 1, 2 and 3 each last one step, then frame 0 rests for the remainder of the period. The
  // button texture therefore needs at least four frames, and the period has to exceed three steps
  // for a pause to remain.
  c.frames("", {{0.0, 1}, {menu_look::GLINT_STEP, 2}, {2 * menu_look::GLINT_STEP, 3}, {3 * menu_look::GLINT_STEP, 0}});
}

td::AnimationPlayer* add_frame_loop(td::Sprite& sprite, std::string clip, double step, const std::vector<int>& frames) {
  auto* ap = sprite.make_child<td::AnimationPlayer>("AnimationPlayer");
  // The length is derived from the list so the last frame also gets a full step: four frames at
  // 0.1 s make a 0.4 s clip.
  ap->add_clip(std::move(clip), step * static_cast<double>(frames.size()), true).frame_sequence("", step, frames);
  return ap;
}

}  // namespace game
