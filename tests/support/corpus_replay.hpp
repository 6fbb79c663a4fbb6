#pragma once
// Replays every file of a fuzz corpus folder through a check that returns "" when all held.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

template <typename Check>
std::size_t replay_corpus_folder(const std::filesystem::path& dir, Check check) {
  std::size_t count = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.front() == '.' || name == "README.md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(check(bytes.str()), "") << entry.path();
    ++count;
  }
  return count;
}

}  // namespace support
