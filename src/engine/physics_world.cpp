#include "engine/physics_world.hpp"

namespace td {

void PhysicsWorld::step(SceneTree& /*tree*/, double /*dt*/) {}

}  // namespace td
