#pragma once
// The boss arena with the game's own bosses from their templates: one is placed as the level
// spawner would, woken, and carried through its intro; what it creates is logged frame by frame.
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics_world.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "support/boss_fixture.hpp"

namespace game::test {

// Keeps the player from being hurt every frame, as the level autopilot does: a hit's stun
// would pause the fight under test.
class KeepPlayerUnhurt : public td::Node {
 public:
  explicit KeepPlayerUnhurt(td::Ref<PlayerCharacter> p) : td::Node("KeepPlayerUnhurt"), player(p) {}
  td::Ref<PlayerCharacter> player;
  void _process(double /*dt*/) override {
    if (PlayerCharacter* p = player.get()) p->is_invulnerable = true;
  }
};

class StoryBossArena : public BossArena {
 public:
  static constexpr int ROOM_SIDE = 40;
  static constexpr double DT = td::SceneTree::PHYSICS_DT;

 protected:
  void SetUp() override {
    BossArena::SetUp();
    player->is_invulnerable = true;
    h.tree.root()->make_child<KeepPlayerUnhurt>(td::Ref<PlayerCharacter>(player));
  }

  // An open room of 40 x 40 cells with a wall all round.
  void open_room() {
    walls(ROOM_SIDE, ROOM_SIDE, [](int x, int y) { return x == 0 || y == 0 || x == ROOM_SIDE - 1 || y == ROOM_SIDE - 1; });
  }

  // The boss of template "Scenes/Bosses/<kind>" at `at`, in the level's enemy list and named by
  // the intro text, as the spawner leaves it.
  template <class B>
  B* place(std::string_view kind, td::Vec2 at) {
    std::unique_ptr<B> b = h.tree.scenes.instance_as<B>(std::string(boss_scene_paths::PREFIX) + std::string(kind));
    if (!b) return nullptr;
    b->position = at;
    B* raw = b.get();
    layer->add_child(std::move(b));
    h.map().enemy_references.emplace_back(raw);
    h.map().boss_intro_text = raw->boss_name;
    return raw;
  }

  // Seen until it wakes, then through the intro's pause: its first states have run.
  void wake(Boss& boss) {
    for (int f = 0; f < 120 && !boss.is_active; ++f) {
      boss.is_seeing_player = true;
      h.step();
    }
    through_the_intro();
  }

  // Objects of class T that entered the entity layer since the last call, each reported once.
  template <class T>
  std::vector<T*> fresh() {
    std::vector<T*> out;
    for (const auto& child : layer->get_children()) {
      auto* t = dynamic_cast<T*>(child.get());
      if (!t) continue;
      const td::ObjectId id = t->handle();
      if (seen_.insert((static_cast<uint64_t>(id.generation) << 32) | id.slot).second) out.push_back(t);
    }
    return out;
  }

  // Steps `frames` frames, keeping what each created of class T as it appears.
  template <class T>
  std::vector<T*> step_collecting(int frames) {
    std::vector<T*> all;
    for (int f = 0; f < frames; ++f) {
      h.step();
      for (T* t : fresh<T>()) all.push_back(t);
    }
    return all;
  }

  // True when neither 64-pixel probe through `spot` meets a solid body.
  bool spot_is_free(td::Vec2 spot) const {
    const td::PhysicsWorld& w = *h.tree.physics;
    return !w.intersect_ray(spot + td::Vec2{32, 0}, spot - td::Vec2{32, 0}).has_value() &&
           !w.intersect_ray(spot - td::Vec2{0, 32}, spot + td::Vec2{0, 32}).has_value();
  }

  // Plays of a music track by file name.
  size_t music_plays(std::string_view track) const {
    size_t n = 0;
    for (const auto& p : audio().history)
      if (p.stream == "Music/" + std::string(track) + ".wav") ++n;
    return n;
  }

 private:
  std::set<uint64_t> seen_;
};

// The heading of `v` in radians, in [0, 2*pi).
inline double heading_of(td::Vec2 v) {
  const double a = std::atan2(v.y, v.x);
  return a < 0 ? a + 2 * td::PI : a;
}

}  // namespace game::test
