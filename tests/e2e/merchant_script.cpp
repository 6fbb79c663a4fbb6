// Writes an input script in which a continued run, by keys alone, clears a level, meets a merchant
// and trades with it: buys the camel shop's goods, or makes a deal with the dealer. The run starts
// from a save file written here first (the level, some coins, and the power-up that brings the
// merchant every time: economic_growth for the camel, pro_dealer for the dealer), so the program,
// continuing the same save with the same seed, plays the same run and saves the trade at the next
// level.
//
//   merchant_script camel|dealer SEED LEVEL CHARACTER FOLDER > run.script
// FOLDER receives start/save-file.cfg (the save to continue). The script's comments give the
// frames of the greeting, of the trade and of the next level, and what the save must then hold.
// Exit 1 (and why on stderr) if the autopilot does not manage it in time.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/merchants/camel_shop.hpp"
#include "game/merchants/dealer.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_grant.hpp"
#include "support/level_autopilot.hpp"
#include "support/script_writer.hpp"

namespace {

constexpr int CAMEL_COINS = 40;  // enough for both carpets, whatever they hold
constexpr int SPARE_LIVES = 5;   // a boss level (or a crowd) may cost a life or two on the way

// The saved run's player: the merchant's power-up and a few spare lives.
bool set_up_start(game::PlayerCharacter& p, bool camel) {
  if (camel) p.amount_of_coins = CAMEL_COINS;
  p.amount_of_lives = SPARE_LIVES;
  if (!game::grant_power_up(p, camel ? "economic_growth" : "pro_dealer")) return false;
  // A boss level's dealer comes only once its boss is beaten too: some strength for that fight.
  return camel || game::autopilot::grant_boss_strength(p);
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = game::autopilot::read_continued_run_args(argc, argv, "merchant_script camel|dealer SEED LEVEL CHARACTER FOLDER");
  if (!args) return 2;
  const bool camel = args->kind == "camel";
  const uint64_t seed = args->seed;
  const int level = args->level;
  const std::string& character = args->character;
  td::SceneTree tree;
  if (!game::autopilot::start_continued_run(tree, *args, "merchant_script",
                                            [camel](game::PlayerCharacter& p) { return set_up_start(p, camel); }))
    return 1;
  game::autopilot::Settings keys = game::autopilot::keys_only_settings();
  keys.choose_power_ups = true;
  keys.clear_level_before_leaving = true;
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
  game::MapGenerator& map = *game::globals(tree).map_generator;

  constexpr uint64_t FRAME_BUDGET = 60 * 60 * 5;
  uint64_t greeted_on = 0, traded_on = 0, trade_shown_on = 0, next_level_on = 0;
  int spent = 0;
  while (tree.frame_count < FRAME_BUDGET && !next_level_on) {
    tree.frame(td::SceneTree::PHYSICS_DT);
    game::PlayerCharacter* p = map.player.get();
    if (!p || p->is_dead) break;
    if (map.current_level != level) {
      next_level_on = tree.frame_count;
      break;
    }
    if (camel) {
      auto* shop = dynamic_cast<game::CamelShop*>(map.camel_instance_reference.get());
      if (!shop) continue;
      if (shop->has_camel_said_first_dialogue && !greeted_on) greeted_on = tree.frame_count;
      // Each carpet in turn while its good is affordable; then on to the key and the door.
      const bool want_1 = !shop->has_bought_item_1 && p->amount_of_coins >= shop->get_price_based_on_id(shop->item_1_id);
      const bool want_2 = !shop->has_bought_item_2 && p->amount_of_coins >= shop->get_price_based_on_id(shop->item_2_id);
      pilot->goal_override.reset();
      if (greeted_on && (want_1 || want_2))
        pilot->goal_override = shop->get_node_as<td::Node2D>(want_1 ? "Carpet1" : "Carpet2")->global_position();
      if ((shop->carpet_1_ratio > 0.5 || shop->carpet_2_ratio > 0.5) && !trade_shown_on) trade_shown_on = tree.frame_count;
      if (shop->has_bought_item_1 && shop->has_bought_item_2 && !traded_on) {
        traded_on = tree.frame_count;
        spent = p->amount_of_money_spent_on_this_run;
      }
    } else {
      auto* dealer = dynamic_cast<game::Dealer*>(map.dealer_reference.get());
      if (!dealer) continue;
      if (dealer->has_dealer_said_first_dialogue && !greeted_on) greeted_on = tree.frame_count;
      pilot->goal_override.reset();
      // On the circle until the deal is over, so that the chests fall there.
      if (greeted_on && (!dealer->has_made_deal || p->is_making_deal))
        pilot->goal_override = dealer->get_node_as<td::Node2D>("Trigger")->global_position();
      if (dealer->amount_of_damage_taken == 2 && !trade_shown_on) trade_shown_on = tree.frame_count;
      if (dealer->has_made_deal && !p->is_making_deal && !traded_on) traded_on = tree.frame_count;
    }
  }
  const game::PlayerCharacter* p = map.player.get();
  if (!next_level_on || !traded_on || !p) {
    std::fprintf(stderr, "merchant_script: %s not done by frame %llu (alive %d, greeted %llu, traded %llu, level %d)\n",
                 argv[1], static_cast<unsigned long long>(tree.frame_count), p && !p->is_dead,
                 static_cast<unsigned long long>(greeted_on), static_cast<unsigned long long>(traded_on), map.current_level);
    return 1;
  }
  std::printf("# %s, seed %llu, level %d, %s\n", argv[1], static_cast<unsigned long long>(seed), level, character.c_str());
  std::printf("# greeting on frame %llu\n", static_cast<unsigned long long>(greeted_on));
  // The line is typed out by then, the camera on the merchant.
  std::printf("# greeting shown on frame %llu\n", static_cast<unsigned long long>(greeted_on + 110));
  std::printf("# trade shown on frame %llu\n", static_cast<unsigned long long>(trade_shown_on));
  std::printf("# traded on frame %llu\n", static_cast<unsigned long long>(traded_on));
  std::printf("# level %d begins on frame %llu\n", level + 1, static_cast<unsigned long long>(next_level_on));
  if (camel) std::printf("# expect amount_of_money_spent=%d\n", spent);
  else std::printf("# expect amount_of_deals_made=%d\n", p->amount_of_deals_made_on_this_run);
  game::autopilot::print_key_presses(pilot->key_presses, tree.frame_count);
  return 0;
}
