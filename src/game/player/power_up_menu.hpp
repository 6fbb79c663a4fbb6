#pragma once
// The player's child "PowerUpMenu": the 22 granting operations, and the three-way choice that a
// chest, the Onigiri special or test mode's key opens. It slides in from the right over the
// paused game, takes a choice by keys or by touch, then slides up and lets the game run again
// half a second after the choice. Runs during pause, with its buttons and outline.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node2d.hpp"
#include "game/player/powerup_screen.hpp"
#include "game/data/power_up_catalogue.hpp"

namespace game {

class PlayerCharacter;
class ChoiceButton;

class PowerUpMenu : public td::Node2D, public PowerUpScreen {
 public:
  static constexpr double PRESS_GUARD_TIME = 0.625;  // a press this soon after opening is a stray
  static constexpr double APPEAR_RATE = 3.0;          // the slide in takes a third of a second
  static constexpr double DISAPPEAR_RATE = 2.0;
  static constexpr double DISAPPEAR_TIME = 0.5;       // the game stays paused this long after a choice
  inline static const td::Vec2 APPEAR_FROM{1000.0, 0.0};
  inline static const td::Vec2 DISAPPEAR_TO{0.0, -1000.0};

  PowerUpMenu();

  td::Ref<PlayerCharacter> player;  // the menu's parent
  std::vector<std::string> every_power_up_name;
  std::vector<std::string> power_ups_that_cant_be_duplicates;
  std::vector<std::string> power_ups_that_cant_drop_from_chest{std::string(power_up::DEAL_WITH_THE_DEVIL)};
  std::vector<std::string> showing_power_ups;
  td::Ref<ChoiceButton> current_selected_powerup;
  bool is_showing = false;
  double time_since_started_showing = 0.0;
  std::string current_animation = "Disappear";
  double animation_timer = 10.0;  // an old "Disappear": the first frame hides the menu and unpauses
  std::string flying_meatball_scene = "Scenes/FlyingMeatball";
  std::string devils_advocate_scene = "Scenes/DevilsAdvocate";
  std::string chicken_ally_scene = "Scenes/ChickenAlly";

  // Named children, bound at ready.
  std::array<td::Ref<ChoiceButton>, 3> choice_buttons;  // "ChoiceButton", "ChoiceButton2", "ChoiceButton3"
  td::Ref<td::Node2D> power_up_outline;                 // "PowerUpOutline"

  void show_powerup_screen() override;
  void hide_powerup_screen();

  // The granting operations, in catalogue order. Each applies its effect to the player and
  // appends its identifier to the player's collected_power_ups ("chicken_hormones" at the end of
  // the frame).
  void adenine();
  void steroids();
  void anxiety();
  void motor_skills();
  void heart_eater();
  void lock_picker();
  void flying_meatball();
  void devils_advocate();
  void chicken_ally();
  void multishot();
  void split_shot();
  void chicken_hormones();
  void extreme_focus();
  void large_lungs();
  void embryo();
  void deal_with_the_devil();
  void pro_dealer();
  void economic_growth();
  void prosperity();
  void explosive_chyme();
  void money_printer();
  void self_love();

  // Calls the granting operation of `id`, looked up in one table. A name outside the catalogue (a
  // damaged save file) grants nothing and gives false; the caller says so on the console.
  bool grant(std::string_view id);

  void _on_ChoiceButton_pressed();
  void _on_ChoiceButton2_pressed();
  void _on_ChoiceButton3_pressed();

  void _ready() override;
  void _process(double dt) override;

  // Test mode's line after each grant: the figures the power-ups change, then the collected list.
  static std::string statistics_line(const PlayerCharacter& p);

  // The end-of-frame half of "chicken_hormones"; public for the helper that runs it.
  void strengthen_chicken();

 private:
  PlayerCharacter* the_player();
  bool has_collected(std::string_view id);
  void record(std::string_view id);
  void draw_offer();
  bool is_refused(int index);
  void press_slot(size_t slot);
  void move_selection(bool to_left);
  void slide(double dt);
  void print_statistics_line();
};

}  // namespace game
