#pragma once
// The freezing bullet: a faster plain bullet whose hit freezes the player. Only numbers and a
// look: its template is a row of data/enemy_shot_rows.hpp; the name stays for the code that looks
// for it among the shots.
#include "game/shots/enemy_bullet.hpp"

namespace game {

class IceBullet : public EnemyBullet {
 public:
  static constexpr double DEFAULT_SPEED = 170.0;
  IceBullet() : EnemyBullet("IceBullet", DEFAULT_SPEED, true) {}
};

}  // namespace game
