// Replays the fuzz target's seed corpus and every input that ever broke it through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/config_file_check.hpp"

namespace fs = std::filesystem;

namespace {

std::size_t replay_folder(const fs::path& dir) {
  std::size_t count = 0;
  for (auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.front() == '.' || name == "README.md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(td::fuzz::check_config_text(bytes.str()), "") << entry.path();
    ++count;
  }
  return count;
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
