#include "game/map/digger.hpp"

#include "engine/random.hpp"
#include "game/map/map_generator.hpp"

namespace game {

Digger::Digger(MapGenerator& generator, td::Rng& rng, td::Vec2i start)
    : pos(start), map_generator(&generator), rng_(&rng) {}

void Digger::turn() {
  if (can_backtrack) {
    td::Vec2i picked = current_direction;
    while (picked == current_direction) {
      const int64_t i = rng_->randi_mod(static_cast<int64_t>(ALL_DIRECTIONS.size()));
      picked = ALL_DIRECTIONS[static_cast<size_t>(i)];
    }
    current_direction = picked;
    return;
  }
  // A fresh digger (no direction yet) counts as vertical, so it starts horizontally.
  if (current_direction.x != 0) {
    const int64_t i = rng_->randi_mod(static_cast<int64_t>(VERTICAL_DIRECTIONS.size()));
    current_direction = VERTICAL_DIRECTIONS[static_cast<size_t>(i)];
  } else {
    const int64_t i = rng_->randi_mod(static_cast<int64_t>(HORIZONTAL_DIRECTIONS.size()));
    current_direction = HORIZONTAL_DIRECTIONS[static_cast<size_t>(i)];
  }
}

void Digger::dig() {
  const double keep_roll = rng_->randf();
  if (!(keep_roll <= keep_dir_chance)) turn();

  MapGenerator& gen = *map_generator;
  const td::Vec2i next = pos + current_direction;
  // A step toward the outside is not taken, but the rest of the step (spawn list, extremes, the
  // chance to stop) still runs.
  if (MapGenerator::is_inside_grid(next)) {
    if (gen.cell(next) == MapGenerator::WALL) ++amount_of_tiles_created;
    gen.cell(pos) = MapGenerator::FLOOR;
    gen.cell(next) = MapGenerator::FLOOR;
    pos = next;
  }

  gen.add_spawn_tile(pos);
  gen.update_extremes(pos);

  if (amount_of_tiles_created >= minimum_amount_of_tiles_to_create) {
    const double die_roll = rng_->randf();
    if (die_roll < die_chance) is_dead = true;
  }
  if (amount_of_tiles_created >= maximum_amount_of_tiles_to_create) is_dead = true;
}

void Digger::dig_until_die() {
  while (!is_dead) dig();
}

}  // namespace game
