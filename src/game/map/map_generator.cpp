/*
 * Builds and tears down one level at a time on a grid that the steps share. begin_run_seed fixes
 * the run's base seed; generate_map then sets the level's parameters, draws map_seed, reseeds and
 * calls create_grid. The diggers report their cells back through add_spawn_tile and
 * update_extremes, and choose_start_and_end and trim_spawn_list work from the results, so the
 * order in generate_map matters. Enemies are left to the LevelPopulation hooks. destroy_map
 * empties the tile layer and frees the level's nodes, while the grid and the spawn list stay until
 * the next create_grid.
 */
#include "game/map/map_generator.hpp"

#include <algorithm>
#include <string>

#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/map/digger.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/items/run_flow.hpp"
#include "engine/tile_map.hpp"
#include "game/map/tile_layer.hpp"
#include "game/player/player_character.hpp"
#include "game/data/level_ids.hpp"
#include "game/data/seed_code.hpp"

namespace game {

namespace {
// Painted area: the grid plus its border, first cell and one past the last.
constexpr td::Vec2i PAINT_FROM{-6, -6};
constexpr td::Vec2i PAINT_END{38, 38};
// Spawn cells closer than this (in cells) to the start or the end are dropped.
constexpr double SPAWN_CLEARANCE = 4.0;
}  // namespace

MapGenerator::MapGenerator() : td::Node("MapGenerator") {
  // The story's population is installed with the global objects; on its own the generator carves
  // caves and fills them with nothing.
  population = std::make_unique<LevelPopulation>();
  tile_layer = add(make_tile_layer());
}

MapGenerator::~MapGenerator() = default;

void MapGenerator::_ready() {
  reset_heart_drop_count();
  reset_powerup_drop_count();
  // Saved after both resets, so the stored state already lies past their draws; begin_run_seed
  // puts it back at the start of a run.
  if (get_tree()) run_opening_.take_state(rng());
}

void MapGenerator::_process(double /*dt*/) { population->per_frame_bookkeeping(*this); }

td::Rng& MapGenerator::rng() { return get_tree()->rng; }

// Level 12 gets 6 + 12 / 5 = 8 diggers; the cap of 10 is reached at level 20.
int MapGenerator::diggers_for_level(int level) { return std::min(6 + level / 5, 10); }
int MapGenerator::minimum_tiles_for_level(int level) { return std::min(10 + level / 4, 18); }
int MapGenerator::maximum_tiles_for_level(int level) { return std::min(14 + level / 4, 22); }
// Integer division makes worlds of four levels: 1 to 4 give 0, 5 to 8 give 1, 9 to 12 give 2.
// Level 0 also gives 0, since -1 / 4 truncates toward zero.
int MapGenerator::world_index_for_level(int level) { return (level - 1) / 4; }

td::Vec2 MapGenerator::cell_center(td::Vec2i c) { return {c.x * 64.0 + 32.0, c.y * 64.0 + 32.0}; }

const std::string& MapGenerator::tileset_for_level(int level) const {
  // Levels past the third world (only reachable from the test-mode start field) keep the last
  // world's look rather than showing nothing.
  const int world = world_index_for_level(level);
  if (world <= 0) return dungeon_tileset;
  if (world == 1) return laboratory_tileset;
  return haunted_woods_tileset;
}

void MapGenerator::add_spawn_tile(td::Vec2i c) {
  // Diggers cross the same cells many times; the flag keeps duplicates out without searching the
  // list, which stays in first-visit order. The cell must lie inside the grid, as the indices are
  // unchecked.
  bool& listed = in_spawn_list_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
  if (listed) return;
  listed = true;
  tiles_that_enemies_can_be_spawned.push_back(c);
}

// The four tests are independent because one cell can be the extreme on several sides at once.
void MapGenerator::update_extremes(td::Vec2i c) {
  // Ties go to the newest cell.
  if (c.x >= furthest_east_tile.x) furthest_east_tile = c;
  if (c.x <= furthest_west_tile.x) furthest_west_tile = c;
  if (c.y <= furthest_north_tile.y) furthest_north_tile = c;
  if (c.y >= furthest_south_tile.y) furthest_south_tile = c;
}

void MapGenerator::paint_area(int tile) {
  if (td::TileMap* layer = tile_layer.get()) paint_rect(*layer, PAINT_FROM, PAINT_END, tile);
}

void MapGenerator::begin_run_seed() {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  td::Rng& r = tree->rng;
  if (next_run_seed) run_seed = *next_run_seed;
  else if (r.fixed_seed) run_seed = *r.fixed_seed;
  else run_seed = r.unchosen_seed() & RANDOM_RUN_SEED_MASK;
  next_run_seed.reset();
  run_kills = 0;
  run_time_played = 0.0;
  last_boss_beaten.clear();
  // The draws a run makes before its first level (the drop distances) are those a program's first
  // run makes, whichever run of the program this is.
  r.take_state(run_opening_);
  r.begin_sequence(run_seed);
}

void MapGenerator::generate_map() {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  if (AudioManager* audio = globals(*this).audio_manager) audio->play_level_music(current_level);

  rng().randomize();

  amount_of_diggers = diggers_for_level(current_level);
  minimum_amount_of_tiles_to_create = minimum_tiles_for_level(current_level);
  maximum_amount_of_tiles_to_create = maximum_tiles_for_level(current_level);
  population->decide_enemy_count_and_key_counter(*this);

  if (td::TileMap* layer = tile_layer.get()) set_tileset(*layer, tileset_for_level(current_level));
  population->build_enemy_list(*this);

  paint_area(WALL);

  map_seed = static_cast<int>(rng().randi_mod(1000));
  tree->console.print("a seed usada para gerar o mapa atual é " + std::to_string(map_seed));
  // From here on the carving, the choice of ends and the placing of enemies draw from a sequence
  // fixed by map_seed. The enemy count and kinds were settled before this point, and the digger
  // settings depend on the level, so map_seed alone does not describe the whole level.
  rng().seed(static_cast<uint64_t>(map_seed));

  create_grid();
  choose_start_and_end();
  place_player_and_trap_door();
  clear_player_ending_fade(player.get());
  trim_spawn_list();
  // Copied before the population runs, since its hook gets the whole generator and may change the
  // live list.
  spawn_tiles_after_trimming = tiles_that_enemies_can_be_spawned;

  population->place_enemies_and_boss(*this);
}

void MapGenerator::create_grid() {
  tiles_that_enemies_can_be_spawned.clear();
  // Cleared together with the list: a flag left set would keep its cell out of the new level's
  // list.
  for (auto& column : in_spawn_list_) column.fill(false);
  for (auto& column : grid) column.fill(WALL);
  // Every digger starts at the centre, so the extremes do too; old values could name cells that
  // are now rock.
  furthest_north_tile = furthest_south_tile = furthest_west_tile = furthest_east_tile = CENTER_TILE;

  // Past this level no digger runs: the grid stays solid wall, the spawn list stays empty, and
  // start and end both fall on CENTER_TILE.
  if (current_level <= level_ids::LAST_STORY_LEVEL_RULES) {
    // One after another: each digger runs until it stops before the next one starts.
    for (int i = 0; i < amount_of_diggers; ++i) {
      Digger digger(*this, rng(), CENTER_TILE);
      // Replaces the digger's own default. With the generator's 0.0 a digger turns at practically
      // every step, and without backtracking each turn switches between horizontal and vertical.
      digger.keep_dir_chance = keep_dir_chance;
      digger.die_chance = die_chance;
      digger.can_backtrack = can_backtrack;
      digger.minimum_amount_of_tiles_to_create = minimum_amount_of_tiles_to_create;
      digger.maximum_amount_of_tiles_to_create = maximum_amount_of_tiles_to_create;
      digger.dig_until_die();
    }
  }

  if (td::TileMap* layer = tile_layer.get()) {
    write_grid(*layer, grid);
    // Must follow write_grid, because a cell's edge pieces depend on its neighbours.
    update_edge_tiles(*layer, PAINT_FROM, PAINT_END);
  }
}

void MapGenerator::choose_start_and_end() {
  const int horizontal_extent = furthest_east_tile.x - furthest_west_tile.x;
  const int vertical_extent = furthest_south_tile.y - furthest_north_tile.y;
  // The longer axis wins and a tie goes to horizontal: columns 9 to 22 span 13, rows 12 to 20 span
  // 8, so the ends are west and east.
  const bool is_horizontal = !(vertical_extent > horizontal_extent || current_level > level_ids::LAST_STORY_LEVEL_RULES);
  if (is_horizontal) {
    const double roll = rng().randf();
    if (roll > 0.5) {
      start_tile = furthest_west_tile;
      end_tile = furthest_east_tile;
    } else {
      start_tile = furthest_east_tile;
      end_tile = furthest_west_tile;
    }
    return;
  }
  // Drawn before the level is tested, so that every path through this method uses exactly one
  // draw.
  const double roll = rng().randf();
  if (roll > 0.5 && current_level <= level_ids::LAST_STORY_LEVEL_RULES) {
    start_tile = furthest_north_tile;
    end_tile = furthest_south_tile;
  } else {
    start_tile = furthest_south_tile;
    end_tile = furthest_north_tile;
  }
}

void MapGenerator::place_player_and_trap_door() {
  td::SceneTree* tree = get_tree();
  td::Node* player_node = tree->find_node("PlayerCharacter");
  player = td::Ref<PlayerCharacter>(dynamic_cast<PlayerCharacter*>(player_node));
  if (auto* p = dynamic_cast<td::Node2D*>(player_node)) p->set_global_position(cell_center(start_tile));

  td::Node* door = tree->find_node("TrapDoor");
  trap_door = td::Ref<td::Node>(door);
  if (auto* d = dynamic_cast<td::Node2D*>(door)) d->set_global_position(cell_center(end_tile));

  auto* player_2d = dynamic_cast<td::Node2D*>(player_node);
  // Companions copy the player's position, so this has to come after the player was moved to the
  // start.
  if (auto* chicken = dynamic_cast<td::Node2D*>(tree->find_node("ChickenAlly"))) {
    tree->console.print("MapGenerator vai colocar a galinha junto ao player");
    if (player_2d) chicken->set_global_position(player_2d->global_position());
  }
  if (auto* devil = dynamic_cast<td::Node2D*>(tree->find_node("DevilsAdvocate"))) {
    tree->console.print("MapGenerator vai colocar o devil junto ao player");
    if (player_2d) devil->set_global_position(player_2d->global_position());
  }
}

void MapGenerator::trim_spawn_list() {
  auto& list = tiles_that_enemies_can_be_spawned;
  auto near = [](td::Vec2i a, td::Vec2i b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    // Strictly less, on squared distances: an offset of (3, 2) gives 13 and is dropped, while (4,
    // 0) gives 16 and stays.
    return dx * dx + dy * dy < SPAWN_CLEARANCE * SPAWN_CLEARANCE;
  };
  std::erase_if(list, [&](td::Vec2i c) { return near(c, start_tile); });
  std::erase_if(list, [&](td::Vec2i c) { return near(c, end_tile); });
  std::erase_if(list, [](td::Vec2i c) { return c == CENTER_TILE; });
}

void MapGenerator::destroy_map() {
  td::SceneTree* tree = get_tree();
  // load_bonus_level sets this flag and the reference only after calling destroy_map, so clearing
  // here does not undo them.
  is_on_bonus_level = false;
  if (td::Node* bonus = bonus_level_reference.get()) bonus->queue_free();

  if (td::TileMap* layer = tile_layer.get()) paint_rect(*layer, PAINT_FROM, PAINT_END, EMPTY);

  auto free_all = [tree](std::vector<td::Ref<td::Node>>& refs) {
    for (size_t i = refs.size(); i-- > 0;) {
      // Nodes that are already gone read as null and are skipped; the list is emptied either way.
      td::Node* n = refs[i].get();
      if (!n) continue;
      if (tree) tree->console.print("deleta o " + n->name);
      n->queue_free();
    }
    refs.clear();
  };
  free_all(enemy_references);
  free_all(pickup_references);
  if (td::Node* camel = camel_instance_reference.get()) camel->queue_free();
  if (td::Node* dealer = dealer_reference.get()) dealer->queue_free();
  has_spawned_bonuses_after_defeating_enemies = false;
  population->level_torn_down(*this);
}

}  // namespace game
