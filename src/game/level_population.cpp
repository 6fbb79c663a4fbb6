/*
 * Plans, places and then watches the inhabitants of a story level, keeping most results in the
 * MapGenerator it is handed. The order of calls matters: the enemy count comes first, the kind
 * list is built from that count, and placement uses the list together with has_boss_slot. During
 * play the frame step removes dead entries from enemy_references, and once the list is empty with
 * the player alive it decides on a merchant. The trap door is closed after placement and again at
 * teardown.
 */
#include "game/level_population.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/items/trap_door.hpp"
#include "game/player/player_character.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/data/level_ids.hpp"

namespace game {

namespace rules = level_rules;

namespace {

// Shares are cumulative and tested in order, so a band's real portion is its share minus the one
// before it: 0.2 followed by 0.6 gives the second kind 40 percent. Keep them ascending.
struct Band {
  double share;  // entry i belongs to the band while i < share * n
  const EnemyKind* kind;
};
namespace kinds = enemy_kinds;
// Infinity times a positive count exceeds every index, so the last band takes whatever the others
// leave.
constexpr double REST = std::numeric_limits<double>::infinity();

constexpr std::array<Band, 3> WORLD_0_BANDS{{{0.2, &kinds::SLIME}, {0.6, &kinds::SKELETON}, {REST, &kinds::AGENT}}};
constexpr std::array<Band, 4> WORLD_1_BANDS{
    {{0.2, &kinds::SLIME}, {0.3, &kinds::SKELETON}, {0.65, &kinds::BOMB_MANIAC}, {REST, &kinds::MAD_SCIENTIST}}};
constexpr std::array<Band, 4> WORLD_2_BANDS{{{0.3, &kinds::MAD_SCIENTIST},
                                             {0.45, &kinds::WALKING_HEAD},
                                             {0.6, &kinds::FROG_ENEMY},
                                             {REST, &kinds::FLAME_THROWER_AGENT}}};

// Fractions favour the earlier band: in world 0 with n = 6 the first limit is 1.2, so entries 0
// and 1 are slimes, 2 and 3 skeletons (limit 3.6), and 4 and 5 agents.
template <size_t N>
const EnemyKind* kind_in(const std::array<Band, N>& bands, int i, int n) {
  for (const Band& b : bands)
    if (i < b.share * n) return b.kind;
  return bands.back().kind;
}

// A dead player counts as none, so their power-ups do not affect the key counter or the merchants,
// and a level is not declared cleared.
PlayerCharacter* living_player(const MapGenerator& g) {
  PlayerCharacter* p = g.player.get();
  return p && !p->is_dead ? p : nullptr;
}

td::Node* entity_layer_of(td::SceneTree& tree) { return tree.find_node("EntityLayer"); }

}  // namespace

// Missing settings count as normal mode.
bool is_on_master_mode(const MapGenerator& generator) {
  const GlobalSettingsAndConstants* gs = globals(generator).global_settings;
  return gs && gs->is_on_master_mode;
}

std::unique_ptr<LevelPopulation> make_story_level_population() { return std::make_unique<StoryLevelPopulation>(); }

void reset_drop_counters_for_new_run(MapGenerator& generator) {
  // The new player does not exist yet: the draws must not read the last run's.
  generator.player = {};
  generator.reset_heart_drop_count();
  generator.reset_powerup_drop_count();
}

std::vector<const EnemyKind*> StoryLevelPopulation::kinds_by_bands(int world_index, int n) {
  std::vector<const EnemyKind*> kinds;
  // A negative count cast to size_t would ask for an enormous reservation, hence the clamp; the
  // loop then gives an empty list.
  kinds.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    const EnemyKind* k;
    // Past the third world there are no bands of its own: it keeps the last world's mix.
    if (world_index <= 0) k = kind_in(WORLD_0_BANDS, i, n);
    else if (world_index == 1) k = kind_in(WORLD_1_BANDS, i, n);
    else k = kind_in(WORLD_2_BANDS, i, n);
    kinds.push_back(k);
  }
  return kinds;
}

std::vector<const BossKind*> StoryLevelPopulation::boss_candidates(int level) {
  switch (level) {
    case 4: return {&boss_kinds::FAILED_EXPERIMENT, &boss_kinds::DISEMBODIED_SOUL};
    case 8: return {&boss_kinds::AGENT_IN_SUIT, &boss_kinds::HEAD_SCIENTIST};
    case 12: return {&boss_kinds::REVIVED_FOSSIL};
    default: return {};
  }
}

bool StoryLevelPopulation::has_template(const MapGenerator& g, std::string_view path) const {
  const td::SceneTree* tree = g.get_tree();
  return tree && tree->scenes.has(path);
}

std::vector<const BossKind*> StoryLevelPopulation::available_bosses(const MapGenerator& g) const {
  std::vector<const BossKind*> out;
  for (const BossKind* b : boss_candidates(g.current_level))
    if (has_template(g, b->scene)) out.push_back(b);
  return out;
}

void StoryLevelPopulation::decide_enemy_count_and_key_counter(MapGenerator& g) {
  td::SceneTree* tree = g.get_tree();
  if (!tree) return;
  const int level = g.current_level;
  // Both steps cut fractions off. Level 5 gives 6 + 2 = 8 enemies, and master mode makes that 8 +
  // 1 + 1.25, cut to 10.
  int n = rules::BASE_ENEMY_COUNT + static_cast<int>(level * 0.5);
  if (is_on_master_mode(g)) n = static_cast<int>(n + 1 + level * 0.25);
  if (n >= rules::MAX_ENEMY_COUNT) n = rules::MAX_ENEMY_COUNT;

  const double p = tree->rng.randf_range(rules::KEY_SHARE_MIN, rules::KEY_SHARE_MAX);
  const PlayerCharacter* player = living_player(g);
  // With 8 enemies the draw gives 5 to 7 kills, and each lock picker level takes one off. A result
  // of zero or less becomes the fallback, not an immediate drop.
  int counter = static_cast<int>(n * p) - (player ? player->lock_picker_powerup_level : 0);
  if (counter <= 0) counter = rules::KEY_COUNTER_FALLBACK;
  tree->console.print("vai dropar a key daqui a " + std::to_string(counter) + " inimigos mortos");
  // These two limits keep the counter between 1 and n - 1. The console line above shows the value
  // before them.
  if (counter >= n) counter = n - 1;
  if (counter == 0) counter = 1;

  // This comes after the counter's limits because -1 would not survive them. Level 4 plans 8
  // enemies and keeps 5 of them (5.6 cut down), with the boss added on top.
  if (is_boss_level(level)) {
    // The boss drops the key: no ordinary kill counts toward it.
    n = static_cast<int>(n * rules::BOSS_LEVEL_ENEMY_SHARE);
    counter = -1;
  }
  // Levels 4, 8 and 12 have bosses; past the story there are none to place.
  has_boss_slot = !boss_candidates(level).empty();
  g.amount_of_enemies_on_level = n;
  g.number_of_enemies_left_to_drop_key = counter;
}

void StoryLevelPopulation::build_enemy_list(MapGenerator& g) {
  // Reads the count that decide_enemy_count_and_key_counter stored, so that must have run for this
  // level.
  enemy_kinds = kinds_by_bands(MapGenerator::world_index_for_level(g.current_level), g.amount_of_enemies_on_level);
}

void StoryLevelPopulation::place_enemies_and_boss(MapGenerator& g) {
  td::SceneTree* tree = g.get_tree();
  if (!tree) return;
  g.placed_enemies.clear();
  td::Node* layer = entity_layer_of(*tree);
  const int world = MapGenerator::world_index_for_level(g.current_level);
  const bool master = is_on_master_mode(g);
  auto& cells = g.tiles_that_enemies_can_be_spawned;
  if (layer) {
    for (const EnemyKind* kind : enemy_kinds) {
      if (cells.empty()) break;  // a small cave holds fewer enemies; the last kinds are left out
      std::unique_ptr<Enemy> enemy = tree->scenes.instance_as<Enemy>(kind->scene);
      // A kind that cannot be created is skipped before a cell is drawn, so it uses up neither a
      // cell nor a list entry.
      if (!enemy) continue;
      // World 0 adds nothing. In world 1 a health of 10 gains 2 (2.5 cut down) and becomes 12;
      // master mode then multiplies the raised value, giving 14 (14.4 cut down).
      enemy->max_health += static_cast<int>((world * enemy->max_health) * rules::WORLD_HEALTH_STEP);
      if (master) enemy->max_health = static_cast<int>(enemy->max_health * rules::ENEMIES_HEALTH_MULTIPLIER_ON_MASTER_MODE);
      const size_t pick = static_cast<size_t>(tree->rng.randi_mod(static_cast<int64_t>(cells.size())));
      const td::Vec2i cell = cells[pick];
      // Removing the drawn cell keeps two enemies from sharing it.
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
      enemy->position = MapGenerator::cell_center(cell);
      // The reference must be taken before the move below, which hands ownership to the layer and
      // leaves this pointer null.
      g.enemy_references.emplace_back(enemy.get());
      g.placed_enemies.push_back({std::string(kind->name), cell});
      layer->add_child_deferred(std::move(enemy));
    }
    if (has_boss_slot) place_boss(g, layer);
  }
  if (TrapDoor* door = dynamic_cast<TrapDoor*>(g.trap_door.get())) door->close();
  g.has_defeated_all_enemies = false;
}

void StoryLevelPopulation::place_boss(MapGenerator& g, td::Node* layer) {
  td::SceneTree* tree = g.get_tree();
  const std::vector<const BossKind*> candidates = boss_candidates(g.current_level);
  // front() needs a non-empty list. has_boss_slot, set from the same candidates, guarantees one as
  // long as the level number has not changed since.
  const BossKind* kind = candidates.front();
  if (candidates.size() > 1) {
    // An even choice between the pair; a level with a single candidate draws no random number.
    const double roll = tree->rng.randf_range(0.0, 1.0);
    if (roll >= 0.5) kind = candidates[1];
  }
  // Only one of a pair may exist yet: the other one stands in.
  if (!has_template(g, kind->scene)) {
    const std::vector<const BossKind*> built = available_bosses(g);
    if (!built.empty()) kind = built.front();
  }
  std::unique_ptr<Boss> boss = tree->scenes.instance_as<Boss>(kind->scene);
  if (!boss) {
    tree->console.printerr("o template do chefe " + std::string(kind->name) + " não cria um Boss");
    return;
  }
  boss->position = MapGenerator::cell_center(rules::ROOM_CENTER_TILE);
  if (is_on_master_mode(g)) boss->max_health = static_cast<int>(boss->max_health * rules::BOSS_HEALTH_MULTIPLIER_ON_MASTER_MODE);
  // The victory banner reads this text later, when the boss itself may be gone.
  g.boss_intro_text = boss->boss_name;
  g.enemy_references.emplace_back(boss.get());
  g.placed_enemies.push_back({std::string(kind->name), rules::ROOM_CENTER_TILE});
  layer->add_child_deferred(std::move(boss));
}

void StoryLevelPopulation::per_frame_bookkeeping(MapGenerator& g) {
  td::SceneTree* tree = g.get_tree();
  if (!tree) return;
  auto& list = g.enemy_references;
  if (!g.has_defeated_all_enemies) {
    // One stale entry a frame keeps the cost flat however many die together.
    for (auto it = list.begin(); it != list.end(); ++it) {
      // An entry whose enemy no longer exists fails the cast. The break is also needed because
      // erase invalidates the iterator.
      if (!dynamic_cast<Enemy*>(it->get())) {
        list.erase(it);
        break;
      }
    }
  }
  // The last enemy is asked while it still exists, since decide_merchants needs the answer after
  // its death. If the remaining entry is already stale, the earlier answer stands and the next
  // frame removes the entry.
  if (list.size() == 1) {
    const Enemy* last = dynamic_cast<Enemy*>(list.front().get());
    if (!last) {
      tree->console.print("deu ruim pra checar se o ultimo inimigo é um boss");
      return;
    }
    g.last_enemy_is_boss = last->is_boss;
  }
  if (list.empty() && living_player(g) && g.current_level <= level_ids::LAST_STORY_LEVEL_RULES) {
    g.has_defeated_all_enemies = true;
    // The list stays empty on the following frames, so this flag is what limits the merchant
    // decision to one.
    if (!g.has_spawned_bonuses_after_defeating_enemies) decide_merchants(g);
  }
}

void StoryLevelPopulation::decide_merchants(MapGenerator& g) {
  td::SceneTree* tree = g.get_tree();
  tree->console.print("Matou todos os inimigos, vai ver se spawnará algum bonus neste nivel!");
  const double c = tree->rng.randf_range(0.0, 1.0);
  const PlayerCharacter* player = living_player(g);
  const bool boss_level = is_boss_level(g.current_level);
  td::Node* layer = entity_layer_of(*tree);
  // Stores the reference in the generator's slot before ownership moves to the layer. The merchant
  // stands on the same tile a boss is placed on.
  auto bring = [&](const std::string& scene, td::Ref<td::Node>& slot) {
    if (!layer || !has_template(g, scene)) return;  // a merchant with no template stays away
    std::unique_ptr<td::Node> merchant = tree->scenes.instance(scene);
    if (auto* m = dynamic_cast<td::Node2D*>(merchant.get())) m->position = MapGenerator::cell_center(rules::ROOM_CENTER_TILE);
    slot = td::Ref<td::Node>(merchant.get());
    layer->add_child_deferred(std::move(merchant));
  };
  // Economic growth makes the camel shop certain on an ordinary level, whatever the draw; boss
  // levels never bring it.
  if ((c <= g.chance_to_spawn_camel_shop || (player && player->has_economic_growth)) && !boss_level) {
    tree->console.print("Spawna camelo!");
    bring(camel_shop_scene, g.camel_instance_reference);
  }
  // Without the pro dealer power-up, the dealer comes only if the boss was the last enemy left, so
  // the order of kills matters.
  if (boss_level && (g.last_enemy_is_boss || (player && player->has_pro_dealer))) {
    tree->console.print("Spawna Dealer!");
    bring(dealer_scene, g.dealer_reference);
  }
  // Set even when no merchant came, so a failed draw is not repeated on the next frame.
  g.has_spawned_bonuses_after_defeating_enemies = true;
}

void StoryLevelPopulation::level_torn_down(MapGenerator& g) {
  if (TrapDoor* door = dynamic_cast<TrapDoor*>(g.trap_door.get())) door->close();
}

}  // namespace game
