#pragma once
// A camera from its real template following a real player in a bare level: the global objects, an
// entity layer, walls on demand and a minimal enemy kind that stands where it is put and does
// nothing of its own, so only the camera changes its fields.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_backend.hpp"
#include "engine/label.hpp"
#include "engine/ring_progress.hpp"
#include "engine/shape.hpp"
#include "engine/sprite.hpp"
#include "engine/tile_map.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/enemy.hpp"
#include "game/touch/analog.hpp"
#include "game/hud/boss_health_bar.hpp"
#include "game/globals/character_choice.hpp"
#include "game/camera/dialogue.hpp"
#include "game/touch/fire_button.hpp"
#include "game/camera/player_camera.hpp"
#include "game/scenes/player_camera_scene.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/shots/shot.hpp"
#include "game/touch/special_button.hpp"
#include "support/harness.hpp"

namespace game::test {

// Stands still; its body blocks rays like any enemy's.
class TargetDummy : public Enemy {
 public:
  TargetDummy() : Enemy("TargetDummy") {
    shape = td::Shape2D::circle(8.0);
    collision_layer = layers::ENEMY;
    collision_mask = 0;
    max_health = 300;
  }
};

// Remembers nothing but that the player made it.
class CountedShot : public Shot {
 public:
  // Touches nothing and stays where it was put: only what the player wrote into it matters.
  explicit CountedShot(std::string kind) : Shot(std::move(kind)) {
    disabled = true;
    motion.flight = ShotMotion::Flight::Still;
    ends_with_level = false;
  }
};

inline BuildSwitches touch_build(bool test_mode = false) {
  BuildSwitches s;
  s.is_mobile_version = true;
  s.is_on_test_mode = test_mode;
  return s;
}

class CameraTest : public ::testing::Test {
 protected:
  explicit CameraTest(BuildSwitches switches = {}) : h(switches) {}

  Harness h;
  td::Node2D* layer = nullptr;
  PlayerCharacter* player = nullptr;
  PlayerCamera* camera = nullptr;

  // The player at `at` with the camera after it, as the game world orders them.
  void spawn(td::Vec2 at = {500, 500}, std::string_view character = "Epsilon_201-B") {
    for (const char* kind : {"Bullet", "PlayerSplitShotBullet", "HomingBullet", "PlayerBomb", "PlayerBubble",
                             "DepthsBubble"}) {
      std::string k = kind;
      h.tree.scenes.add("Scenes/" + k, [k] { return std::make_unique<CountedShot>(k); });
    }
    ASSERT_TRUE(write_character_stats(*h.g().character_stats, character));
    h.map().current_level = 1;
    layer = h.tree.root()->make_child<td::Node2D>("EntityLayer");
    player = layer->add(make_player_character());
    player->position = at;
    h.map().player = player;
    camera = h.tree.root()->add(make_player_camera());
  }

  TargetDummy* enemy(td::Vec2 at) {
    auto* e = layer->make_child<TargetDummy>();
    e->position = at;
    return e;
  }

  // Solid 64-pixel cells from the world origin, `wall(x, y)` deciding each.
  template <class F>
  td::TileMap& walls(int width, int height, F wall) {
    auto* map = h.tree.root()->make_child<td::TileMap>("TileLayer");
    map->set_tile_solid(0, true);
    map->resize(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) map->set_cell(x, y, wall(x, y) ? 0 : 1);
    return *map;
  }

  td::Vec2 player_pos() const { return player->global_position(); }
  td::RecordingAudioBackend& audio() const { return static_cast<td::RecordingAudioBackend&>(*h.tree.audio); }
  size_t cue_count(std::string_view cue) const {
    size_t n = 0;
    for (const auto& p : audio().history)
      if (p.stream == "Sounds/" + std::string(cue) + ".wav") ++n;
    return n;
  }
};

}  // namespace game::test
