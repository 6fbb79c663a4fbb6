// write_file: the asset compilers' atomic write. Two builds of one file at once (a build tool
// that runs a rule twice, two build folders sharing outputs) must each leave a whole file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/lib/asset_text.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ToolsWriteFile, WritersOfOneFileAtOnceAllSucceedAndLeaveAWholeFile) {
  const fs::path dir = fs::temp_directory_path() / ("tools_write_file_" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string target = (dir / "Sounds" / "DoorLock.wav").string();
  constexpr int WRITERS = 8, ROUNDS = 150;
  std::vector<std::string> errors(WRITERS);
  std::vector<std::thread> threads;
  for (int w = 0; w < WRITERS; ++w)
    threads.emplace_back([&, w] {
      // Each writer's bytes are its own, so a torn file shows as a mix.
      const std::vector<unsigned char> bytes(64 * 1024, static_cast<unsigned char>('a' + w));
      for (int r = 0; r < ROUNDS && errors[static_cast<size_t>(w)].empty(); ++r) {
        std::string error;
        if (!tdtools::write_file(target, bytes, error)) errors[static_cast<size_t>(w)] = error;
      }
    });
  for (std::thread& t : threads) t.join();
  for (const std::string& e : errors) EXPECT_EQ(e, "");
  std::ifstream in(target, std::ios::binary);
  const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(got.size(), 64u * 1024u);
  EXPECT_EQ(got.find_first_not_of(got[0]), std::string::npos) << "the file mixes two writers' bytes";
  size_t left = 0;
  for (const auto& entry : fs::directory_iterator(dir / "Sounds")) left += entry.path().filename() != "DoorLock.wav";
  EXPECT_EQ(left, 0u) << "temporaries left behind";
  fs::remove_all(dir);
}

}  // namespace
