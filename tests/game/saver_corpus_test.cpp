// Replays the fuzz target's seed corpus and every input that ever broke it through the saver's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/save_file_check.hpp"
#include "support/corpus_replay.hpp"

namespace fs = std::filesystem;

namespace {

std::size_t replay_folder(const fs::path& dir) {
  return support::replay_corpus_folder(dir, [](const std::string& text) { return td::fuzz::check_save_file(text); });
}

}  // namespace

TEST(SaverCorpus, SeedInputsKeepEveryPropertyAsASaveFile) {
  EXPECT_GE(replay_folder(fs::path(TRAPDOOR_SOURCE_DIR) / "fuzz" / "corpus"), 5u);
}

TEST(SaverCorpus, InputsThatOnceBrokeTheReaderStayFixedAsASaveFile) {
  replay_folder(fs::path(TRAPDOOR_SOURCE_DIR) / "fuzz" / "crashes");
}

// Files a damaged disk or a slip of the hand could leave: each loads as a save without harm.
TEST(SaverCorpus, DamagedSavesOfEveryKindKeepEveryProperty) {
  const char* cases[] = {
      "[run_data]\ncurrent_level=99999999999\nbase_max_health=-5\npowerup_0=\"adenine\"\n",
      "[run_data]\ncurrent_level=3\npowerup_0=\"\"\npowerup_1=\"steroids\\u0000\"\npowerup_2=nan\n",
      "[run_data]\ncurrent_level=3.9\nbase_fire_cooldown=-inf\ncurrent_special=nan\namount_of_lives=true\n",
      "[persistent]\nhighscore=9223372036854775807\ncoin_amount=9223372036854775807\nFish=-9223372036854775808\n",
      "[conditions_to_unlock_chars]\n\"\"=\"\"\n[master_mode]\nis_unlocked=\"true\"\n",
  };
  for (const char* c : cases) EXPECT_EQ(td::fuzz::check_save_file(c), "") << c;
}
