#pragma once
// The larger puff of bosses and clones: a fireball that turns to smoke, played once, then gone.
#include "game/enemies/death_particle.hpp"

namespace game {

class BossDeathParticle : public DeathParticle {
 public:
  BossDeathParticle() : DeathParticle("BossDeathParticle") {}
};

}  // namespace game
