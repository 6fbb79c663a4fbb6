// A picture-taking tool, not a test: stages a fight of one world's own enemies near the player
// (the staged fight of tests/support, a few of every kind), plays it, and saves as a PNG the
// busiest frame (most draw commands) among those that show every kind of the fight on screen:
//   fight_picture DATA_DIR LEVEL ENEMIES OUT.png [SEED]
// e.g. fight_picture build/release/data 5 12 docs/fight-laboratory.png 9
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/global_objects.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "platform/sdl_platform.hpp"
#include "support/debug_fight.hpp"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: fight_picture DATA_DIR LEVEL ENEMIES OUT.png [SEED]\n");
    return 2;
  }
  const std::string data_dir = argv[1], out = argv[4];
  const int level = std::atoi(argv[2]);
  const int enemies = std::atoi(argv[3]);
  const uint64_t seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 9;

  td::SceneTree tree;
  tree.textures.data_dir = data_dir;
  tree.rng.fixed_seed = seed;
  tree.console.echo = false;
  game::create_global_objects(tree, {});
  game::DebugFightSetup setup;
  setup.level = level;
  setup.kinds = game::world_enemy_mix(game::MapGenerator::world_index_for_level(level), enemies);
  setup.near_player = true;
  setup.spirals = 0;
  setup.loose_bullets = 0;
  game::DebugFight fight = game::stage_debug_fight(tree, setup);
  const std::set<std::string> kinds(setup.kinds.begin(), setup.kinds.end());

  td::DrawListBuilder builder;
  td::DrawList list, best;
  size_t best_count = 0;
  int best_frame = -1;
  for (int frame = 1; frame <= 600; ++frame) {
    if (game::PlayerCharacter* p = fight.player.get()) p->is_invulnerable = true;  // the fight goes on
    tree.frame(td::SceneTree::PHYSICS_DT);
    builder.build(tree, list);
    if (frame < 120) continue;
    const td::Node2D* cam = dynamic_cast<const td::Node2D*>(tree.find_node("PlayerCamera"));
    if (!cam) continue;
    const td::Vec2 c = cam->global_position();
    std::set<std::string> seen;
    for (const auto& r : fight.enemies) {
      const game::Enemy* e = r.get();
      if (!e || e->has_died) continue;
      const td::Vec2 d = e->global_position() - c;
      if (d.x > -300 && d.x < 300 && d.y > -160 && d.y < 170) seen.insert("Scenes/Enemies/" + e->name);
    }
    if (seen.size() < kinds.size() || list.commands.size() <= best_count) continue;
    best = list;
    best_count = list.commands.size();
    best_frame = frame;
  }
  if (best_frame < 0) {
    std::fprintf(stderr, "fight_picture: no frame shows every kind\n");
    return 1;
  }
  if (!td::save_headless_screenshot(best, tree.textures, out)) return 1;
  std::printf("frame %d, %zu draw commands\n", best_frame, best_count);
  return 0;
}
