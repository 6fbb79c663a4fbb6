#include "game/allies/flying_meatball.hpp"

#include <algorithm>
#include <numbers>

#include "engine/animation_player.hpp"
#include "engine/same_math.hpp"
#include "game/player/player_character.hpp"

namespace game {

void FlyingMeatball::_ready() {
  if (auto* ap = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer")) ap->play("Standard");
  // Placed on its orbit at once, so it never shows a frame where it was made.
  follow_player();
}

void FlyingMeatball::_process(double /*dt*/) { follow_player(); }

void FlyingMeatball::follow_player() {
  const PlayerCharacter* p = player.get();
  if (!p) return;
  t = ORBIT_SPEED * p->time_since_game_started;
  // A count of zero cannot come from the power-up, which counts this meatball first; a hand-made
  // one still gets a place instead of a division by zero.
  const int count = std::max(p->amount_of_flying_meatballs, 1);
  t_offset = (2.0 * std::numbers::pi / count) * this_meatball_index;
  set_global_position(p->global_position() + td::Vec2{td::cos(t + t_offset), td::sin(t + t_offset)} * ORBIT_RADIUS);
}

}  // namespace game
