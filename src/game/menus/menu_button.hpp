#pragma once
// A button of the screens outside a run: a panel picture with a text label. A finger, or the
// desktop pointer's left button, going down inside the panel presses it; lifting inside releases
// it, which performs the button's action. Lifting after sliding out only cancels, so a thumb that
// changes its mind does not start a run. The pointer hovering over the panel asks for it to be
// selected, as the arrow keys would. Hidden buttons neither react nor count as touched.
#include <functional>
#include <string>
#include <vector>

#include "engine/sprite.hpp"

namespace td {
struct InputEvent;
}

namespace game {

class MenuButton : public td::Sprite {
 public:
  static constexpr double LABEL_PUSH = 8.0;  // pixels the label sinks while pressed

  MenuButton(std::string name, std::string texture, td::Vec2 size);

  td::Vec2 size;  // the touch rectangle, centred on the node
  // Moved down while pressed: the "Label" child by default, plus whatever rides along with it.
  std::vector<td::Ref<td::Node2D>> pushed_nodes;
  bool label_is_pushed = false;

  std::function<void()> on_pressed;
  std::function<void()> on_released;
  std::function<void()> on_hovered;

  int holding_finger = -1;  // the finger that pressed it, -1 for none
  bool held_by_mouse = false;

  bool contains(td::Vec2 screen_point) const;
  void push_label();
  void put_label_back();

  void _ready() override;
  void _input(const td::InputEvent& event) override;

 private:
  void press();
  void lift(bool inside);
  bool hovered_ = false;
};

}  // namespace game
