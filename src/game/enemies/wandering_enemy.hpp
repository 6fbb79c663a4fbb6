#pragma once
// The routines the walking enemy kinds share, written once: the wander cycle (pause, then walk a
// random heading), the facing rule (look at the player when seen, else along the walk), the body
// mirroring that follows it, and the gun rule of the gunmen.
#include <string_view>

#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

struct WanderCycle {
  double walk_min, walk_max;    // walk length range [a, b], seconds
  double pause_min, pause_max;  // pause length range [c, d], seconds
};

// Where a gunman holds his gun (relative to him) and where its muzzle is (relative to the gun),
// facing right; facing left the gun moves to -gun.x and, flipped upside down, keeps the muzzle
// at muzzle_left.
struct GunPlacement {
  td::Vec2 gun;
  td::Vec2 muzzle_right;
  td::Vec2 muzzle_left;
};
inline constexpr GunPlacement AGENT_GUN{{5.0, 5.0}, {12.0, -5.0}, {12.0, 5.0}};
inline constexpr GunPlacement SHOTGUN_GUN{{4.0, 5.0}, {13.0, -2.0}, {13.0, 2.0}};

class WanderingEnemy : public Enemy {
 public:
  explicit WanderingEnemy(const EnemyKind& kind) : Enemy(kind) {}

  double current_walk_cooldown = 0.0;
  double current_walk_duration = 0.0;
  td::Vec2 current_walk_direction;
  td::Vec2 facing_direction;  // a point in the world, not a heading
  double walk_speed = 35.0;

  // Whether the pausing step of the cycle runs in this update (the mad scientist holds his pause
  // still while he attacks).
  enum class Pausing { Runs, Held };
  // One update of the cycle at walk_speed. Pause and walk clips are asked for when given.
  // Returns true when it slid the enemy in this update.
  bool wander_cycle(double dt, const WanderCycle& cycle, std::string_view pause_clip = {},
                    std::string_view walk_clip = {}, Pausing pausing = Pausing::Runs);
  // Sets facing_direction from the player or the walk heading around `reference_point`, then
  // mirrors Body to face it.
  void apply_facing_rule(td::Vec2 reference_point);
  // Places, flips and turns a gun and its muzzle for the current facing point.
  void apply_gun_rule(td::Sprite& gun, td::Node2D& muzzle, const GunPlacement& at = AGENT_GUN);

 protected:
  // The clip player the cycle asks; null when the kind has none.
  virtual td::AnimationPlayer* clip_player() const { return nullptr; }
  void ask_clip(std::string_view name);
};

}  // namespace game
