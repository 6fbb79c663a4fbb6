#pragma once
// Settings the player writes into the shots it creates from its templates. Each shot class derives
// from the pieces it has, so the player can aim any of them without knowing the concrete kind.
#include "engine/node2d.hpp"

namespace game {

class Enemy;

// Every shot: its heading (unit length for plain shots, bombs and bubbles).
class AimedShot {
 public:
  virtual ~AimedShot() = default;
  td::Vec2 direction;
};

// Shots that carry their own damage instead of reading the player's (homing shots, bubbles).
class ShotDamage {
 public:
  virtual ~ShotDamage() = default;
  int damage = 1;
};

// Homing shots: shooter, target and age.
class HomingShotLaunch {
 public:
  virtual ~HomingShotLaunch() = default;
  td::Ref<td::Node2D> source;
  td::Ref<Enemy> target;  // may be none
  double time_since_was_shot = 0.0;
  bool was_spawned_from_player_special_move = false;
};

}  // namespace game
