#pragma once
// The super bullet: flies like a plain bullet and, on whatever stops it, bursts into eight plain
// bullets in a star, the first heading straight up (its hit settings say so); the burst sounds.
#include <string>

#include "game/shots/enemy_bullet.hpp"

namespace game {

class SuperBullet : public EnemyBullet {
 public:
  SuperBullet();

  std::string& bullet_scene = hit.split_scene;

  void burst() override;
};

}  // namespace game
