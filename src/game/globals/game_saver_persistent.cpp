// What outlives every run: highscore, banked coins, ranks, unlock conditions and master mode. These
// only grow, except the bank, which upgrades spend.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/data/saved_ranges.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
// Each operation here checks the store in memory, changes it, then writes it out whole through
// write_save_file. The result of that write is not passed on, so a true return means the store
// changed, not that the disk holds it. Ranks, bank and highscore share one section, with character
// names as keys beside "coin_amount" and "highscore".
constexpr std::string_view PERSISTENT = "persistent";
constexpr std::string_view CONDITIONS = "conditions_to_unlock_chars";
constexpr std::string_view MASTER_MODE = "master_mode";
}  // namespace

void GameSaver::save_highscore() {
  const PlayerCharacter* p = player.get();
  const int score = p ? p->score : 0;
  // The first call creates the key even for a score of 0; later only a higher score replaces it. A
  // damaged value reads as 0, so any positive score repairs it.
  if (!config.has_section_key(PERSISTENT, "highscore") || score > read_int(PERSISTENT, "highscore", 0))
    config.set_value(PERSISTENT, "highscore", score);
  write_save_file();
}

bool GameSaver::upgrade_character(const std::string& char_name) {
  // A rank that is not a number reads as no rank at all (read_int says so on the console).
  if (!config.has_section_key(PERSISTENT, char_name) || !config.find(PERSISTENT, char_name)->is_number()) {
    if (config.has_section_key(PERSISTENT, char_name)) read_int(PERSISTENT, char_name, 1);
    printerr(char_name + " não existe na configfile");
    return false;
  }
  // The rank comes back clamped, so a stored 0 counts as 1 and is raised to 2, while a stored 9
  // counts as 5 and is refused.
  const int rank = character_rank(char_name);
  if (rank < HIGHEST_RANK) {
    config.set_value(PERSISTENT, char_name, rank + 1);
    write_save_file();
    return true;
  }
  printerr(char_name + " ja está no rank 5, este é o nivel maximo");
  return false;
}

void GameSaver::create_character_profile(const std::string& char_name) {
  const td::ConfigValue* rank = config.find(PERSISTENT, char_name);
  // An existing numeric rank is kept, so calling this again never resets an upgraded character.
  if (!rank || !rank->is_number()) config.set_value(PERSISTENT, char_name, 1);
  write_save_file();
}

bool GameSaver::change_coin_amount(int amount) {
  print("vai somar " + std::to_string(amount) + " moedas");
  const td::ConfigValue* stored = config.find(PERSISTENT, "coin_amount");
  if (!stored || !stored->is_number()) {
    // Called only for its console line, which must come before the damaged value is overwritten.
    if (stored) read_int(PERSISTENT, "coin_amount", 0);
    config.set_value(PERSISTENT, "coin_amount", 0);
  }
  const std::int64_t old_amount = banked_coins();
  // Both figures are bounded, so the sum cannot overflow; a bank at the top of its range stays there.
  const std::int64_t new_amount = std::min(old_amount + amount, saved_ranges::BANK.hi);
  // An overdraft is refused whole: with 30 banked, -50 returns false and leaves 30, while -30
  // succeeds and leaves 0.
  if (new_amount < 0) return false;
  print("tinha " + std::to_string(old_amount) + " moedas");
  print("ficou com " + std::to_string(new_amount) + " moedas");
  config.set_value(PERSISTENT, "coin_amount", new_amount);
  write_save_file();
  return true;
}

void GameSaver::clear_run_data() {
  if (config.erase_section("run_data")) write_save_file();
}

bool GameSaver::unlock_a_new_character(const std::string& condition) {
  // A condition counts once; repeating it neither writes nor raises the menu notice again.
  if (condition.empty() || config.has_section_key(CONDITIONS, condition)) return false;
  config.set_value(CONDITIONS, condition, condition);
  write_save_file();
  if (GlobalSettingsAndConstants* gs = globals(*this).global_settings) gs->should_show_unlocked_new_character_screen = true;
  return true;
}

void GameSaver::unlock_master_mode() {
  // Every victory calls this, so the early return keeps the notice to the first unlock.
  if (check_if_master_mode_is_unlocked()) return;
  if (GlobalSettingsAndConstants* gs = globals(*this).global_settings) gs->should_show_unlocked_master_mode_screen = true;
  config.set_value(MASTER_MODE, "is_unlocked", true);
  write_save_file();
}

bool GameSaver::check_if_master_mode_is_unlocked() const { return read_bool(MASTER_MODE, "is_unlocked", false); }

bool GameSaver::check_if_already_fulfilled_condition(const std::string& condition) const {
  return config.has_section_key(CONDITIONS, condition);
}

int GameSaver::get_amount_of_unlocked_characters() const {
  // Counts fulfilled conditions, one key each, not character profiles.
  return static_cast<int>(config.get_section_keys(CONDITIONS).size());
}

}  // namespace game
