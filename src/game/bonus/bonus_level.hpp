#pragma once
// What the two secret scrolling levels share. A bonus level is one screen around the fixed camera:
// its far scenery drifts left and repeats every 960 pixels, a rain of coin sacks falls through it,
// and one boss comes in from the right. When the boss is gone the screen fades to white and, six
// seconds later, the run ends as a victory at the coin tally. The two levels differ only in the
// boss they bring and in the look of the player (which the player chooses by level number).
#include <string>
#include <string_view>

#include "engine/node2d.hpp"

namespace game {

class Enemy;

class BonusLevel : public td::Node2D {
 public:
  static constexpr double SCENERY_PERIOD = 960.0;   // the far scenery repeats this many pixels apart
  static constexpr double END_CREDITS_TIME = 6.0;   // seconds of white between the boss's end and the tally
  static constexpr double BOSS_MASTER_MODE_HEALTH = 1.3;
  static constexpr td::Vec2 BOSS_START{750.0, 0.0};  // beyond the right edge of the screen
  // The coin rain: three wavy columns of eleven sacks above the screen.
  static constexpr int RAIN_ROWS = 11;
  static constexpr double RAIN_COLUMN_SPACING = 70.0;
  static constexpr double RAIN_WAVE = 20.0;
  static constexpr double RAIN_ROW_SPACING = 50.0;
  static constexpr double RAIN_TOP = 300.0;
  // Printed on the error console, with the boss's kind, when its template gives no boss.
  static constexpr std::string_view NO_BOSS_LINE = "a fase bônus não conseguiu criar o seu chefe: ";

  explicit BonusLevel(std::string name);

  std::string coin_earner_scene = "Scenes/CoinEarnerScene";
  std::string sack_of_coins_scene = "Scenes/Props/SackOFCoinsPickup";
  td::Ref<td::Node2D> boss_reference;
  double timer_to_load_end_credits = END_CREDITS_TIME;
  bool has_started_fading_to_white_flag = false;

  // The far scenery that drifts; bound by name ("Scenery") when the level enters.
  td::Ref<td::Node2D> scenery;

  // The template of the level's boss (the boss setting of each level).
  virtual const std::string& boss_template() const = 0;

  void _ready() override;
  void _process(double dt) override;
  // A level freed before its boss (the test keys load another level, a run left from the pause
  // menu) takes the boss with it: the boss is in no list the teardown walks.
  void _exit_tree() override;

 private:
  void create_boss();
  void create_coin_rain();
  void scroll(double dt);
  bool player_has_died() const;
  void begin_ending();
  void open_tally();

  bool has_opened_tally_ = false;
  bool has_a_boss_ = false;  // only a boss that came can end the level
};

}  // namespace game
