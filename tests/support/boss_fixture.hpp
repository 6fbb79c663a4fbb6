#pragma once
// A boss arena: the camera fixture's player and camera, and a small boss of the shared base whose
// only state counts its steps. It keeps one hazard, unlocks "FailedExperiment", and can hand over
// to a second part registered at "Scenes/Bosses/TestBossPart".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {

class TestBoss : public Boss {
 public:
  TestBoss() : Boss("TestBoss") {
    boss_name = "Test Boss";
    max_health = 300;
    current_state = "count_state";
    intro_sprite = "Sprites/Enemies/Agent.png";
    unlock_condition = "FailedExperiment";
    idle_clip = "Stand";
  }
  int steps = 0;
  td::Ref<td::Node> kept_hazard;

  void count_state(double /*dt*/) { ++steps; }
  // The base's protected hooks, opened for the tests.
  using Boss::free_kept_hazards;

 protected:
  bool call_state(std::string_view state, double dt) override {
    static constexpr BossState<TestBoss> STATES[] = {{"count_state", &TestBoss::count_state}};
    return run_state(STATES, *this, state, dt);
  }
  void free_kept_hazards() override {
    if (td::Node* n = kept_hazard.get()) n->queue_free();
  }
};

inline std::unique_ptr<TestBoss> make_test_boss(std::string boss_name = "Test Boss") {
  auto boss = std::make_unique<TestBoss>();
  boss->boss_name = std::move(boss_name);
  boss_scene_parts::add_boss_body(*boss, {"Sprites/Enemies/Agent.png", 6}, clip_frames::AGENT_CLIPS);
  boss_scene_parts::boss_children(*boss, 20.0, {});
  return boss;
}

class BossArena : public CameraTest {
 protected:
  static constexpr td::Vec2 FAR_AWAY{3000, 3000};  // off screen: the camera never touches its sight

  void SetUp() override {
    h.tree.scenes.add("Scenes/Bosses/TestBossPart", [] { return make_test_boss("Test Boss Part"); });
    spawn();
    h.step();
  }

  TestBoss* add_boss(td::Vec2 at = FAR_AWAY, Boss::UpdateRate rate = Boss::UpdateRate::EveryFrame) {
    std::unique_ptr<TestBoss> b = make_test_boss();
    b->position = at;
    b->update_rate = rate;
    TestBoss* raw = b.get();
    layer->add_child(std::move(b));
    h.map().enemy_references.emplace_back(raw);
    h.map().boss_intro_text = raw->boss_name;
    return raw;
  }

  // A boss from its real template, at `at`, listed as the level's boss.
  template <class B>
  B* spawn_boss(std::string_view path, td::Vec2 at) {
    std::unique_ptr<B> b = h.tree.scenes.instance_as<B>(path);
    EXPECT_NE(b, nullptr) << path;
    if (!b) return nullptr;
    b->position = at;
    B* raw = b.get();
    layer->add_child(std::move(b));
    h.map().enemy_references.emplace_back(raw);
    h.map().boss_intro_text = raw->boss_name;
    return raw;
  }
  // Awake at once, without its intro: for tests of what it does once the fight is on.
  static void wake(Boss& b) { b.is_active = true; }
  static std::string clip_of(const Boss& b) {
    const td::AnimationPlayer* ap = b.animation_player.get();
    return ap ? ap->current_animation() : std::string();
  }
  template <class T>
  std::vector<T*> all_of() const {
    std::vector<T*> out;
    for (const auto& c : layer->get_children())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
  }

  // Steps `frames` frames with the boss told it sees the player (or not) before each.
  void watch(TestBoss& boss, int frames, bool seen) {
    for (int i = 0; i < frames; ++i) {
      boss.is_seeing_player = seen;
      h.step();
    }
  }

  // Steps until the intro's pause has ended (or ten seconds have passed).
  void through_the_intro() {
    for (int f = 0; f < 600 && (h.tree.paused || h.pause().showing_menu_on_screen); ++f) h.step();
  }
};

}  // namespace game::test
