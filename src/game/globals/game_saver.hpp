#pragma once
// Keeps what outlives a run in `save-file.cfg`: the run in progress (section run_data) and the
// persistent sections (highscore, banked coins, ranks, unlock conditions, master mode). The file is
// read once at start; every operation that changes the store writes the whole store back before it
// returns. A store without a file path (tests, tools) lives in memory only.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/store_file.hpp"
#include "engine/node.hpp"

namespace td {
class Label;
}

namespace game {

class PlayerCharacter;

class GameSaver : public td::Node {
 public:
  static constexpr std::string_view SAVE_FILE_NAME = "save-file.cfg";
  static constexpr int HIGHEST_RANK = 5;

  GameSaver();

  td::ConfigFile config;
  td::Ref<PlayerCharacter> player;  // set by the player when it is created
  int coins_collected_on_last_run = 0;
  bool is_loading_existing_save = false;

  // The file the store is written to; empty while the store lives in memory only.
  std::string save_file_path;
  // The last write failed (or the path is not a file the game may write): the on-screen notice
  // shows until a write succeeds.
  bool progress_is_not_saved = false;
  // Another running copy of the game saves into the same data folder: this one reads the files but
  // writes neither the save nor the settings.
  bool another_copy_saves = false;

  // Reads `save-file.cfg` in `data_dir` into the store, once, at start (an empty `data_dir` keeps
  // the store in memory only).
  void read_save_file(const std::string& data_dir);
  // Writes the whole store; on failure keeps the store and the old file and tries again on the
  // next change. Returns whether the file now holds the store.
  bool write_save_file();

  void save_game();
  void load_player_stats();
  void save_highscore();
  bool upgrade_character(const std::string& char_name);
  void create_character_profile(const std::string& char_name);
  bool change_coin_amount(int amount);
  void clear_run_data();
  bool unlock_a_new_character(const std::string& condition);
  void unlock_master_mode();
  bool check_if_master_mode_is_unlocked() const;
  bool check_if_already_fulfilled_condition(const std::string& condition) const;
  int get_amount_of_unlocked_characters() const;

  // The saver's part of each end of a run, in the order that end needs it. Both victories (the
  // level-12 one and a bonus level's) share the two steps; the death has three moments (the
  // player clears the run itself when it dies); leaving from the pause menu has one.
  // A victory banks the coins at once, but a bonus level plays on until its tally: each later step
  // of the same run banks only the coins that came since, so the tally's figure is banked once.
  void record_victory(const PlayerCharacter& p);        // at once: unlocks and banks the coins
  void close_victory(const PlayerCharacter& p);         // after the fade: late coins, highscore, tally, no run
  void bank_coins_at_death(const PlayerCharacter& p);   // when the death menu's fade starts
  void close_death(const PlayerCharacter& p);           // on the death menu's Return
  void record_leaving(const PlayerCharacter& p);        // "Yes" on the leave menu: no highscore

  // A number, a flag or a text from the store; a value of another kind reads as missing, with a
  // console line (once for each value in each read of the file, however often it is asked for),
  // so that a damaged file never turns into a nonsense figure.
  std::int64_t read_int(std::string_view section, std::string_view key, std::int64_t fallback) const;
  double read_real(std::string_view section, std::string_view key, double fallback) const;
  bool read_bool(std::string_view section, std::string_view key, bool fallback) const;
  std::string read_string(std::string_view section, std::string_view key, std::string fallback) const;
  // The rank of a character, 1 when it has none; kept within 1 to HIGHEST_RANK.
  int character_rank(std::string_view char_name) const;

  // A whole number kept within [lo, hi]: a stored figure outside is taken as the nearest end, with
  // one console line, so that no sum the game makes on it can overflow.
  std::int64_t read_within(std::string_view section, std::string_view key, std::int64_t fallback, std::int64_t lo,
                           std::int64_t hi) const;
  // The same for the game's `int` fields, whose ranges all lie within it.
  int read_whole(std::string_view section, std::string_view key, int fallback, std::int64_t lo, std::int64_t hi) const;
  // A real kept within [lo, hi] the same way (NaN reads as missing).
  double read_real_within(std::string_view section, std::string_view key, double fallback, double lo, double hi) const;
  // The banked coins, 0 without a bank, kept within the game's range.
  std::int64_t banked_coins() const;

 private:
  void print(const std::string& line) const;
  void printerr(const std::string& line) const;
  // A line about one damaged value: said the first time only, until the file is read again.
  void report_value(std::string_view section, std::string_view key, const std::string& line) const;
  void show_notice(bool shown);

  // The saved run's power-up keys, `powerup_<n>` as a save writes them, in the order of n.
  std::vector<std::pair<std::uint64_t, std::string>> saved_power_up_keys() const;
  // Banks the player's coins that no earlier step of its run banked.
  void bank_coins_of_run(const PlayerCharacter& p);

  td::Ref<td::Label> notice_;
  // Whose coins have been banked, and how many of them, since that run's end began: a later banking
  // of that player adds only the rest. The closing step of each end forgets it.
  td::ObjectId banked_player_;
  int banked_coins_ = 0;
  td::StoreFile file_{"arquivo de salvamento"};
  td::DataFolderLock folder_lock_;
  mutable std::set<std::string, std::less<>> reported_values_;  // "section/key" already said
};

}  // namespace game
