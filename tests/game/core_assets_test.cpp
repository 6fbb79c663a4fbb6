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

// The build's own files, damaged as a disk or a copy damages them, a FIFO or a device in their
// place, or grown past the cap: each refused by name, and never opened when not a regular file
// (a FIFO with no writer would block the check for ever).
TEST(CoreAssets, ADamagedOrOddFileInTheirPlaceIsNamedWithWhatIsWrong) {
  const fs::path dir = fs::temp_directory_path() / ("td_core_damage_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Sounds");
  fs::create_directories(dir / "Sprites/Tiles");
  auto bytes_of = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  auto put = [&](const std::string& rel, const std::string& b) { std::ofstream(dir / rel, std::ios::binary) << b; };
  const std::string sheet = bytes_of(fs::path(TRAPDOOR_DATA_DIR) / "Sprites/Tiles/LabCatacombs.png");
  const std::string sound = bytes_of(fs::path(TRAPDOOR_DATA_DIR) / "Sounds/CoinPickup.wav");
  ASSERT_GT(sheet.size(), 1000u);
  ASSERT_GT(sound.size(), 1000u);
  put("Sprites/Tiles/Whole.png", sheet);
  put("Sprites/Tiles/Half.png", sheet.substr(0, sheet.size() / 2));
  std::string flipped = sheet;
  flipped[sheet.size() / 2] = static_cast<char>(flipped[sheet.size() / 2] ^ 0x20);
  put("Sprites/Tiles/Flipped.png", flipped);
  put("Sprites/Tiles/NoEnd.png", sheet.substr(0, sheet.size() - 12));
  put("Sounds/Whole.wav", sound);
  put("Sounds/HeaderOnly.wav", sound.substr(0, 44));
  put("Sounds/Cut.wav", sound.substr(0, sound.size() / 2));
  put("Sounds/RiffOnly.wav", sound.substr(0, 12));
  std::string no_format = sound;
  no_format.replace(20, 2, "\x09\x00", 2);  // format 9: nothing the mixer plays
  put("Sounds/OddFormat.wav", no_format);
  // A sound of 17 MB, its bytes never written (a sparse file): refused by its size alone.
  put("Sounds/Huge.wav", sound);
  fs::resize_file(dir / "Sounds/Huge.wav", (uintmax_t{17} << 20));
  ASSERT_EQ(::mkfifo((dir / "Sounds/Fifo.wav").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "Sprites/Tiles/Fifo.png").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "Sounds/Device.wav");
  fs::create_directories(dir / "Sprites/Tiles/Folder.png");
  const struct {
    const char* path;
    const char* problem;
  } cases[] = {
      {"Sprites/Tiles/Whole.png", ""},
      {"Sprites/Tiles/Half.png", "Sprites/Tiles/Half.png is damaged: cut short"},
      {"Sprites/Tiles/Flipped.png", "Sprites/Tiles/Flipped.png is damaged: its IDAT chunk fails its checksum"},
      {"Sprites/Tiles/NoEnd.png", "Sprites/Tiles/NoEnd.png is damaged: cut short"},
      {"Sprites/Tiles/Fifo.png", "Sprites/Tiles/Fifo.png is not a file"},
      {"Sprites/Tiles/Folder.png", "Sprites/Tiles/Folder.png is not a file"},
      {"Sounds/Whole.wav", ""},
      {"Sounds/HeaderOnly.wav", "Sounds/HeaderOnly.wav is damaged: cut short"},
      {"Sounds/Cut.wav", "Sounds/Cut.wav is damaged: cut short"},
      {"Sounds/RiffOnly.wav", "Sounds/RiffOnly.wav is damaged: it has no sound format"},
      {"Sounds/OddFormat.wav", "Sounds/OddFormat.wav is damaged: a sound format the game cannot play"},
      {"Sounds/Huge.wav", "Sounds/Huge.wav is 17 MB, more than the largest sound the game takes (16 MB)"},
      {"Sounds/Fifo.wav", "Sounds/Fifo.wav is not a file"},
      {"Sounds/Device.wav", "Sounds/Device.wav is not a file"},
  };
  for (const auto& c : cases) EXPECT_EQ(td::asset_problem(dir.string(), c.path), c.problem);
  fs::remove_all(dir);
}

}  // namespace
