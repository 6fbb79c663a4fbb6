#pragma once
// One of the power-up menu's three choices: a panel with the power-up's icon, its name and a line
// saying what it does. A finger put down on the panel, or a click of the desktop mouse, reports a
// press; the menu decides whether the press counts. Runs during pause, like the menu.
#include <string_view>

#include "engine/signal.hpp"
#include "engine/sprite.hpp"

namespace td {
class Label;
struct InputEvent;
}  // namespace td

namespace game {

class ChoiceButton : public td::Sprite {
 public:
  explicit ChoiceButton(std::string name);

  td::Vec2 size;  // the panel's touch area, centred on the button
  td::Signal<> pressed;

  // Named children, bound by the template.
  td::Ref<td::Sprite> icon;         // "Icon"
  td::Ref<td::Label> title;         // "Title"
  td::Ref<td::Label> description;   // "Description"
  td::Ref<td::Label> kind;          // "Kind": whether taking it again adds up

  // Shows a catalogue entry: its icon, name, line and whether it stacks.
  void show_power_up(std::string_view id);

  // Whether a point in logical screen pixels falls on the panel as the current camera shows it.
  bool covers_screen_point(td::Vec2 screen) const;

  void _input(const td::InputEvent& event) override;
};

}  // namespace game
