#pragma once
// A small arena for enemy tests: the global objects, the enemy templates, an entity layer, a
// player standing at a chosen place, optional walls, and stand-in item templates so the drops
// can be counted.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio_backend.hpp"
#include "engine/tile_map.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/enemy.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/hazard_scenes.hpp"
#include "support/harness.hpp"

namespace game::test {

// A dropped item stand-in: a plain picture named after the item.
class TestItem : public td::Node2D {
 public:
  explicit TestItem(std::string n) : td::Node2D(std::move(n)) {}
};

class EnemyArena : public ::testing::Test {
 protected:
  Harness h;
  td::Node2D* layer = nullptr;
  PlayerCharacter* player = nullptr;

  void SetUp() override {
    register_enemy_scenes(h.tree.scenes);
    register_hazard_scenes(h.tree.scenes);
    for (const char* item : {"KeyPickup", "HeartPickup", "PowerUpPickup", "CoinPickup"}) {
      std::string name = item;
      h.tree.scenes.add("Scenes/Props/" + name, [name] { return std::make_unique<TestItem>(name); });
    }
    h.map().current_level = 1;
    layer = h.tree.root()->make_child<td::Node2D>("EntityLayer");
    player = layer->make_child<PlayerCharacter>();
    player->position = {2000, 2000};  // far from everything unless a test moves it
    player->max_health = player->current_health = 5;
    player->is_invulnerable = false;
    h.map().player = player;
  }

  // An open floor of width x height cells with a wall border, from the world origin.
  td::TileMap& walls(int width, int height) {
    auto* map = h.tree.root()->make_child<td::TileMap>("TileLayer");
    map->set_tile_solid(0, true);
    map->resize(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        map->set_cell(x, y, (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? 0 : 1);
    return *map;
  }

  template <class T = td::Node>
  T* spawn(std::string_view path, td::Vec2 at) {
    std::unique_ptr<td::Node> n = h.tree.scenes.instance(path);
    T* t = dynamic_cast<T*>(n.get());
    EXPECT_NE(t, nullptr) << path;
    if (auto* n2 = dynamic_cast<td::Node2D*>(n.get())) n2->position = at;
    layer->add_child(std::move(n));
    return t;
  }

  template <class T>
  std::vector<T*> all_of() const {
    std::vector<T*> out;
    for (const auto& c : layer->get_children())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
  }
  bool printed_starting_with(std::string_view prefix) const {
    for (const std::string& t : h.tree.console.texts())
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  }
  size_t count_named(std::string_view name) const {
    return static_cast<size_t>(std::count_if(layer->get_children().begin(), layer->get_children().end(),
                                             [&](const auto& c) { return c->name == name; }));
  }

  size_t cue_count(std::string_view player_name) const { return played_count("Sounds/" + std::string(player_name) + ".wav"); }
  size_t played_count(const std::string& stream) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
    if (!rec) return 0;
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
};

}  // namespace game::test
