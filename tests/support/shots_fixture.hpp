#pragma once
// An arena for the player's shots: the global objects, the real shot templates, an entity layer,
// a real player, a camera stand-in that records the shakes asked of it, target enemies that only
// stand and take hits, crates that count their breaks, and an optional walled floor.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/audio_backend.hpp"
#include "engine/static_body.hpp"
#include "engine/tile_map.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/enemy.hpp"
#include "game/shots/breakable.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/camera_services.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/scenes/player_shot_scenes.hpp"
#include "game/shots/shot.hpp"
#include "support/harness.hpp"

namespace game::test {

class ShakeCamera : public td::Node2D, public CameraServices {
 public:
  ShakeCamera() : td::Node2D("PlayerCamera") {}
  std::vector<std::string> calls;
  Enemy* get_closest_enemy_with_a_clear_path_to_it() override { return closest_enemy.get(); }
  void start_took_damage_screenshake() override { calls.push_back("took_damage"); }
  void start_death_screenshake() override { calls.push_back("death"); }
  void start_fire_screenshake() override { calls.push_back("fire"); }
  void start_heartbeat_screenshake() override { calls.push_back("heartbeat"); }
  void start_bomb_screenshake() override { calls.push_back("bomb"); }
  void play_change_score() override { calls.push_back("score"); }
  int count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

// Stands still and takes hits; a boss when asked.
class TargetEnemy : public Enemy {
 public:
  explicit TargetEnemy(double radius = 8.0) : Enemy("TargetEnemy") {
    shape = td::Shape2D::circle(radius);
    collision_layer = layers::ENEMY;
    collision_mask = 0;
    max_health = current_health = 1000;
  }
};

class CountingCrate : public td::StaticBody2D, public Breakable {
 public:
  CountingCrate() : td::StaticBody2D("Crate") {
    shape = td::Shape2D::rect({16, 16});
    collision_layer = layers::CRATE;
    collision_mask = 0;
  }
  int breaks = 0;
  void break_crate() override { ++breaks; }
};

class ShotArena : public ::testing::Test {
 public:
  Harness h;
  td::Node2D* layer = nullptr;
  ShakeCamera* camera = nullptr;
  PlayerCharacter* player = nullptr;

  void SetUp() override {
    register_player_shot_scenes(h.tree.scenes);
    h.map().current_level = 1;
    layer = h.tree.root()->make_child<td::Node2D>("EntityLayer");
    camera = h.tree.root()->make_child<ShakeCamera>();
    player = layer->add(make_player_character());
    player->position = {100, 100};
    h.map().player = player;
    h.step(1);
    player->is_invulnerable = false;  // the new player's second of grace is not under test
    player->max_health = player->current_health = 5;
    player->attack_damage = 2;
  }

  TargetEnemy* enemy_at(td::Vec2 at, bool boss = false, bool active = false) {
    auto* e = layer->make_child<TargetEnemy>();
    e->position = at;
    e->is_boss = boss;
    e->is_active = active;
    h.map().enemy_references.emplace_back(e);
    return e;
  }
  int damage_taken(const Enemy* e) const { return e->max_health - e->current_health; }

  // An open floor of width x height cells with a wall border, from the world origin.
  void walls(int width, int height) {
    auto* map = h.tree.root()->make_child<td::TileMap>("TileLayer");
    map->set_tile_solid(0, true);
    map->resize(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        map->set_cell(x, y, (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? 0 : 1);
  }

  // A shot from its real template, launched the way the game launches shots, added now.
  template <class T>
  T* fire(std::string_view path, td::Vec2 at, td::Vec2 direction) {
    auto* s = dynamic_cast<T*>(spawn_shot(layer, path, {.position = at, .direction = direction}, AddShot::Now));
    EXPECT_NE(s, nullptr) << path;
    return s;
  }

  template <class T>
  std::vector<T*> all_of() const {
    std::vector<T*> out;
    for (const auto& c : layer->get_children())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
  }

  static std::string clip_of(const td::AnimationPlayer* ap) { return ap ? ap->assigned_animation() : ""; }

  size_t cue_count(std::string_view player_name) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
    if (!rec) return 0;
    const std::string stream = "Sounds/" + std::string(player_name) + ".wav";
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
};

}  // namespace game::test
