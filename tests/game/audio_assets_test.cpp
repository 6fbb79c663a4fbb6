// The sound table and the sound sources agree: every player has a source under assets/sound, every
// source is played by someone, and the lengths the table gives are those of the rendered files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/globals/audio_manager.hpp"

namespace {

namespace fs = std::filesystem;
using game::AudioManager;

// "Sounds/CoinPickup.wav" -> assets/sound/sfx/CoinPickup.sfx, "Music/X.wav" -> assets/sound/music/X.mus
fs::path source_of(std::string_view stream) {
  fs::path p(stream);
  fs::path dir = fs::path(TRAPDOOR_SOURCE_DIR) / "assets" / "sound";
  if (p.parent_path() == "Music") return dir / "music" / (p.stem().string() + ".mus");
  return dir / "sfx" / (p.stem().string() + ".sfx");
}

// Seconds of audio in a PCM WAV file, or a negative value when it cannot be read.
double wav_seconds(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return -1;
  uint32_t rate = 0, bytes_per_frame = 0;
  for (;;) {
    char id[4];
    unsigned char size_le[4];
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(size_le), 4)) return -1;
    uint32_t size = size_le[0] | size_le[1] << 8 | size_le[2] << 16 | static_cast<uint32_t>(size_le[3]) << 24;
    std::string tag(id, 4);
    if (tag == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      rate = fmt[4] | fmt[5] << 8 | fmt[6] << 16 | static_cast<uint32_t>(fmt[7]) << 24;
      bytes_per_frame = fmt[12] | fmt[13] << 8;
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (tag == "data") {
      if (rate == 0 || bytes_per_frame == 0) return -1;
      return static_cast<double>(size / bytes_per_frame) / rate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

// Sounds that belong to single objects (a bomb's fuse, a flamethrower) are their own players, not
// the manager's: such a source counts as played when game code names its stream.
std::string all_game_code() {
  std::string text;
  for (auto& entry : fs::recursive_directory_iterator(fs::path(TRAPDOOR_SOURCE_DIR) / "src" / "game")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
}

TEST(AudioAssets, EveryPlayerHasASourceAndEverySourceAPlayer) {
  const std::string code = all_game_code();
  std::set<fs::path> wanted;
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) {
    fs::path src = source_of(AudioManager::sound_table()[i].stream);
    EXPECT_TRUE(fs::exists(src)) << src;
    EXPECT_TRUE(wanted.insert(src).second) << "two players share " << src;
  }
  for (const char* dir : {"sfx", "music"}) {
    for (auto& entry : fs::directory_iterator(fs::path(TRAPDOOR_SOURCE_DIR) / "assets" / "sound" / dir)) {
      std::string stem = entry.path().stem().string();
      std::string stream = std::string(dir == std::string_view("sfx") ? "Sounds/" : "Music/") + stem + ".wav";
      bool object_owned = code.find('"' + stream + '"') != std::string::npos;
      EXPECT_TRUE(wanted.count(entry.path()) || object_owned) << entry.path() << " is played by nobody";
    }
  }
}

TEST(AudioAssets, TableLengthsMatchTheRenderedFiles) {
  int checked = 0;
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) {
    const game::AudioSoundEntry& e = AudioManager::sound_table()[i];
    fs::path wav = fs::path(TRAPDOOR_DATA_DIR) / e.stream;
    if (!fs::exists(wav)) continue;
    double seconds = wav_seconds(wav);
    ASSERT_GT(seconds, 0.0) << wav;
    // The table rounds up to the millisecond.
    EXPECT_GE(e.length + 1e-9, seconds) << e.name;
    EXPECT_LT(e.length - seconds, 0.001) << e.name;
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "sounds not rendered into " << TRAPDOOR_DATA_DIR;
  EXPECT_EQ(checked, AudioManager::sound_table_size()) << "some sounds are not rendered";
}

TEST(AudioAssets, MusicLoopsLastHalfAMinuteToAMinute) {
  for (int i = 0; i < AudioManager::MUSIC_TRACK_COUNT; ++i) {
    const game::AudioSoundEntry& e = AudioManager::sound_table()[i];
    EXPECT_GE(e.length, 30.0) << e.name;
    EXPECT_LE(e.length, 60.0) << e.name;
  }
}

}  // namespace
