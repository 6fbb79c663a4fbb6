#include "app/replay_session.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

#include "game/globals/game_saver.hpp"
#include "game/globals/player_settings.hpp"

namespace trapdoor {

namespace {
// The files the game reads from the data folder at start, which a replay carries.
constexpr std::string_view STARTING_FILES[] = {game::GameSaver::SAVE_FILE_NAME, game::PlayerSettings::SETTINGS_FILE_NAME};
// A starting file larger than this is none the game would read whole; the replay notes it absent.
constexpr uintmax_t MAX_STARTING_FILE = uintmax_t{4} << 20;
}  // namespace

uint64_t draw_entropy() {
  std::random_device device;
  const uint64_t high = device(), low = device();
  const auto clock = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return (high << 32) ^ low ^ clock;
}

Replay session_header(const GameOptions& o) {
  namespace fs = std::filesystem;
  Replay r;
  r.seed = o.seed;
  r.entropy = o.entropy.value_or(0);
  r.touch = o.touch;
  r.test_mode = o.test_mode;
  r.master_mode = o.master_mode;
  r.continue_saved_run = o.continue_saved_run;
  r.level = o.level;
  r.character = o.character;
  for (std::string_view name : STARTING_FILES) {
    ReplayFile f;
    f.name = std::string(name);
    const fs::path p = fs::path(o.data_dir) / name;
    std::error_code ec;
    if (fs::is_regular_file(p, ec) && fs::file_size(p, ec) <= MAX_STARTING_FILE && !ec) {
      std::ifstream in(p, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (in || in.eof()) f.text = std::move(text);
    }
    r.files.push_back(std::move(f));
  }
  return r;
}

}  // namespace trapdoor
