#pragma once
// A player built from its real template in a bare level: the global objects, a camera stand-in that
// records what the player asks of it, and shot templates that only remember how they were aimed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/audio_backend.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/roster.hpp"
#include "game/enemies/enemy.hpp"
#include "game/player/camera_services.hpp"
#include "game/globals/character_choice.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/shots/shot.hpp"
#include "support/harness.hpp"

namespace game::test {

class RecordingCamera : public td::Node2D, public CameraServices {
 public:
  RecordingCamera() : td::Node2D("PlayerCamera") {}
  std::vector<std::string> calls;
  int clear_path_queries = 0;
  Enemy* get_closest_enemy_with_a_clear_path_to_it() override {
    ++clear_path_queries;
    return closest_enemy.get();
  }
  void start_took_damage_screenshake() override { calls.push_back("took_damage"); }
  void start_death_screenshake() override { calls.push_back("death"); }
  void start_fire_screenshake() override { calls.push_back("fire"); }
  void start_heartbeat_screenshake() override { calls.push_back("heartbeat"); }
  void play_change_score() override { calls.push_back("score"); }
  int count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

// Stands in for every kind of shot: it keeps what the player wrote into it.
class TestShot : public Shot {
 public:
  // Touches nothing and stays where it was put: only what the player wrote into it matters.
  explicit TestShot(std::string kind) : Shot(std::move(kind)) {
    disabled = true;
    motion.flight = ShotMotion::Flight::Still;
    ends_with_level = false;
  }
};

class PlayerTest : public ::testing::Test {
 protected:
  Harness h;
  td::Node2D* layer = nullptr;
  RecordingCamera* camera = nullptr;
  PlayerCharacter* player = nullptr;

  void choose(std::string_view name) { ASSERT_TRUE(write_character_stats(*h.g().character_stats, name)); }

  // The player enters the level; `with_camera` false leaves it to the keyboard and no camera.
  PlayerCharacter& spawn(std::string_view character = "Epsilon_201-B", bool with_camera = true) {
    for (const char* kind : {"Bullet", "PlayerSplitShotBullet", "HomingBullet", "PlayerBomb", "PlayerBubble",
                             "DepthsBubble"}) {
      std::string k = kind;
      h.tree.scenes.add("Scenes/" + k, [k] { return std::make_unique<TestShot>(k); });
    }
    choose(character);
    h.map().current_level = 1;
    layer = h.tree.root()->make_child<td::Node2D>("EntityLayer");
    if (with_camera) camera = h.tree.root()->make_child<RecordingCamera>();
    player = layer->add(make_player_character());
    player->position = {500, 500};
    h.map().player = player;
    return *player;
  }

  std::vector<TestShot*> shots(const std::string& kind = {}) const {
    std::vector<TestShot*> out;
    for (auto& c : layer->get_children())
      if (auto* s = dynamic_cast<TestShot*>(c.get()))
        if (kind.empty() || s->name == kind) out.push_back(s);
    return out;
  }

  td::Sprite& body() const { return *player->body.get(); }
  std::string body_clip() const { return player->player_animation_player->assigned_animation(); }
  std::string ice_clip() const { return player->ice_stone_player->assigned_animation(); }
  std::string effect_clip() const { return player->special_effect_player->assigned_animation(); }

  td::RecordingAudioBackend& audio() const { return static_cast<td::RecordingAudioBackend&>(*h.tree.audio); }
  int cue_count(std::string_view sound) const {
    int n = 0;
    for (const auto& p : audio().history)
      if (p.stream.find(sound) != std::string::npos) ++n;
    return n;
  }
  // Lets the one second of invulnerability every new player gets run out.
  void settle() { h.step(70); }
};

}  // namespace game::test
