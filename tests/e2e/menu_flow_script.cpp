// Writes input scripts that play the real program through its screens by keys alone, for the
// end-to-end run of the menus. Each run is played here first, in-process, from the same start the
// program makes, so the script fits the game as it is built and the program plays it the same way.
//
//   menu_flow_script first SEED > first.script
//     From the main menu (test mode, fresh data): New Game, browse to Epsilon_201-B, Play, take a
//     power-up by the test key, then the autopilot plays on until level 2 begins (the run is saved).
//   menu_flow_script win SEED > win.script
//     A run of Coinlike started on level 12 (test mode): its special, free in test mode, brings
//     coins, test mode's offer is taken thirty-two times (hearts and damage first), the autopilot
//     wins the level, the tally counts the coins into the bank and returns to
//     the main menu; there New Game, Upgrade (RD-001_Alpha, 5 coins) and Play.
// Exit 1 (and why on stderr) when the run does not get there.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"
#include "support/level_autopilot.hpp"

namespace {

using game::autopilot::KeyPress;
constexpr uint64_t FRAME_BUDGET = 60 * 60 * 8;
constexpr int WIN_OFFERS = 32;

struct Recorder {
  td::SceneTree& tree;
  std::vector<KeyPress> keys;
  void step() { tree.frame(td::SceneTree::PHYSICS_DT); }
  // A key pressed for one frame on the coming frame, then released; a few frames pass after it.
  void tap(const char* action, uint64_t settle = 3) {
    keys.push_back({tree.frame_count + 1, action, true});
    tree.input.action_press(action);
    step();
    keys.push_back({tree.frame_count + 1, action, false});
    tree.input.action_release(action);
    for (uint64_t i = 0; i < settle; ++i) step();
  }
  template <class Done>
  bool run_until(Done done, uint64_t budget = FRAME_BUDGET) {
    for (uint64_t i = 0; i < budget && !done(); ++i) step();
    return done();
  }
  bool has(const char* name) const { return tree.find_node(name) != nullptr; }
};

void print(const std::vector<KeyPress>& keys) {
  for (const KeyPress& k : keys)
    std::printf("%llu %s %s\n", static_cast<unsigned long long>(k.frame), k.pressed ? "press" : "release",
                k.action.c_str());
}

int fail(const char* why) {
  std::fprintf(stderr, "menu_flow_script: %s\n", why);
  return 1;
}

// The autopilot's presses up to now, and a release for every key it still holds, so the screens
// after the run see no key held over from it.
void take_over_from(game::autopilot::LevelAutopilot* pilot, Recorder& r) {
  std::vector<std::string> held;
  for (const KeyPress& k : pilot->key_presses) {
    r.keys.push_back(k);
    std::erase(held, k.action);
    if (k.pressed) held.push_back(k.action);
  }
  pilot->queue_free();
  for (const std::string& a : held) {
    r.keys.push_back({r.tree.frame_count + 1, a, false});
    r.tree.input.action_release(a);
  }
  r.step();
}

// Taking pickups brings coins, but on level 12 the pilot can wander after one it never reaches.
game::autopilot::LevelAutopilot* start_pilot(td::SceneTree& tree, bool collect_pickups) {
  game::autopilot::Settings keys;
  keys.keys_only = true;
  keys.make_player_hard_to_kill = false;
  keys.collect_pickups = collect_pickups;
  return tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
}

int first(td::SceneTree& tree, Recorder& r) {
  game::MapGenerator& map = *game::globals(tree).map_generator;
  if (!r.run_until([&] { return r.has("MainMenu"); }, 10)) return fail("no main menu");
  r.tap("attack");  // New Game, nothing saved: straight to the selection
  if (!r.has("CharacterSelectionScreen")) return fail("New Game opened no selection");
  r.tap("ui_up");     // PreviousCharacter
  r.tap("ui_right");  // NextCharacter
  r.tap("attack", 30);  // Epsilon_201-B, and the slide ends
  r.tap("ui_down");   // UpgradeButton
  r.tap("ui_down");   // PlayButton
  r.tap("attack", 40);
  if (!map.player.get() || map.player->character_name != "Epsilon_201-B") return fail("Play started no run of Epsilon_201-B");
  r.tap("ui_focus_next", 60);  // test mode's offer
  r.tap("ui_right");
  r.tap("attack", 60);
  if (map.player->collected_power_ups.empty()) return fail("the keys took no power-up");
  auto* pilot = start_pilot(tree, true);
  if (!r.run_until([&] { return map.current_level >= 2 || !map.player.get() || map.player->is_dead; }))
    return fail("the autopilot did not reach level 2");
  if (map.current_level < 2) return fail("the player died on level 1");
  take_over_from(pilot, r);
  std::printf("# seed from the command line; menus, then level 1; level 2 begins on frame %llu\n",
              static_cast<unsigned long long>(tree.frame_count - 1));
  print(r.keys);
  return 0;
}

int win(td::SceneTree& tree, Recorder& r) {
  game::Globals g = game::globals(tree);
  game::MapGenerator& map = *g.map_generator;
  for (int i = 0; i < 10; ++i) r.step();
  for (int i = 0; i < 3; ++i) r.tap("special", 20);  // free in test mode: four coins each
  // Level 12's own enemies and its two-part boss are more than a three-heart pilot survives: test
  // mode's offer (Tab) is taken many times first, hearts and damage before all.
  for (int round = 0; round < WIN_OFFERS; ++round) {
    r.tap("ui_focus_next", 45);  // past the choice's guard
    auto* menu = map.player.get() ? map.player->get_node_as<game::PowerUpMenu>("PowerUpMenu") : nullptr;
    if (!menu || !menu->is_showing) return fail("test mode's offer did not open");
    size_t slot = 0;
    bool found = false;
    for (const char* want : {"adenine", "steroids", "anxiety"}) {
      for (size_t k = 0; k < menu->showing_power_ups.size() && !found; ++k)
        if (menu->showing_power_ups[k] == want) {
          slot = k;
          found = true;
        }
    }
    // From no selection, left frames the first panel and each further left the one before it.
    const int lefts[] = {1, 3, 2};
    for (int i = 0; i < lefts[slot]; ++i) r.tap("ui_left");
    r.tap("attack", 40);
    if (menu->is_showing) return fail("the offer was not taken");
  }
  auto* pilot = start_pilot(tree, false);
  const bool won = r.run_until([&] {
    const game::PlayerCharacter* p = map.player.get();
    return r.has("CoinEarnerScene") || !p || p->is_dead;
  });
  if (!won) {
    const game::PlayerCharacter* p = map.player.get();
    std::fprintf(stderr, "menu_flow_script: on frame %llu: %zu enemies left, health %d, key %d\n",
                 static_cast<unsigned long long>(tree.frame_count), map.enemy_references.size(), p ? p->current_health : -1,
                 p ? int(p->has_key) : -1);
    return fail("the autopilot did not win level 12");
  }
  if (!r.has("CoinEarnerScene")) return fail("the player died on level 12");
  const uint64_t tally_at = tree.frame_count;
  take_over_from(pilot, r);
  const int bank = static_cast<int>(g.game_saver->read_int("persistent", "coin_amount", 0));
  if (bank < 5) return fail("fewer than 5 coins banked");
  if (!r.run_until([&] { return r.has("MainMenu"); }, 60 * 30)) {
    std::fprintf(stderr, "tally %d world %d paused %d\n", r.has("CoinEarnerScene"), r.has("GameWorld"), tree.paused);
    if (auto* t = dynamic_cast<game::CoinEarnerScene*>(tree.find_node("CoinEarnerScene")))
      std::fprintf(stderr, "to_add %d started %d wait %d\n", t->to_add, t->has_started_adding, t->is_running_timer_to_change_scene);
    return fail("the tally did not return to the menu");
  }
  const uint64_t menu_at = tree.frame_count;
  r.step();
  r.tap("attack");    // New Game: the victory left no run to continue
  r.tap("ui_down");   // PlayButton
  r.tap("ui_up");     // UpgradeButton
  r.tap("attack");    // RD-001_Alpha to rank 2
  r.tap("ui_down");   // PlayButton
  r.tap("attack", 30);
  if (g.game_saver->character_rank("RD-001_Alpha") != 2) return fail("no upgrade was bought");
  if (!map.player.get() || map.player->max_health != 6) return fail("the second run is not a rank-2 RD-001_Alpha");
  std::printf("# seed from the command line; Coinlike wins level 12 with %d coins, then the menus; done on frame %llu\n",
              bank, static_cast<unsigned long long>(tree.frame_count));
  std::printf("# the tally opens on frame %llu, the main menu on frame %llu\n", static_cast<unsigned long long>(tally_at),
              static_cast<unsigned long long>(menu_at));
  print(r.keys);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "first" && std::string(argv[1]) != "win")) {
    std::fprintf(stderr, "usage: menu_flow_script first|win SEED\n");
    return 2;
  }
  const bool winning = std::string(argv[1]) == "win";
  const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.fixed_seed = seed;
  trapdoor::GameOptions options;
  options.seed = seed;
  options.test_mode = true;
  if (winning) {
    options.level = 12;
    options.character = "Coinlike";
  }
  trapdoor::start_game(tree, options);
  Recorder r{tree, {}};
  return winning ? win(tree, r) : first(tree, r);
}
