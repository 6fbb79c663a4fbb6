// Writes an input script in which a run started on a boss level, by keys alone, meets a given
// boss and fights it for a while, for end-to-end runs and pictures of the real program. The run is
// played here first, in-process, by the test autopilot with nothing to keep the player alive, so
// the program, given the same options, plays exactly the same frames.
//
//   boss_fight_script SEED LEVEL CHARACTER "BOSS NAME" SECONDS [OFFERS] > fight.script
// The run is in test mode; with OFFERS, the test key's power-up offers are taken first (the pilot
// answers each, preferring damage and hearts), so that it lasts into a long fight. The script's
// last comment gives the frame on which BOSS NAME has been awake for SECONDS. Exit 1 (and why on
// stderr) if the player dies, or the boss never wakes, before then.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "support/level_autopilot.hpp"
#include "support/script_writer.hpp"

namespace {

using game::autopilot::KeyPress;

const game::Boss* awake_boss(const game::MapGenerator& map, const std::string& name) {
  for (const auto& r : map.enemy_references)
    if (const auto* b = dynamic_cast<const game::Boss*>(r.get()); b && b->is_active && b->boss_name == name) return b;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: boss_fight_script SEED LEVEL CHARACTER \"BOSS NAME\" SECONDS [OFFERS]\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const std::string boss_name = argv[4];
  const double seconds = std::atof(argv[5]);
  const int offers = argc == 7 ? std::atoi(argv[6]) : 0;
  td::SceneTree tree;
  trapdoor::GameOptions options;
  options.seed = seed;
  options.level = std::atoi(argv[2]);
  options.character = argv[3];
  options.test_mode = true;
  game::autopilot::start_quiet_game(tree, options);
  game::MapGenerator& map = *game::globals(tree).map_generator;

  game::autopilot::Settings keys = game::autopilot::keys_only_settings();
  keys.choose_power_ups = true;
  // Damage and hearts first; never the bombs or the split shot, whose blasts and bursts would hide
  // the fight, unless an offer holds nothing else.
  keys.preferred_power_ups = {"steroids",   "adenine",     "anxiety",      "embryo",    "extreme_focus",
                              "multishot",  "motor_skills", "large_lungs", "heart_eater", "lock_picker",
                              "prosperity", "money_printer", "pro_dealer", "economic_growth", "self_love"};
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
  std::vector<KeyPress> taps;
  auto step = [&tree] { tree.frame(td::SceneTree::PHYSICS_DT); };
  for (int i = 0; i < offers; ++i) {
    taps.push_back({tree.frame_count + 1, "ui_focus_next", true});
    tree.input.action_press("ui_focus_next");
    step();
    taps.push_back({tree.frame_count + 1, "ui_focus_next", false});
    tree.input.action_release("ui_focus_next");
    for (int f = 0; f < 90; ++f) step();
  }

  constexpr uint64_t FRAME_BUDGET = 60 * 60 * 6;
  const auto alive = [&map] { return map.player.get() && !map.player->is_dead; };
  uint64_t woke_at = 0;
  while (alive() && tree.frame_count < FRAME_BUDGET) {
    step();
    if (!woke_at && awake_boss(map, boss_name)) woke_at = tree.frame_count;
    if (woke_at && tree.frame_count >= woke_at + static_cast<uint64_t>(seconds * 60.0)) break;
  }
  if (!woke_at || !alive() || !awake_boss(map, boss_name)) {
    std::fprintf(stderr, "boss_fight_script: %s on frame %llu\n", !alive() ? "the player died" : "no such boss awake",
                 static_cast<unsigned long long>(tree.frame_count));
    return 1;
  }
  std::vector<KeyPress> all = taps;
  for (const KeyPress& k : pilot->key_presses)
    if (k.frame <= tree.frame_count) all.push_back(k);
  std::stable_sort(all.begin(), all.end(), [](const KeyPress& a, const KeyPress& b) { return a.frame < b.frame; });
  std::printf("# trapdoor --headless --test-mode --seed %llu --level %s --character %s; %d offers taken\n",
              static_cast<unsigned long long>(seed), argv[2], argv[3], offers);
  game::autopilot::print_key_presses(all, tree.frame_count);
  std::printf("# %s has been awake for %g s on frame %llu\n", boss_name.c_str(), seconds,
              static_cast<unsigned long long>(tree.frame_count));
  return 0;
}
