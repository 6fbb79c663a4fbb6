#pragma once
// Owns the level: carves the cave with diggers, paints it (with a wall border) into the tile layer,
// seeds the generator with a printed three-digit seed so a layout can be reproduced, picks start and
// end at opposite extremes, places the player and the trap door, and keeps the cells on which
// enemies may stand. Lives for the whole program.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"

namespace td {
class TileMap;
class Rng;
}  // namespace td

namespace game {

class PlayerCharacter;
class MapGenerator;

// What fills a carved level with enemies, bosses and the key counter. The generator calls these at
// their places in generate_map; the base fills nothing.
class LevelPopulation {
 public:
  virtual ~LevelPopulation() = default;
  // After the level parameters: the enemy count and the key counter.
  virtual void decide_enemy_count_and_key_counter(MapGenerator& /*generator*/) {}
  // After the tile set is chosen: the list of enemy kinds.
  virtual void build_enemy_list(MapGenerator& /*generator*/) {}
  // After the spawn list is trimmed: enemies, boss, closing the door, the level not cleared.
  virtual void place_enemies_and_boss(MapGenerator& /*generator*/) {}
  // Every unpaused frame: the enemy list, the cleared test, merchants.
  virtual void per_frame_bookkeeping(MapGenerator& /*generator*/) {}
  // The last step of destroy_map (closing the trap door).
  virtual void level_torn_down(MapGenerator& /*generator*/) {}
};

// One placed enemy, for the map dump and tests.
struct PlacedEnemy {
  std::string kind;  // class name of the enemy actually created
  td::Vec2i cell;
};

class MapGenerator : public td::Node {
 public:
  static constexpr int GRID_SIZE = 32;
  static constexpr int WALL = 0;
  static constexpr int FLOOR = 1;
  static constexpr int EMPTY = -1;
  static constexpr td::Vec2i CENTER_TILE{16, 16};

  MapGenerator();
  ~MapGenerator() override;

  // grid[x][y]: column first, y grows downward. 0 wall, 1 floor.
  std::array<std::array<int, GRID_SIZE>, GRID_SIZE> grid{};
  int grid_size = GRID_SIZE;
  int tile_size = 64;
  int amount_of_border_tiles = 6;
  std::vector<td::Vec2i> tiles_that_enemies_can_be_spawned;
  td::Vec2i furthest_north_tile = CENTER_TILE;
  td::Vec2i furthest_south_tile = CENTER_TILE;
  td::Vec2i furthest_west_tile = CENTER_TILE;
  td::Vec2i furthest_east_tile = CENTER_TILE;
  td::Vec2i start_tile = CENTER_TILE;
  td::Vec2i end_tile = CENTER_TILE;
  int amount_of_diggers = 0;
  int minimum_amount_of_tiles_to_create = 0;
  int maximum_amount_of_tiles_to_create = 0;
  double keep_dir_chance = 0.0;
  double die_chance = 0.1;
  bool can_backtrack = false;
  int current_level = 0;

  // Found by name at every generation; test that they are alive before use.
  td::Ref<PlayerCharacter> player;
  td::Ref<td::Node> trap_door;

  // Level population state read and written by enemies, items and the run flow.
  int amount_of_enemies_on_level = 0;
  std::vector<td::Ref<td::Node>> enemy_references;
  std::vector<td::Ref<td::Node>> pickup_references;
  bool has_defeated_all_enemies = false;
  bool has_spawned_bonuses_after_defeating_enemies = false;
  bool last_enemy_is_boss = false;
  double chance_to_spawn_camel_shop = 0.35;
  td::Ref<td::Node> camel_instance_reference;
  td::Ref<td::Node> dealer_reference;
  std::string boss_intro_text;
  int number_of_enemies_left_to_drop_key = 1;
  int number_of_enemies_left_to_drop_heart_pickup = 0;
  int number_of_enemies_left_to_drop_powerup = 0;
  // Enemies draw the next drop distance at the moment they drop a heart or a power-up box
  // (map_generator_drop_counters.cpp).
  void reset_heart_drop_count();
  void reset_powerup_drop_count();
  bool is_on_bonus_level = false;
  td::Ref<td::Node> bonus_level_reference;
  // map_generator_bonus_levels.cpp
  void load_desert_level();
  void load_depths_level();

  // Tile sets by world, as data paths of their sheets.
  std::string dungeon_tileset = "Sprites/Tiles/LabCatacombs.png";
  std::string laboratory_tileset = "Sprites/Tiles/Laboratory.png";
  std::string haunted_woods_tileset = "Sprites/Tiles/HauntedWoods.png";

  td::Ref<td::TileMap> tile_layer;  // child "TileLayer"
  std::unique_ptr<LevelPopulation> population;

  // The run's base seed: level k of the run (counting every generation, the bonus levels' too) is
  // generated from run_seed + k. Chosen once as the run starts, by begin_run_seed.
  uint64_t run_seed = 0;
  // What the run has done so far, for its summary: enemies and bosses killed, seconds played (the
  // player's unpaused time) and the boss whose death ended the last boss fight.
  int run_kills = 0;
  double run_time_played = 0.0;
  std::string last_boss_beaten;
  // The seed typed for the next run on the selection screen; used once.
  std::optional<uint64_t> next_run_seed;
  // Takes the run's base seed (the typed one, else the program's --seed, else one drawn at random)
  // and starts the generator's sequence from it. Called before the run's first draw.
  void begin_run_seed();

  // What the last generation decided, for the map dump and for tests.
  int map_seed = -1;
  std::vector<td::Vec2i> spawn_tiles_after_trimming;
  std::vector<PlacedEnemy> placed_enemies;  // in placement order, boss last

  void generate_map();
  void create_grid();
  void destroy_map();

  // The drop distances are drawn when the generator is created; the bookkeeping runs every
  // frame the tree is not paused.
  void _ready() override;
  void _process(double dt) override;

  // Level parameters by level number.
  static int diggers_for_level(int level);
  static int minimum_tiles_for_level(int level);
  static int maximum_tiles_for_level(int level);
  static int world_index_for_level(int level);
  static td::Vec2 cell_center(td::Vec2i cell);
  static bool is_inside_grid(td::Vec2i c) { return c.x >= 0 && c.y >= 0 && c.x < GRID_SIZE && c.y < GRID_SIZE; }

  // Used by the diggers.
  int& cell(td::Vec2i c) { return grid[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
  int cell(td::Vec2i c) const { return grid[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
  void add_spawn_tile(td::Vec2i c);
  void update_extremes(td::Vec2i c);

  // The tile set sheet for a level's world.
  const std::string& tileset_for_level(int level) const;
  // Seams of generate_map, public so tests can run a step alone.
  void choose_start_and_end();
  void place_player_and_trap_door();
  void trim_spawn_list();

 private:
  void paint_area(int tile);
  td::Rng& rng();
  std::array<std::array<bool, GRID_SIZE>, GRID_SIZE> in_spawn_list_{};
  td::Rng run_opening_;  // the generator as it stood once the global objects were made
};

}  // namespace game
