#pragma once
// A generated level whose player carries its real power-up menu, with helpers to open an offer,
// wait out its guard and touch or click a panel as the camera shows it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera2d.hpp"
#include "engine/input.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/power_up_menu.hpp"
#include "support/level_fixture.hpp"

namespace game::test {

class PowerUpMenuTest : public LevelTest {
 protected:
  void SetUp() override {
    start(1);
    clear_enemies_quietly();
  }
  PowerUpMenu& menu() { return *player()->get_node_as<PowerUpMenu>("PowerUpMenu"); }
  std::vector<std::string>& collected() { return player()->collected_power_ups; }
  bool offered(std::string_view id) {
    const auto& o = menu().showing_power_ups;
    return std::find(o.begin(), o.end(), id) != o.end();
  }
  // Opens the offer and lets the guard run out.
  void open_and_wait() {
    menu().show_powerup_screen();
    h.step(40);  // 0.67 s
  }
  // A touch (or a mouse click) put down and lifted on a panel, in screen pixels as the camera shows it.
  void touch_panel(size_t k, bool mouse = false) {
    using T = td::InputEvent::Type;
    ChoiceButton* b = menu().choice_buttons[k].get();
    const td::Camera2D* cam = td::current_camera(h.tree);
    ASSERT_NE(cam, nullptr);
    const td::Vec2 screen = cam->screen_transform().xform(b->global_position());
    h.tree.input.push(td::InputEvent::touch(mouse ? T::MouseDown : T::TouchDown, 0, screen));
    h.step();
    h.tree.input.push(td::InputEvent::touch(mouse ? T::MouseUp : T::TouchUp, 0, screen));
    h.step();
  }
};

}  // namespace game::test
