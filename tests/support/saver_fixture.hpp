#pragma once
// A game whose saver reads and writes a real save file in a folder of the test's own, and a player
// to run the run operations on.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/config_file.hpp"
#include "game/globals/game_saver.hpp"
#include "support/player_fixture.hpp"

namespace game::test {

class SaverTest : public PlayerTest {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("trapdoor_saver_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }

  GameSaver& saver() const { return *h.g().game_saver; }
  std::string save_path() const { return (dir / "save-file.cfg").string(); }
  // The saver reads the file as the program does at start.
  GameSaver& open() {
    saver().read_save_file(dir.string());
    return saver();
  }

  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void write(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
  }
  std::string file() const { return read(save_path()); }
  // The file as another reader of the format sees it.
  td::ConfigFile stored() const {
    td::ConfigFile cfg;
    cfg.load(save_path());
    return cfg;
  }
  // Entries of the test's folder other than the save file itself and the folder's lock.
  std::vector<std::string> other_files() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename() != "save-file.cfg" && e.path().filename() != "trapdoor.lock")
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir;
};

}  // namespace game::test
