#pragma once
// A fountain of fire: every tenth of a second it throws a pair of fires in opposite directions,
// the pair's heading turning a little further each time, fifty pairs in all. It throws at most
// one pair a frame, so at a low frame rate the fountain simply lasts longer.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class FireSpiral : public Shot {
 public:
  static constexpr double TURN_PER_PAIR = td::PI / 30.0;  // 6 degrees
  static constexpr double FIRE_DURATION = 4.0;

  // A positioned object with no area of its own: only its fires touch anything.
  FireSpiral();

  std::string fire_scene = "Scenes/Enemies/Fire";
  int max_amount_of_fires = 50;
  int spawned_fire_counter = 0;
  double time_between_fires = 0.1;
  double timer = 0.0;

  void _ready() override;

 protected:
  void after_move(double dt) override;  // it throws its pairs, and ends by its own count

 private:
  void throw_pair();
};

}  // namespace game
