#pragma once
// A generated level for level-flow tests: the global objects, a game world with its real player
// and trap door, the level's own population, and helpers to kill enemies and find what dropped.
// A stand-in boss template (an Enemy above the boss threshold) can be registered for boss levels.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio_backend.hpp"

#include "game/enemies/bosses/boss.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/slime.hpp"
#include "game/enemies/small_slime.hpp"
#include "game/items/key_pickup.hpp"
#include "game/items/trap_door.hpp"
#include "game/level_population.hpp"
#include "game/player/player_character.hpp"
#include "support/harness.hpp"

namespace game::test {

// A boss with one state in which it stands still. It wakes on its first update (seen or not), so
// a level test can kill it at once; its intro then pauses the game for a while.
class StandInBoss : public Boss {
 public:
  StandInBoss() : Boss("StandInBoss") {
    boss_name = "Stand-in Boss";
    max_health = 200;
    timer_to_become_active = 0.0;
    current_state = "stand";
  }
  void stand(double /*dt*/) {}

 protected:
  bool call_state(std::string_view state, double dt) override {
    static constexpr BossState<StandInBoss> STATES[] = {{"stand", &StandInBoss::stand}};
    return run_state(STATES, *this, state, dt);
  }
};

class LevelTest : public ::testing::Test {
 public:
  Harness h;
  GameWorld* world = nullptr;

  MapGenerator& map() { return h.map(); }
  PlayerCharacter* player() { return map().player.get(); }
  TrapDoor* door() { return dynamic_cast<TrapDoor*>(map().trap_door.get()); }

  void register_stand_in_bosses() {
    for (const char* kind : {"FailedExperiment", "DisembodiedSoul", "AgentInSuit", "HeadScientist", "RevivedFossil"})
      h.tree.scenes.add(std::string("Scenes/Bosses/") + kind, [] { return std::make_unique<StandInBoss>(); });
  }

  // Generates `level` in a fresh world and lets the placed enemies enter the tree.
  void start(int level) {
    world = &h.start_level(level);
    h.step();
    if (PlayerCharacter* p = player()) p->make_invulnerable_for(1e6);  // the tests are about the level, not survival
  }

  std::vector<Enemy*> living_enemies() {
    std::vector<Enemy*> out;
    for (auto& r : map().enemy_references)
      if (auto* e = dynamic_cast<Enemy*>(r.get()); e && !e->has_died) out.push_back(e);
    return out;
  }
  // An ordinary enemy that dies by the ordinary death (a slime splits instead of counting).
  Enemy* first_ordinary_enemy() {
    for (Enemy* e : living_enemies())
      if (!dynamic_cast<StandInBoss*>(e) && !dynamic_cast<Slime*>(e) && !dynamic_cast<SmallSlime*>(e)) return e;
    return nullptr;
  }
  // Kills one enemy by a hit that takes all its health, and runs the frame of its death (after a
  // boss intro's pause, if one holds the game still).
  void kill(Enemy* e) {
    ASSERT_NE(e, nullptr);
    td::Ref<Enemy> victim(e);
    e->current_health = 0;
    h.step();
    for (int f = 0; f < 600 && victim.get() && !victim->has_died; ++f) h.step();
  }
  size_t keys_lying() {
    size_t n = 0;
    for (auto& r : map().pickup_references)
      if (dynamic_cast<KeyPickup*>(r.get())) ++n;
    return n;
  }
  // Removes every enemy of the level without a death (no drops, no counts).
  void clear_enemies_quietly() {
    for (auto& r : map().enemy_references)
      if (td::Node* n = r.get()) n->queue_free();
    h.step();
  }
  size_t cue_count(std::string_view cue) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
    if (!rec) return 0;
    const std::string stream = "Sounds/" + std::string(cue) + ".wav";
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
  // Puts the player on a spot and lets the overlap reports of one tick arrive.
  void put_player(td::Vec2 at) {
    player()->set_global_position(at);
    h.step();
  }
  size_t printed_with_prefix(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& t : h.tree.console.texts())
      if (t.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

}  // namespace game::test
