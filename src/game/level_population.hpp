#pragma once
// What fills a story level once it is carved: how many ordinary enemies and of which kinds, their
// health raised by world and master mode, their cells, the boss of levels 4, 8 and 12, the key
// counter; and, while the level is played, the list of living enemies, the cleared test and the
// merchant decision.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/map_generator.hpp"

namespace td {
class SceneTree;
}

namespace game {

class Enemy;
struct BossKind;
struct EnemyKind;

namespace level_rules {
inline constexpr int BASE_ENEMY_COUNT = 6;
inline constexpr int MAX_ENEMY_COUNT = 30;
inline constexpr double KEY_SHARE_MIN = 0.7;
inline constexpr double KEY_SHARE_MAX = 0.9;
inline constexpr int KEY_COUNTER_FALLBACK = 3;
inline constexpr double BOSS_LEVEL_ENEMY_SHARE = 0.7;
inline constexpr double WORLD_HEALTH_STEP = 0.25;
inline constexpr double ENEMIES_HEALTH_MULTIPLIER_ON_MASTER_MODE = 1.2;
inline constexpr double BOSS_HEALTH_MULTIPLIER_ON_MASTER_MODE = 1.5;
inline constexpr td::Vec2i ROOM_CENTER_TILE{16, 16};
}  // namespace level_rules

class StoryLevelPopulation : public LevelPopulation {
 public:
  // Templates the generator creates from (the enemies' and the bosses' are their entries' paths).
  std::string camel_shop_scene = "Scenes/CamelShop";
  std::string dealer_scene = "Scenes/Dealer";

  // The level's planned kinds (entry i by the world's bands).
  std::vector<const EnemyKind*> enemy_kinds;
  // This level places a boss after its ordinary enemies (its key then comes from the boss).
  bool has_boss_slot = false;

  void decide_enemy_count_and_key_counter(MapGenerator& generator) override;
  void build_enemy_list(MapGenerator& generator) override;
  void place_enemies_and_boss(MapGenerator& generator) override;
  void per_frame_bookkeeping(MapGenerator& generator) override;
  void level_torn_down(MapGenerator& generator) override;

  // The kinds the world's bands give for an enemy count.
  static std::vector<const EnemyKind*> kinds_by_bands(int world_index, int enemy_count);
  // The boss candidates of a level (empty on levels without a boss).
  static std::vector<const BossKind*> boss_candidates(int level);
  static bool is_boss_level(int level) { return level % 4 == 0; }

 private:
  bool has_template(const MapGenerator& generator, std::string_view path) const;
  std::vector<const BossKind*> available_bosses(const MapGenerator& generator) const;
  void place_boss(MapGenerator& generator, td::Node* entity_layer);
  void decide_merchants(MapGenerator& generator);
};

std::unique_ptr<LevelPopulation> make_story_level_population();


// A new run draws both drop distances afresh, before its player exists.
void reset_drop_counters_for_new_run(MapGenerator& generator);

bool is_on_master_mode(const MapGenerator& generator);

}  // namespace game
