// A measuring tool, not a test: plays a level-1 fight with the test autopilot at real speed through
// the real sound device, so that SDL's disk audio driver can record what a player would hear:
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=fight.raw fight_recording DATA_DIR SAVE_DIR MODE [SECONDS]
// MODE: "all" (the mix), "music" or "effects" (the other part muted), or "ten" (the ten loudest
// cues started in one frame over the music). The file holds 32-bit float stereo at 44100 Hz;
// scripts/measure-mix.sh measures it with ffmpeg's ebur128 filter.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "platform/sdl_platform.hpp"
#include "support/level_autopilot.hpp"
#include "tools/lib/wav_file.hpp"

namespace {

constexpr double MUTED_DB = -80.0;
constexpr uint64_t SEED = 7;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fight_recording DATA_DIR SAVE_DIR all|music|effects|ten [SECONDS]\n");
    return 2;
  }
  const std::string data_dir = argv[1], save_dir = argv[2], mode = argv[3];
  const double seconds = argc > 4 ? std::atof(argv[4]) : 60.0;
  if (mode != "all" && mode != "music" && mode != "effects" && mode != "ten") {
    std::fprintf(stderr, "fight_recording: unknown mode '%s'\n", mode.c_str());
    return 2;
  }

  td::SdlPlatform platform;
  td::SceneTree tree;
  tree.textures.data_dir = data_dir;
  tree.rng.fixed_seed = SEED;
  tree.console.echo = false;
  tree.audio = platform.open_audio(data_dir, tree.console);
  if (!tree.audio) {
    std::fprintf(stderr, "fight_recording: no sound device (set SDL_AUDIODRIVER=disk)\n");
    return 1;
  }
  trapdoor::GameOptions options;
  options.level = 1;
  options.data_dir = save_dir;
  options.asset_dir = data_dir;
  trapdoor::start_game(tree, options);

  game::AudioManager* audio = game::globals(tree).audio_manager;
  int index = 0;
  for (auto& child : audio->get_children()) {
    auto* p = dynamic_cast<td::AudioStreamPlayer*>(child.get());
    const bool music = index++ < game::AudioManager::MUSIC_TRACK_COUNT;
    const bool mute = music ? mode == "effects" : mode == "music" || mode == "ten";
    if (p && mute) p->set_volume_db(MUTED_DB);
  }
  if (mode == "ten") {
    // The ten effects that reach the mix loudest: the peak of each rendered file at its level.
    const game::AudioSoundEntry* table = game::AudioManager::sound_table();
    std::vector<std::pair<double, const game::AudioSoundEntry*>> by_peak;
    for (int i = game::AudioManager::MUSIC_TRACK_COUNT; i < game::AudioManager::sound_table_size(); ++i) {
      std::ifstream in(data_dir + "/" + std::string(table[i].stream), std::ios::binary);
      std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::vector<float> samples;
      int rate = 0;
      double peak = 0;
      if (tdtools::decode_wav(bytes, samples, rate))
        for (float v : samples) peak = std::max(peak, static_cast<double>(std::fabs(v)));
      by_peak.emplace_back(peak * std::pow(10.0, table[i].volume_db / 20.0), &table[i]);
    }
    std::stable_sort(by_peak.begin(), by_peak.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<const game::AudioSoundEntry*> cues;
    for (size_t i = 0; i < by_peak.size() && i < 10; ++i) cues.push_back(by_peak[i].second);
    for (const auto* e : cues)
      if (auto* p = audio->sound_player(e->name)) {
        p->volume_db = e->volume_db;
        p->play();
      }
  } else {
    tree.root()->make_child<game::autopilot::LevelAutopilot>();
  }

  // Real time, so the sound device (which the disk driver paces by the clock) hears each cue when
  // the game plays it.
  const auto start = std::chrono::steady_clock::now();
  const auto frames = static_cast<int>(seconds * 60.0);
  for (int f = 0; f < frames && !tree.quit_requested; ++f) {
    tree.frame(td::SceneTree::PHYSICS_DT);
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int64_t>((f + 1) * 1e6 / 60.0)));
  }
  return 0;
}
