#pragma once
// What the player's shots share: the level they were fired on (a level change clears the air),
// the run objects they ask every frame, and the hit rules (who is the player, who is an enemy,
// the gated damage that spares a sleeping boss, crates).
#include "engine/handle.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace game {

class Enemy;
class PlayerCharacter;
class MapGenerator;
class CameraServices;

class PlayerShot {
 public:
  virtual ~PlayerShot() = default;

  // MapGenerator.current_level when the shot entered the level.
  int level_is_which_has_spawned = 0;

 protected:
  // From the shot's _ready: finds the run objects once and records the level.
  void enter_level(const td::Node& self);
  // True once the run has moved on to another level.
  bool level_has_changed() const;
  int current_level() const;
  PlayerCharacter* shooter() const;
  MapGenerator* map_generator() const;
  // The camera named "PlayerCamera", looked up when first asked (few shots ever ask).
  CameraServices* camera() const;
  td::Node* camera_node() const;

 private:
  td::Ref<MapGenerator> map_generator_;
  td::Ref<PlayerCharacter> player_;
  td::Ref<td::Node> self_;  // the shot itself, set on entering the level
  mutable td::Ref<td::Node> camera_;
};

namespace player_shot_rules {

bool is_player(const td::Node* body);
// The enemy (boss or not) the body is, or null. An enemy whose death routine has run counts as gone.
Enemy* as_enemy(td::Node* body);
// Plain and split shots: a boss that has not woken takes nothing; every other enemy takes the
// player's current attack damage, knocked back from the player.
void damage_by_gated_rule(Enemy& enemy, const PlayerCharacter* player);
// Calls break_crate when the body offers it.
void break_crate_if_offered(td::Node* body);
// The living enemy of the level nearest to `from`, wherever it is, or null.
Enemy* closest_enemy_of_level(const MapGenerator* map, td::Vec2 from);

}  // namespace player_shot_rules
}  // namespace game
