#pragma once
// The freezing bullet: a faster plain bullet whose hit freezes the player. Only settings and a
// look (ICE_BULLET_LOOK); the name stays for the code that looks for it among the shots.
#include "game/shots/enemy_bullet.hpp"

namespace game {

class IceBullet : public EnemyBullet {
 public:
  static constexpr double DEFAULT_SPEED = 170.0;
  IceBullet() : EnemyBullet("IceBullet", DEFAULT_SPEED, true) {}
};

}  // namespace game
