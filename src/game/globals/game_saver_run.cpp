// The run in progress (section run_data): saved at every level change, loaded once when a saved run
// is continued, and the saver's steps at each end of a run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/printable.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/roster.hpp"
#include "game/data/saved_ranges.hpp"
#include "game/data/upgrade_ranks.hpp"
#include "game/globals/character_stats.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_grant.hpp"

namespace game {

namespace {
constexpr std::string_view RUN = "run_data";
// How many of the saved run's coins are in the bank already: a victory banks them before the run is
// cleared at the tally, and a game closed in between leaves the run to continue.
constexpr std::string_view COINS_BANKED = "coins_banked";

std::string powerup_key(std::size_t i) { return "powerup_" + std::to_string(i); }
}  // namespace

void GameSaver::save_game() {
  // Cleared first so that no powerup_ key of a longer list survives; written once, at the end.
  config.erase_section(RUN);
  Globals g = globals(*this);
  const CharacterStats* cs = g.character_stats;
  const MapGenerator* mg = g.map_generator;
  const PlayerCharacter* p = player.get();
  if (cs) {
    config.set_value(RUN, "character_name", cs->character_name);
    config.set_value(RUN, "base_max_health", cs->base_max_health);
    config.set_value(RUN, "base_attack_damage", cs->base_attack_damage);
    config.set_value(RUN, "base_fire_cooldown", cs->base_fire_cooldown);
    config.set_value(RUN, "base_max_walk_speed", cs->base_max_walk_speed);
    config.set_value(RUN, "base_greed", cs->base_greed);
    config.set_value(RUN, "special_recover_multiplier", cs->special_recover_multiplier);
  }
  if (mg) {
    config.set_value(RUN, "left_to_key", mg->number_of_enemies_left_to_drop_key);
    config.set_value(RUN, "left_to_heart", mg->number_of_enemies_left_to_drop_heart_pickup);
    config.set_value(RUN, "left_to_powerup", mg->number_of_enemies_left_to_drop_powerup);
    config.set_value(RUN, "kills", mg->run_kills);
    config.set_value(RUN, "time_played", mg->run_time_played);
  }
  if (p) {
    config.set_value(RUN, "amount_of_money_spent", p->amount_of_money_spent_on_this_run);
    config.set_value(RUN, "amount_of_deals_made", p->amount_of_deals_made_on_this_run);
    config.set_value(RUN, "amount_of_coins", p->amount_of_coins);
  }
  if (mg) config.set_value(RUN, "current_level", mg->current_level);
  if (p) {
    config.set_value(RUN, "current_health", p->current_health);
    config.set_value(RUN, "current_special", p->current_special);
    config.set_value(RUN, "amount_of_lives", p->amount_of_lives);
    config.set_value(RUN, "score", p->score);
  }
  if (g.global_settings) config.set_value(RUN, "is_on_master_mode", g.global_settings->is_on_master_mode);
  if (p && banked_player_ == p->handle() && banked_coins_ > 0) config.set_value(RUN, COINS_BANKED, banked_coins_);
  if (p) {
    for (std::size_t i = 0; i < p->collected_power_ups.size(); ++i)
      config.set_value(RUN, powerup_key(i), p->collected_power_ups[i]);
  }
  write_save_file();
}

void GameSaver::load_player_stats() {
  PlayerCharacter* p = player.get();
  if (!p) return;
  namespace r = saved_ranges;
  p->character_name = read_string(RUN, "character_name", p->character_name);
  // A statistic missing from the file is the one Play would give this character now, never the
  // figure of whichever character the player was made as. (A run whose character is not in the
  // roster is never continued; see saved_run_level.)
  RosterEntry row{};
  if (const auto index = roster_index(p->character_name)) {
    row = apply_rank_effects(ROSTER[*index], character_rank(p->character_name));
  } else {
    row.base_max_health = p->max_health;
    row.base_attack_damage = p->attack_damage;
    row.base_max_walk_speed = static_cast<int>(p->max_walk_speed);
    row.base_fire_cooldown = p->fire_cooldown;
    row.base_greed = p->greed_level;
    row.character_special_multiplier = p->special_recover_multiplier;
  }
  p->max_health = read_whole(RUN, "base_max_health", row.base_max_health, r::BASE_MAX_HEALTH.lo, r::BASE_MAX_HEALTH.hi);
  p->max_walk_speed = read_whole(RUN, "base_max_walk_speed", row.base_max_walk_speed, r::BASE_MAX_WALK_SPEED.lo,
                                 r::BASE_MAX_WALK_SPEED.hi);
  p->attack_damage = read_whole(RUN, "base_attack_damage", row.base_attack_damage, r::BASE_ATTACK_DAMAGE.lo,
                                r::BASE_ATTACK_DAMAGE.hi);
  p->fire_cooldown = read_real_within(RUN, "base_fire_cooldown", row.base_fire_cooldown, r::BASE_FIRE_COOLDOWN.lo,
                                      r::BASE_FIRE_COOLDOWN.hi);
  p->greed_level = read_whole(RUN, "base_greed", row.base_greed, r::BASE_GREED.lo, r::BASE_GREED.hi);
  p->special_recover_multiplier = read_real_within(RUN, "special_recover_multiplier", row.character_special_multiplier,
                                                   r::SPECIAL_RECOVER_MULTIPLIER.lo, r::SPECIAL_RECOVER_MULTIPLIER.hi);
  p->score = read_whole(RUN, "score", p->score, r::SCORE.lo, r::SCORE.hi);

  if (CharacterStats* cs = globals(*this).character_stats) {
    cs->character_name = p->character_name;
    cs->base_max_health = p->max_health;
    cs->base_attack_damage = p->attack_damage;
    cs->base_fire_cooldown = p->fire_cooldown;
    cs->base_max_walk_speed = static_cast<int>(p->max_walk_speed);
    cs->base_greed = p->greed_level;
    cs->special_recover_multiplier = p->special_recover_multiplier;
  }

  // The effects on the base statistics are rebuilt by granting every power-up again, in the order
  // of their numbers. A line the reader had to skip (its console line named it) leaves a gap in the
  // numbers, and the replay goes on past it: one damaged line costs one power-up, not the rest.
  std::size_t replayed = 0;
  for (const auto& [index, key] : saved_power_up_keys()) {
    (void)index;
    if (replayed == saved_ranges::MAX_POWER_UPS) {
      printerr("powerups demais na corrida salva: só os primeiros " + std::to_string(saved_ranges::MAX_POWER_UPS) +
               " foram carregados");
      break;
    }
    ++replayed;
    const std::string identifier = read_string(RUN, key, "");
    // Read from a file that may be damaged: echoed cut and escaped (a real identifier shows as is).
    print(td::printable(identifier));
    if (!grant_power_up(*p, identifier)) printerr("powerup desconhecido ignorado: " + td::printable(identifier));
  }
  print("terminou de carregar os powerups");

  // After the replay, so that the saved figures win over what the power-ups did to them.
  p->amount_of_coins = read_whole(RUN, "amount_of_coins", p->amount_of_coins, r::RUN_COINS.lo, r::RUN_COINS.hi);
  p->current_health = read_whole(RUN, "current_health", p->current_health, 1, std::max(1, p->max_health));
  p->current_special = read_real_within(RUN, "current_special", p->current_special, r::CURRENT_SPECIAL.lo,
                                        r::CURRENT_SPECIAL.hi);
  p->amount_of_deals_made_on_this_run = read_whole(RUN, "amount_of_deals_made", p->amount_of_deals_made_on_this_run,
                                                   r::DEALS_MADE.lo, r::DEALS_MADE.hi);
  p->amount_of_money_spent_on_this_run = read_whole(RUN, "amount_of_money_spent", p->amount_of_money_spent_on_this_run,
                                                    r::MONEY_SPENT.lo, r::MONEY_SPENT.hi);
  p->amount_of_lives = read_whole(RUN, "amount_of_lives", p->amount_of_lives, r::LIVES.lo, r::LIVES.hi);
  // A run whose victory banked its coins before the game was closed: those coins are in the bank.
  if (const int banked = read_whole(RUN, COINS_BANKED, 0, 0, r::RUN_COINS.hi); banked > 0) {
    banked_player_ = p->handle();
    banked_coins_ = std::min(banked, p->amount_of_coins);
  }
  // The run stays in the file until it ends or the next level's save replaces it: a game closed
  // (or killed) during this level continues it again from the start of the level.
}

std::vector<std::pair<std::uint64_t, std::string>> GameSaver::saved_power_up_keys() const {
  constexpr std::string_view PREFIX = "powerup_";
  // More digits than this are no index the game ever wrote.
  constexpr std::size_t MAX_DIGITS = 18;
  std::vector<std::pair<std::uint64_t, std::string>> keys;
  for (std::string& key : config.get_section_keys(RUN)) {
    std::string_view digits = std::string_view(key).substr(std::min(key.size(), PREFIX.size()));
    if (!key.starts_with(PREFIX) || digits.empty() || digits.size() > MAX_DIGITS) continue;
    if (digits.size() > 1 && digits.front() == '0') continue;  // "powerup_01" is not what a save writes
    std::uint64_t index = 0;
    bool all_digits = true;
    for (char c : digits) {
      if (c < '0' || c > '9') {
        all_digits = false;
        break;
      }
      index = index * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (all_digits) keys.emplace_back(index, std::move(key));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

void GameSaver::bank_coins_of_run(const PlayerCharacter& p) {
  const bool banked_before = banked_player_ == p.handle();
  const int already = banked_before ? banked_coins_ : 0;
  if (!banked_before || p.amount_of_coins > already) change_coin_amount(p.amount_of_coins - already);
  banked_player_ = p.handle();
  banked_coins_ = std::max(already, p.amount_of_coins);
}

void GameSaver::record_victory(const PlayerCharacter& p) {
  bank_coins_of_run(p);
  // The run is cleared only at the tally: a game closed before then must not bank these coins
  // again in a continued run.
  if (config.has_section(RUN)) {
    config.set_value(RUN, COINS_BANKED, banked_coins_);
    write_save_file();
  }
  unlock_a_new_character(p.unlockable_character_condition);
  unlock_master_mode();
}

void GameSaver::close_victory(const PlayerCharacter& p) {
  bank_coins_of_run(p);
  banked_player_ = {};
  save_highscore();
  coins_collected_on_last_run = p.amount_of_coins;
  clear_run_data();
}

void GameSaver::bank_coins_at_death(const PlayerCharacter& p) { bank_coins_of_run(p); }

void GameSaver::close_death(const PlayerCharacter& p) {
  // A death in a victory's white starts no fade to black, so nothing banked the coins since.
  bank_coins_of_run(p);
  banked_player_ = {};
  coins_collected_on_last_run = p.amount_of_coins;
  save_highscore();
  unlock_a_new_character(p.unlockable_character_condition);
}

void GameSaver::record_leaving(const PlayerCharacter& p) {
  clear_run_data();
  coins_collected_on_last_run = p.amount_of_coins;
  unlock_a_new_character(p.unlockable_character_condition);
  bank_coins_of_run(p);
  banked_player_ = {};
}

}  // namespace game
