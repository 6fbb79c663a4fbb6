/*
 * Builds the whole power-up menu in one call and gives its ownership to the caller. Each panel
 * stores pointers to its icon and three labels, which start without picture or text, so a slot can
 * be filled without searching the tree. The selection frame starts hidden and carries its own
 * looping clip. Positions are offsets from the menu's origin, so everything moves with the menu
 * node.
 */
#include "game/scenes/power_up_menu_scene.hpp"

#include <string>

#include "engine/animation_player.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/hud/hud.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/menus/menu_scene_parts.hpp"

namespace game {

namespace look = power_up_menu_look;

namespace {

td::Label* add_label(td::Node& owner, const char* name, double y, td::Color colour) {
  auto* l = owner.make_child<td::Label>(name);
  l->position = {0.0, y};
  l->align = td::Label::Align::Center;
  l->color = colour;
  l->shadow = true;
  return l;
}

}  // namespace

std::unique_ptr<PowerUpMenu> make_power_up_menu() {
  auto menu = std::make_unique<PowerUpMenu>();
  menu->z_index = look::MENU_Z;
  // The panels go in before the frame, band and heading because their child order is their slot
  // order; a node added above this loop would shift it.
  for (int k = 0; k < 3; ++k) {
    auto* b = menu->make_child<ChoiceButton>(k == 0 ? std::string("ChoiceButton") : "ChoiceButton" + std::to_string(k + 1));
    b->set_texture("Sprites/UI/PowerUps/ChoiceButton.png");
    b->size = look::PANEL_SIZE;
    // For k of 0, 1 and 2 the centres land at x -182, 0 and 182.
    b->position = {look::PANEL_SPACING * (k - 1), look::PANELS_Y};
    auto* icon = b->make_child<td::Sprite>("Icon");
    icon->position = {0.0, look::ICON_Y};
    b->icon = icon;
    b->title = add_label(*b, "Title", look::TITLE_Y, hud_look::TEXT_PALE_YELLOW);
    b->description = add_label(*b, "Description", look::DESCRIPTION_Y, hud_look::TEXT_WHITE);
    b->kind = add_label(*b, "Kind", look::KIND_Y, td::Color{0x8b / 255.0, 0x93 / 255.0, 0xaf / 255.0, 1.0});
  }
  auto* outline = menu->make_child<td::Sprite>("PowerUpOutline", "Sprites/UI/PowerUps/PowerUpOutline.png");
  outline->hframes = 2;
  outline->visible = false;
  outline->z_index = 1;  // over the panel it frames
  auto* glint = outline->make_child<td::AnimationPlayer>("AnimationPlayer");
  glint->add_clip("Glint", look::OUTLINE_FRAME * 2, true).frame_sequence("", look::OUTLINE_FRAME, {0, 1});
  glint->autoplay = "Glint";

  auto* band = menu->make_child<td::ColorRect>("Backdrop", look::BACKDROP_SIZE,
                                               td::Color{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, look::BACKDROP_ALPHA});
  band->position = {-look::BACKDROP_SIZE.x / 2.0, look::BACKDROP_TOP};
  // The band is added after the panels, so the negative z_index is what puts it behind them.
  band->z_index = -1;
  add_label(*menu, "Heading", look::HEADING_Y, hud_look::TEXT_PALE_YELLOW)->text = "Choose a power-up";
  add_prompt(*menu, {{"ui_left+ui_right", "choose"}, {"attack", "take"}},
             {0.0, look::BACKDROP_TOP + look::BACKDROP_SIZE.y + 8.0});
  return menu;
}

}  // namespace game
