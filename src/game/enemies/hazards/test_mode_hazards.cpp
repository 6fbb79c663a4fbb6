#include "game/enemies/hazards/test_mode_hazards.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/data/hazard_scene_paths.hpp"

namespace game {

namespace {
namespace paths = hazard_scene_paths;

constexpr double FARTHEST = 140.0;  // the farthest any hazard is placed from the player
constexpr double CELL_SIZE = 64.0;

// How far from `from` along `d` the floor goes (up to FARTHEST), in steps of 8 px.
double floor_run(const MapGenerator& map, td::Vec2 from, td::Vec2 d) {
  for (double t = 8.0; t <= FARTHEST; t += 8.0) {
    const td::Vec2 at = from + d * t;
    const td::Vec2i c{static_cast<int>(std::floor(at.x / CELL_SIZE)),
                      static_cast<int>(std::floor(at.y / CELL_SIZE))};
    if (!MapGenerator::is_inside_grid(c) || map.cell(c) != 1) return t - 8.0;
  }
  return FARTHEST;
}

struct Side {
  td::Vec2 d;
  double run;  // open floor that way
};

// The side of the player with the most open floor (right first on a tie), so that what is
// placed there stands on the floor and not in a wall.
Side open_side(const MapGenerator* map, td::Vec2 p) {
  const td::Vec2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  if (!map) return {sides[0], FARTHEST};
  Side best{sides[0], -1.0};
  for (td::Vec2 d : sides)
    if (const double r = floor_run(*map, p, d); r > best.run) best = {d, r};
  return best;
}
}  // namespace

td::Vec2 test_mode_spot_beside(const PlayerCharacter& player, double distance) {
  const Side open = open_side(globals(player).map_generator, player.global_position());
  return player.position + open.d * std::max(8.0, std::min(distance, open.run - 8.0));
}

void place_test_mode_hazard(PlayerCharacter& player, int index) {
  td::Node* layer = player.get_parent();
  td::SceneTree* tree = player.get_tree();
  if (!layer || !tree) return;
  const int n = static_cast<int>(TEST_MODE_HAZARDS.size());
  const int which = ((index % n) + n) % n;
  const td::Vec2 p = player.position;
  const Side open = open_side(globals(player).map_generator, player.global_position());
  const td::Vec2 side = open.d;
  const td::Vec2 toward = side * -1.0;
  // At most as far as the floor goes that way, short of the wall.
  auto at = [&](double distance) { return p + side * std::max(8.0, std::min(distance, open.run - 8.0)); };
  switch (which) {
    case 0:  // a flamethrower's fan toward the player
      for (int i = -2; i <= 2; ++i)
        spawn_shot(layer, paths::FIRE, {.position = at(70.0), .direction = toward.rotated(0.12 * i)});
      break;
    case 1:  // the Revived Fossil's fountain
      spawn_shot(layer, paths::FIRE_SPIRAL, {.position = at(80.0)});
      break;
    case 2:  // the Failed Experiment's cross: four beams sweeping together
      for (td::Vec2 d : {td::Vec2{1, 0}, td::Vec2{0, 1}, td::Vec2{-1, 0}, td::Vec2{0, -1}})
        if (auto* l = dynamic_cast<Laser*>(spawn_shot(layer, paths::LASER, {.position = at(90.0), .direction = d.rotated(0.4)}))) {
          l->rotation_speed = 0.5;
          l->duration = 3.2;
        }
      break;
    case 3:  // the War Helicopter's beam, straight across the player
      if (auto* l = dynamic_cast<Laser*>(spawn_shot(layer, paths::LARGE_LASER, {.position = at(FARTHEST), .direction = toward}))) {
        l->duration = 1.8;
        l->rotation_speed = 0.698;
      }
      break;
    case 4:  // the ice beam comes in from one side and sweeps over the player
      spawn_shot(layer, paths::ICE_LASER, {.position = at(100.0), .direction = toward.rotated(-0.5)});
      break;
    case 5:  // dropped in place, as the bomb maniac does
      spawn_shot(layer, paths::BOMB, {.position = at(36.0), .direction = {}, .speed = 0.0});
      break;
    case 6:  // the shotgun agent's throw
      spawn_shot(layer, paths::SUPER_BOMB, {.position = at(FARTHEST), .direction = toward});
      break;
    default:  // a bomb thrown at the player, sliding to a stop
      spawn_shot(layer, paths::BOMB, {.position = at(FARTHEST), .direction = toward});
      break;
  }
  tree->console.print("modo de teste: " + std::string(TEST_MODE_HAZARDS[static_cast<size_t>(which)]) +
                      " perto do jogador");
}

}  // namespace game
