// Replays the fuzz target's seed corpus and every input that ever broke it through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/config_file_check.hpp"
#include "support/corpus_replay.hpp"

namespace fs = std::filesystem;

namespace {

std::size_t replay_folder(const fs::path& dir) {
  return support::replay_corpus_folder(dir, [](const std::string& text) { return td::fuzz::check_config_text(text); });
}

}  // namespace

TEST(ConfigFileCorpus, SeedInputsKeepEveryProperty) {
  EXPECT_GE(replay_folder(fs::path(TRAPDOOR_SOURCE_DIR) / "fuzz" / "corpus"), 5u);
}

TEST(ConfigFileCorpus, InputsThatOnceBrokeTheReaderStayFixed) {
  const fs::path dir = fs::path(TRAPDOOR_SOURCE_DIR) / "fuzz" / "crashes";
  ASSERT_TRUE(fs::is_directory(dir));
  replay_folder(dir);
}
