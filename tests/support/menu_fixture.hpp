#pragma once
// The screens outside a run in a headless game: open one as the flow would, press actions, touch
// or click its buttons, and read the cues it played and the store it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio_backend.hpp"
#include "engine/input.hpp"
#include "game/globals/game_saver.hpp"
#include "game/menus/menu_button.hpp"
#include "support/harness.hpp"

namespace game::test {

class MenuTest : public ::testing::Test {
 protected:
  explicit MenuTest(BuildSwitches switches = desktop()) : h(switches) {}
  static BuildSwitches desktop() {
    BuildSwitches s;
    s.is_mobile_version = false;
    return s;
  }

  GameSaver& saver() const { return *h.g().game_saver; }
  MapGenerator& map() const { return h.map(); }
  // Adds the screen's template under the root at once, as the flow would at the end of a frame.
  template <class T>
  T* open(std::string_view path) {
    std::unique_ptr<td::Node> n = h.tree.scenes.instance(path);
    auto* raw = dynamic_cast<T*>(n.get());
    h.tree.root()->add_child(std::move(n));
    return raw;
  }
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(h.tree.find_node(name));
  }
  // Pressed for one frame, then let go on the next.
  void tap(std::string_view action) {
    h.tap(action);
    h.step();
  }
  void touch(td::InputEvent::Type type, td::Vec2 at, int finger = 0) {
    h.tree.input.push(td::InputEvent::touch(type, finger, at));
    h.step();
  }
  void mouse(td::InputEvent::Type type, td::Vec2 at) {
    h.tree.input.push(td::InputEvent::mouse(type, at));
    h.step();
  }
  // A finger down and up on the button's middle, one frame each.
  void press_and_release(const MenuButton& b) {
    const td::Vec2 at = b.global_position();
    touch(td::InputEvent::Type::TouchDown, at);
    touch(td::InputEvent::Type::TouchUp, at);
  }
  size_t cue_count(std::string_view cue) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
    if (!rec) return 0;
    const std::string stream = "Sounds/" + std::string(cue) + ".wav";
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
  void bank(int coins) { saver().config.set_value("persistent", "coin_amount", coins); }
  // A saved run as the door writes it between levels (the keys the menus read).
  void save_run(int level, bool master_mode) {
    saver().config.set_value("run_data", "character_name", "Epsilon_201-B");
    saver().config.set_value("run_data", "left_to_key", 7);
    saver().config.set_value("run_data", "left_to_heart", 4);
    saver().config.set_value("run_data", "left_to_powerup", 9);
    saver().config.set_value("run_data", "current_level", level);
    saver().config.set_value("run_data", "is_on_master_mode", master_mode);
  }

  Harness h;
};

}  // namespace game::test
