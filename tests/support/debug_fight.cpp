/*
 * Builds a world in the given tree and fills its generated level with a requested crowd of
 * enemies, shots and hazards. Staging swaps in a templated player, generates the map, clears the
 * enemies that came with it, then places its own and scatters the rest through the add functions.
 * Those functions can also be called later with the returned fight, and do nothing once its entity
 * layer is gone. Positions come from the map generator's trimmed spawn cells, so the map has to
 * exist before anything is placed. Random choices draw from the tree's own generator, in call
 * order.
 */
#include "support/debug_fight.hpp"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/scene_tree.hpp"
#include "engine/y_sort.hpp"
#include "game/enemies/enemy.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/shot.hpp"
#include "game/game_world.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/level_population.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/hazard_scenes.hpp"

namespace game {

namespace {

td::Vec2 random_floor_point(td::SceneTree& tree) {
  MapGenerator* mg = globals(tree).map_generator;
  const auto& cells = mg->spawn_tiles_after_trimming;
  // With no spawn cells the start tile's centre serves, and a count of zero never reaches
  // randi_mod.
  if (cells.empty()) return MapGenerator::cell_center(mg->start_tile);
  td::Vec2i c = cells[static_cast<size_t>(tree.rng.randi_mod(static_cast<int64_t>(cells.size())))];
  // The offset, up to 24 each way, keeps picks of the same cell from stacking on one point.
  double dx = tree.rng.randf_range(-24.0, 24.0);
  double dy = tree.rng.randf_range(-24.0, 24.0);
  return MapGenerator::cell_center(c) + td::Vec2{dx, dy};
}

td::Vec2 random_heading(td::SceneTree& tree) {
  double a = tree.rng.randf_range(0.0, td::TAU);
  return td::Vec2::from_angle(a);
}

}  // namespace

DebugFight stage_debug_fight(td::SceneTree& tree, const DebugFightSetup& setup) {
  DebugFight fight;
  auto* world = tree.root()->make_child<GameWorld>();
  td::YSort* layer = world->entity_layer.get();
  // The world's own player leaves the layer before the templated one joins, and the world's
  // reference is then pointed at the new one.
  if (td::Node2D* stand_in = world->player_character.get()) layer->remove_child(stand_in);
  PlayerCharacter* player = layer->add(make_player_character());
  world->player_character = player;
  fight.world = world;
  fight.player = player;
  fight.entity_layer = layer;

  MapGenerator* mg = globals(tree).map_generator;
  mg->current_level = setup.level;
  mg->generate_map();
  // The level's own population leaves, so the fight holds exactly the enemies asked for; the
  // counters stay far from any drop.
  tree.flush_deferred();
  for (const td::Ref<td::Node>& r : mg->enemy_references)
    if (td::Node* e = r.get()) e->queue_free();
  // The staged enemies are appended to this same list below, so the old entries must go first.
  mg->enemy_references.clear();
  tree.flush_deferred();
  mg->number_of_enemies_left_to_drop_key = -1000;

  // A copy, because it is reordered and loses a cell below while random_floor_point keeps reading
  // the generator's list.
  std::vector<td::Vec2i> cells = mg->spawn_tiles_after_trimming;
  if (setup.near_player) {
    // The fight is staged in the roomiest part of the cave, where one screen shows most floor.
    auto floor_around = [&](td::Vec2i c) {
      // Counts floor in a window 9 cells wide and 5 high, so 45 at most; cells outside the grid
      // add nothing.
      int n = 0;
      for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
          td::Vec2i o{c.x + dx, c.y + dy};
          if (MapGenerator::is_inside_grid(o) && mg->cell(o) == MapGenerator::FLOOR) ++n;
        }
      return n;
    };
    if (!cells.empty()) {
      td::Vec2i best = *std::max_element(cells.begin(), cells.end(),
                                         [&](td::Vec2i a, td::Vec2i b) { return floor_around(a) < floor_around(b); });
      player->position = MapGenerator::cell_center(best);
      // The player's cell is taken out so that no enemy is placed on it. If it was the only cell,
      // no enemies are placed at all.
      std::erase(cells, best);
    }
    td::Vec2 from = player->global_position();
    std::stable_sort(cells.begin(), cells.end(), [&](td::Vec2i a, td::Vec2i b) {
      return MapGenerator::cell_center(a).distance_squared_to(from) < MapGenerator::cell_center(b).distance_squared_to(from);
    });
  }
  // Kinds alternate so that any prefix of the list holds all three.
  std::vector<std::string> kinds = setup.kinds;
  // A given list of kinds leaves the three counts unused. Otherwise 2 slimes, 1 skeleton and 3
  // agents make 3 rounds: slime, skeleton, agent, slime, agent, agent.
  const int rounds = setup.kinds.empty() ? std::max({setup.slimes, setup.skeletons, setup.agents}) : 0;
  for (int i = 0; i < rounds; ++i) {
    if (i < setup.slimes) kinds.emplace_back(enemy_kinds::SLIME.scene);
    if (i < setup.skeletons) kinds.emplace_back(enemy_kinds::SKELETON.scene);
    if (i < setup.agents) kinds.emplace_back(enemy_kinds::AGENT.scene);
  }
  // Spreads enemies over the cave: 100 cells and 30 kinds give 100 / 31 = 3, so cells 0, 3, 6 up
  // to 87. With 20 cells the stride is 1 and the index wraps, the 21st enemy sharing cell 0.
  size_t stride = setup.near_player || cells.empty() ? 1 : std::max<size_t>(1, cells.size() / (kinds.size() + 1));
  for (size_t i = 0; i < kinds.size() && !cells.empty(); ++i) {
    std::unique_ptr<Enemy> e = tree.scenes.instance_as<Enemy>(kinds[i]);
    // A skipped entry still uses up its index, so its cell stays empty and fight.enemies ends up
    // shorter than kinds.
    if (!e) continue;
    e->position = MapGenerator::cell_center(cells[(i * stride) % cells.size()]);
    e->is_seeing_player = true;
    Enemy* raw = layer->add(std::move(e));
    mg->enemy_references.emplace_back(raw);
    fight.enemies.emplace_back(raw);
  }
  for (int i = 0; i < setup.spirals; ++i) add_debug_spiral(tree, fight, setup.bullets_per_spiral);
  for (int i = 0; i < setup.loose_bullets; ++i) add_debug_bullet(tree, fight);
  for (int i = 0; i < setup.fires; ++i) add_debug_fire(tree, fight);
  for (int i = 0; i < setup.bombs; ++i) add_debug_bomb(tree, fight);
  for (int i = 0; i < setup.super_bullets; ++i) add_debug_super_bullet(tree, fight);
  return fight;
}

std::vector<std::string> world_enemy_mix(int world_index, int count) {
  std::vector<std::string> kinds;
  for (const EnemyKind* k : StoryLevelPopulation::kinds_by_bands(world_index, count)) kinds.emplace_back(k->scene);
  // Interleaved, so that any prefix (a fight cut short by a small cave) still holds every kind.
  std::vector<std::string> mixed;
  std::vector<std::string> left = kinds;
  // Each pass takes an entry that differs from the last one taken and holds repeats for the next
  // pass: A A A B B C gives A B C, then A B, then A. The first entry of a pass is compared with an
  // empty name, so a named scene is taken and the list shrinks.
  while (!left.empty()) {
    std::vector<std::string> next;
    std::string last;
    for (std::string& k : left) {
      if (k != last) {
        mixed.push_back(k);
        last = k;
      } else {
        next.push_back(k);
      }
    }
    left = std::move(next);
  }
  return mixed;
}

void add_debug_bullet(td::SceneTree& tree, const DebugFight& fight) {
  td::Node2D* layer = fight.entity_layer.get();
  if (!layer) return;
  const td::Vec2 at = random_floor_point(tree);
  const td::Vec2 heading = random_heading(tree);
  spawn_shot(layer, enemy_scene_paths::ENEMY_BULLET, {.position = at, .direction = heading}, AddShot::Now);
}

namespace {
void add_loose_shot(td::SceneTree& tree, const DebugFight& fight, std::string_view scene, ShotLaunch launch) {
  td::Node2D* layer = fight.entity_layer.get();
  if (!layer) return;
  launch.position = random_floor_point(tree);
  // A zero direction asks for a random heading; the bomb passes its own, so it keeps it and draws
  // none.
  if (launch.direction == td::Vec2{}) launch.direction = random_heading(tree);
  spawn_shot(layer, scene, launch, AddShot::Now);
}
}  // namespace

void add_debug_fire(td::SceneTree& tree, const DebugFight& fight) {
  add_loose_shot(tree, fight, hazard_scene_paths::FIRE, {});
}

void add_debug_bomb(td::SceneTree& tree, const DebugFight& fight) {
  // Dropped in place, as the bomb maniac drops them: no thrower, no speed.
  add_loose_shot(tree, fight, hazard_scene_paths::BOMB, {.direction = {0.0, 1.0}, .speed = 0.0});
}

void add_debug_super_bullet(td::SceneTree& tree, const DebugFight& fight) {
  add_loose_shot(tree, fight, enemy_scene_paths::SUPER_BULLET, {});
}

void add_debug_spiral(td::SceneTree& tree, const DebugFight& fight, int bullets) {
  td::Node2D* layer = fight.entity_layer.get();
  if (!layer) return;
  std::unique_ptr<EnemyBulletSpiral> s = tree.scenes.instance_as<EnemyBulletSpiral>(enemy_scene_paths::ENEMY_BULLET_SPIRAL);
  if (!s) return;
  s->position = random_floor_point(tree);
  // Set before the spiral joins the layer, so the values are in place when it enters the tree.
  s->amount_of_bullets = bullets;
  s->bullet_speed_in_spiral = 50.0;
  s->starting_distance_to_center = 5.0;
  layer->add(std::move(s));
}

}  // namespace game
