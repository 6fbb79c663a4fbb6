// Writes an input script in which a run, by keys alone, kills enemies, takes a coin and a heart,
// opens a chest and picks a power-up with left/right and attack, for an end-to-end run of the real
// program in test mode. The run is played here first, in-process, by the test autopilot, so the
// script fits the game as built today; the program, given the same seed and character, plays the
// same run and must print the same statistics line when the power-up is granted.
//
//   pickup_script SEED CHARACTER > run.script
// The script's comments give the frame of the choice and the statistics lines before and after it.
// Exit 1 (and why on stderr) if the autopilot does not manage all of it in time.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio_backend.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"
#include "support/level_autopilot.hpp"
#include "support/script_writer.hpp"

namespace {

size_t cues(const td::SceneTree& tree, const std::string& sound) {
  auto* rec = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get());
  if (!rec) return 0;
  size_t n = 0;
  for (const auto& p : rec->history)
    if (p.stream == "Sounds/" + sound + ".wav") ++n;
  return n;
}

std::string first_statistics_line(const td::SceneTree& tree) {
  for (const std::string& t : tree.console.texts())
    if (t.rfind("estatísticas: ", 0) == 0) return t;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pickup_script SEED CHARACTER\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  td::SceneTree tree;
  trapdoor::GameOptions options;
  options.seed = seed;
  options.level = 1;
  options.character = argv[2];
  options.test_mode = true;
  game::autopilot::start_quiet_game(tree, options);
  game::autopilot::Settings keys = game::autopilot::keys_only_settings();
  keys.collect_pickups = true;
  keys.choose_power_ups = true;
  // Power-ups whose effect the statistics line shows.
  keys.preferred_power_ups = {"steroids", "adenine", "anxiety", "motor_skills", "multishot", "embryo", "split_shot"};
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
  game::MapGenerator& map = *game::globals(tree).map_generator;

  constexpr uint64_t FRAME_BUDGET = 60 * 60 * 6;
  uint64_t chosen_on = 0;
  std::string before;
  // The frame with the most pickups on screen, for a picture of them.
  size_t most_on_screen = 0;
  uint64_t most_on_frame = 0;
  while (tree.frame_count < FRAME_BUDGET) {
    const game::PlayerCharacter* p = map.player.get();
    if (!p || p->is_dead) break;
    const bool ready = cues(tree, "EnemyDeath") >= 1 && cues(tree, "CoinPickup") >= 1 && cues(tree, "RecoverHeart") >= 1;
    const size_t had = p->collected_power_ups.size();
    if (had == 0) {
      // The figures the choice will change, as the program prints them when it grants.
      before = game::PowerUpMenu::statistics_line(*p);
    }
    tree.frame(td::SceneTree::PHYSICS_DT);
    if (const game::PlayerCharacter* q = map.player.get()) {
      size_t n = 0;
      for (const auto& r : map.pickup_references)
        if (auto* item = dynamic_cast<const td::Node2D*>(r.get())) {
          const td::Vec2 d = item->global_position() - q->global_position();
          n += std::abs(d.x) < 300.0 && std::abs(d.y) < 160.0;
        }
      if (n > most_on_screen) {
        most_on_screen = n;
        most_on_frame = tree.frame_count;
      }
    }
    if (had == 0 && map.player.get() && !map.player->collected_power_ups.empty()) chosen_on = tree.frame_count;
    if (chosen_on && ready) break;
  }
  const game::PlayerCharacter* p = map.player.get();
  const bool chest = cues(tree, "OpenChest") >= 1;
  if (!p || p->is_dead || !chosen_on || !chest || cues(tree, "CoinPickup") < 1 || cues(tree, "RecoverHeart") < 1) {
    std::fprintf(stderr,
                 "pickup_script: not all done by frame %llu (alive %d, kills %zu, coins %zu, hearts %zu, chests %zu, "
                 "power-ups %zu)\n",
                 static_cast<unsigned long long>(tree.frame_count), p && !p->is_dead, cues(tree, "EnemyDeath"),
                 cues(tree, "CoinPickup"), cues(tree, "RecoverHeart"), cues(tree, "OpenChest"),
                 p ? p->collected_power_ups.size() : 0u);
    return 1;
  }
  std::printf("# seed %llu, %s: kills %zu, coins taken %zu, hearts taken %zu, chests opened %zu\n",
              static_cast<unsigned long long>(seed), argv[2], cues(tree, "EnemyDeath"), cues(tree, "CoinPickup"),
              cues(tree, "RecoverHeart"), cues(tree, "OpenChest"));
  std::printf("# chosen by keys on frame %llu: %s\n", static_cast<unsigned long long>(chosen_on),
              p->collected_power_ups.front().c_str());
  std::printf("# all done on frame %llu\n", static_cast<unsigned long long>(tree.frame_count));
  std::printf("# most pickups on screen: %zu on frame %llu\n", most_on_screen,
              static_cast<unsigned long long>(most_on_frame));
  std::printf("# before: %s\n", before.c_str());
  std::printf("# expect: %s\n", first_statistics_line(tree).c_str());
  game::autopilot::print_key_presses(pilot->key_presses, tree.frame_count);
  return 0;
}
