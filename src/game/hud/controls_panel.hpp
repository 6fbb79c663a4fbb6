#pragma once
// A small plate naming the controls bound now: move, attack, special, pause, by the keys, by the
// pad's buttons while a pad is plugged in, or by the phone's stick and buttons. In level 1 of a
// player's first runs it stands in a corner until the player has walked and fired, then fades; in
// the pause menu it stays while the menu is open. Settings -> Comfort turns both off.
#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/node2d.hpp"

namespace td {
class Label;
class SceneTree;
}  // namespace td

namespace game {

class PlayerCharacter;

class ControlsPanel : public td::Node2D {
 public:
  enum class Place { Level, Pause };
  enum class Device { Keyboard, Gamepad, Touch };
  struct Row {
    std::string action;  // as the settings screen names it
    std::string controls;
  };

  static constexpr double FADE_TIME = 0.8;  // seconds from full to gone, once walked and fired
  static constexpr double PADDING = 4.0;
  static constexpr double COLUMN_GAP = 6.0;
  static constexpr double ROW_STEP = 10.0;  // a line and two pixels, so the rows read apart
  static constexpr const char* TITLE = "Controls";

  explicit ControlsPanel(Place place);

  Place place;
  bool walked = false, fired = false;
  double fade = 1.0;  // 1 while shown in full, down to 0 once walked and fired

  // The device the panel speaks of now: the phone's controls, else a plugged-in pad, else keys.
  static Device device_for(const td::SceneTree& tree);
  static std::vector<Row> rows_for(const td::SceneTree& tree, Device device);

  // Whether the panel is wanted at this moment (before its fade).
  bool wanted() const;
  // The plate's size in pixels, from its texts.
  td::Vec2 plate_size() const;

  void _ready() override;
  void _process(double dt) override;
  void _draw(td::Canvas& canvas) const override;

 private:
  void refresh();
  void watch_the_player();
  static constexpr size_t ROWS = 4;
  td::Ref<td::Label> title_;
  std::vector<td::Ref<td::Label>> names_, controls_;
  td::Ref<PlayerCharacter> player_;
};

}  // namespace game
