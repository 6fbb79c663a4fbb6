#pragma once
// A random walker that carves floor out of the generator's grid. Lives for one generation only.
#include <array>

#include "engine/math.hpp"

namespace td { class Rng; }

namespace game {

class MapGenerator;

class Digger {
 public:
  static constexpr td::Vec2i UP{0, -1};
  static constexpr td::Vec2i DOWN{0, 1};
  static constexpr td::Vec2i RIGHT{1, 0};
  static constexpr td::Vec2i LEFT{-1, 0};
  // Picks index into these lists, so their order is part of every generated layout.
  static constexpr std::array<td::Vec2i, 4> ALL_DIRECTIONS{UP, DOWN, RIGHT, LEFT};
  static constexpr std::array<td::Vec2i, 2> VERTICAL_DIRECTIONS{UP, DOWN};
  static constexpr std::array<td::Vec2i, 2> HORIZONTAL_DIRECTIONS{RIGHT, LEFT};

  Digger(MapGenerator& generator, td::Rng& rng, td::Vec2i start);

  td::Vec2i current_direction{0, 0};
  double keep_dir_chance = 0.35;
  double die_chance = 0.1;
  int minimum_amount_of_tiles_to_create = 0;
  int maximum_amount_of_tiles_to_create = 0;
  int amount_of_tiles_created = 0;
  bool can_backtrack = false;
  td::Vec2i pos;
  bool is_dead = false;
  MapGenerator* map_generator;

  void dig();
  void dig_until_die();

 private:
  void turn();
  td::Rng* rng_;
};

}  // namespace game
