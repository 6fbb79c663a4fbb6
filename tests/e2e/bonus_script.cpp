// Writes an input script in which a continued run, by keys alone, clears a level, meets its
// merchant, steps into the merchant's secret place, beats the bonus level's boss and reaches the
// coin tally. The run starts from a save file written here first: the level, the power-up that
// brings the merchant every time (economic_growth for the camel, pro_dealer for the dealer) and,
// as test mode may grant, the spending or the deals that make the merchant offer its secret
// place (70 coins spent; two deals made, so that this level's deal is the third), and for the
// dealer's boss level spare lives and strength. The program, continuing the same save with the
// same seed, plays the same run.
//
//   bonus_script desert|depths SEED LEVEL CHARACTER FOLDER > run.script
// FOLDER receives start/save-file.cfg (the save to continue). The script's comments give the
// frames on which the bonus level begins, the boss is beaten and the tally opens. Exit 1 (and why
// on stderr) if the autopilot does not get there in time.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/bonus/bonus_level.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/merchants/camel_shop.hpp"
#include "game/merchants/dealer.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_grant.hpp"
#include "support/level_autopilot.hpp"
#include "support/script_writer.hpp"

namespace {

// The saved run's player, made ready for the merchant's secret place.
bool set_up_start(game::PlayerCharacter& p, bool desert) {
  if (desert) p.amount_of_money_spent_on_this_run = game::CamelShop::AMOUNT_OF_MONEY_NEEDED_TO_GO_TO_DESERT;
  else p.amount_of_deals_made_on_this_run = 2;
  if (!game::grant_power_up(p, desert ? "economic_growth" : "pro_dealer")) return false;
  // The dealer comes only once the level's boss is beaten too: spare lives and some strength for
  // that fight, as the merchant trade runs have.
  if (!desert) {
    p.amount_of_lives = 5;
    if (!game::autopilot::grant_boss_strength(p)) return false;
  }
  return true;
}

// The merchant's secret place once it is on offer, else nothing.
std::optional<td::Vec2> secret_place(game::MapGenerator& map, bool desert, game::PlayerCharacter& p,
                                     uint64_t& traded_on, uint64_t frame) {
  if (desert) {
    auto* shop = dynamic_cast<game::CamelShop*>(map.camel_instance_reference.get());
    if (!shop || !shop->is_desert_area_active) return std::nullopt;
    return shop->get_node_as<td::Node2D>("DesertArea")->global_position();
  }
  auto* dealer = dynamic_cast<game::Dealer*>(map.dealer_reference.get());
  if (!dealer) return std::nullopt;
  // On the circle until the deal is over, then into the depths.
  if (dealer->has_dealer_said_first_dialogue && (!dealer->has_made_deal || p.is_making_deal))
    return dealer->get_node_as<td::Node2D>("Trigger")->global_position();
  if (dealer->has_made_deal && !traded_on) traded_on = frame;
  if (!dealer->is_depths_area_active) return std::nullopt;
  return dealer->get_node_as<td::Node2D>("DepthsArea")->global_position();
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = game::autopilot::read_continued_run_args(argc, argv, "bonus_script desert|depths SEED LEVEL CHARACTER FOLDER");
  if (!args) return 2;
  const bool desert = args->kind == "desert";
  const uint64_t seed = args->seed;
  const int level = args->level;
  const std::string& character = args->character;
  td::SceneTree tree;
  if (!game::autopilot::start_continued_run(tree, *args, "bonus_script",
                                            [desert](game::PlayerCharacter& p) { return set_up_start(p, desert); }))
    return 1;
  game::autopilot::Settings keys = game::autopilot::keys_only_settings();
  keys.choose_power_ups = true;
  keys.clear_level_before_leaving = true;
  keys.collect_pickups = true;  // hearts while hurt: the boss fight wants every one
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
  game::MapGenerator& map = *game::globals(tree).map_generator;
  const int bonus = desert ? 50 : 60;

  constexpr uint64_t FRAME_BUDGET = 60 * 60 * 8;
  uint64_t traded_on = 0, bonus_on = 0, beaten_on = 0, tally_on = 0;
  while (tree.frame_count < FRAME_BUDGET && !tally_on) {
    tree.frame(td::SceneTree::PHYSICS_DT);
    if (tree.find_node("CoinEarnerScene")) {
      tally_on = tree.frame_count;
      break;
    }
    game::PlayerCharacter* p = map.player.get();
    if (!p || p->is_dead) break;
    if (map.current_level == bonus) {
      if (!bonus_on) bonus_on = tree.frame_count;
      const auto* l = dynamic_cast<const game::BonusLevel*>(map.bonus_level_reference.get());
      if (l && !l->boss_reference.get() && !beaten_on) beaten_on = tree.frame_count;
      continue;
    }
    if (map.current_level != level) break;  // left by the door: the merchant was missed
    pilot->goal_override = secret_place(map, desert, *p, traded_on, tree.frame_count);
  }
  const game::PlayerCharacter* p = map.player.get();
  if (!tally_on || !beaten_on) {
    if (const auto* l = dynamic_cast<const game::BonusLevel*>(map.bonus_level_reference.get()))
      if (const auto* b = dynamic_cast<const game::Enemy*>(l->boss_reference.get()))
        std::fprintf(stderr, "bonus_script: the boss had %d of %d health left\n", b->current_health, b->max_health);
    std::fprintf(stderr, "bonus_script: %s not won by frame %llu (alive %d, level %d, bonus from %llu, boss beaten %llu)\n",
                 argv[1], static_cast<unsigned long long>(tree.frame_count), p && !p->is_dead, map.current_level,
                 static_cast<unsigned long long>(bonus_on), static_cast<unsigned long long>(beaten_on));
    return 1;
  }
  std::printf("# %s, seed %llu, level %d, %s\n", argv[1], static_cast<unsigned long long>(seed), level, character.c_str());
  std::printf("# bonus level begins on frame %llu\n", static_cast<unsigned long long>(bonus_on));
  std::printf("# boss beaten on frame %llu\n", static_cast<unsigned long long>(beaten_on));
  std::printf("# tally on frame %llu\n", static_cast<unsigned long long>(tally_on));
  const game::GameSaver* saver = game::globals(tree).game_saver;
  std::printf("# expect tally_coins=%d\n", saver ? saver->coins_collected_on_last_run : -1);
  game::autopilot::print_key_presses(pilot->key_presses, tree.frame_count);
  return 0;
}
