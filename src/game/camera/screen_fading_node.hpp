#pragma once
// The fade of the whole screen to black (death) or to white (victory), a child of the player.
// Hidden until a fade starts; a fade, once started, is never reversed or replaced, except that a
// level loading in the victory's white calls the white off (the ending it belonged to is gone). It keeps itself
// on the view's centre and draws above the display, so the menus meant to show over it sit higher.
#include <memory>
#include <string>

#include "engine/node2d.hpp"

namespace td {
class Label;
class Sprite;
}

namespace game {

class ScreenFadingNode : public td::Node2D {
 public:
  ScreenFadingNode();

  td::Color target_color{1.0, 1.0, 1.0, 0.0};
  double fading_velocity = 3.0;
  // Pictures covering the screen.
  std::string black_background;
  std::string white_background;

  td::Ref<td::Sprite> background;  // child "Background", fully transparent at start
  // Child "VictoryBanner" (its "Title" and "Beaten" labels): a won run's banner over the white.
  td::Ref<td::Node2D> victory_banner;

  // The banner comes in once the white has covered this much of the screen, over this long.
  static constexpr double BANNER_FROM_WHITE = 0.6;
  static constexpr double BANNER_FADE_IN = 0.4;
  static constexpr const char* VICTORY_TEXT = "Victory";

  void start_fade_to_black();
  void start_fade_to_white();
  // The white of a won run, with the banner naming the boss beaten (none for an empty name).
  void start_victory_fade(const std::string& boss_beaten);
  // Hides a fade to white and clears its picture, ready for a later fade; a fade to black stays.
  void cancel_fade_to_white();

  void _ready() override;
  void _process(double dt) override;

 private:
  void start(const std::string& picture, td::Color target, double velocity);
  void keep_on_view();

  void show_banner(double dt);
  bool fading_to_white_ = false;
  bool banner_wanted_ = false;
};

}  // namespace game

namespace game {

// The node with its Background picture, as the player carries it.
std::unique_ptr<ScreenFadingNode> make_screen_fading_node();

}  // namespace game
