// The core assets the program checks at start are the files the game loads, and the build's data
// folder holds each of them in a usable form; a folder without one is refused naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/asset_check.hpp"
#include "game/core_assets.hpp"
#include "game/globals/audio_manager.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

bool listed(const std::vector<std::string>& paths, std::string_view p) {
  return std::find(paths.begin(), paths.end(), p) != paths.end();
}

TEST(CoreAssets, AreTheFilesTheGameLoadsAndTheBuildHasThemAll) {
  const std::vector<std::string> paths = game::core_asset_paths();
  const game::AudioSoundEntry* sounds = game::AudioManager::sound_table();
  for (int i = 0; i < game::AudioManager::sound_table_size(); ++i) EXPECT_TRUE(listed(paths, sounds[i].stream));
  game::test::Harness h;
  for (const std::string& sheet :
       {h.map().dungeon_tileset, h.map().laboratory_tileset, h.map().haunted_woods_tileset})
    EXPECT_TRUE(listed(paths, sheet)) << sheet;
  for (const std::string& p : paths) EXPECT_EQ(td::asset_problem(TRAPDOOR_DATA_DIR, p), "") << p;
}

TEST(CoreAssets, AFolderMissingOneOrHoldingABadOneNamesTheFile) {
  const fs::path dir = fs::temp_directory_path() / ("td_core_assets_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sounds");
  fs::create_directories(dir / "Sprites");
  std::ofstream(dir / "Sounds/Text.wav") << "not a sound";
  std::ofstream(dir / "Sprites/Text.png") << "not a picture";
  fs::create_directories(dir / "Sounds/Folder.wav");
  const struct {
    const char* path;
    const char* problem;
  } cases[] = {
      {"Sounds/Gone.wav", "Sounds/Gone.wav is missing"},
      {"Sounds/Text.wav", "Sounds/Text.wav is not a WAV sound"},
      {"Sprites/Text.png", "Sprites/Text.png is not a PNG picture"},
      {"Sounds/Folder.wav", "Sounds/Folder.wav is not a file"},
  };
  for (const auto& c : cases) EXPECT_EQ(td::asset_problem(dir.string(), c.path), c.problem);
  fs::remove_all(dir);
}

}  // namespace
