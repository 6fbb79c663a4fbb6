/*
 * Turns the state generate_map left in the generator into text lines, which map_dump_lines builds
 * without drawing random numbers or changing the level and print_map_dump sends to the console.
 */
#include "game/map/map_dump.hpp"

#include "engine/scene_tree.hpp"
#include "game/map/map_generator.hpp"

namespace game {

namespace {
// Built by appending: GCC 12 warns falsely about "literal" + std::string&& in release builds.
std::string labelled(const char* label, const std::string& value) {
  std::string out(label);
  out += value;
  return out;
}

// The list lines pass a comma, so that each cell stays one word among the spaces: {3, 17} becomes
// "3,17".
std::string cell_text(td::Vec2i c, char separator) {
  std::string out = std::to_string(c.x);
  out += separator;
  out += std::to_string(c.y);
  return out;
}
}  // namespace

std::vector<std::string> map_dump_lines(const MapGenerator& gen) {
  std::vector<std::string> lines;
  lines.push_back(labelled("seed ", std::to_string(gen.map_seed)));
  lines.push_back(labelled("level ", std::to_string(gen.current_level)));
  lines.push_back("grid");
  // The grid is stored column first, so y runs in the outer loop to give one string per map row,
  // north at the top.
  for (int y = 0; y < MapGenerator::GRID_SIZE; ++y) {
    std::string row(MapGenerator::GRID_SIZE, '#');
    for (int x = 0; x < MapGenerator::GRID_SIZE; ++x)
      if (gen.cell({x, y}) == MapGenerator::FLOOR) row[static_cast<size_t>(x)] = '.';
    lines.push_back(std::move(row));
  }
  lines.push_back(labelled("start ", cell_text(gen.start_tile, ' ')));
  lines.push_back(labelled("end ", cell_text(gen.end_tile, ' ')));
  // The count comes before the cells, so an empty list still gives a line, "spawn 0".
  std::string spawn = labelled("spawn ", std::to_string(gen.spawn_tiles_after_trimming.size()));
  for (td::Vec2i c : gen.spawn_tiles_after_trimming) {
    spawn += ' ';
    spawn += cell_text(c, ',');
  }
  lines.push_back(std::move(spawn));
  // What was placed, in placement order, the boss last.
  std::string enemies = labelled("enemies ", std::to_string(gen.placed_enemies.size()));
  for (const PlacedEnemy& e : gen.placed_enemies) {
    enemies += ' ';
    enemies += e.kind;
    enemies += '@';
    enemies += cell_text(e.cell, ',');
  }
  lines.push_back(std::move(enemies));
  return lines;
}

void print_map_dump(const MapGenerator& gen) {
  td::SceneTree* tree = gen.get_tree();
  if (!tree) return;
  for (const std::string& line : map_dump_lines(gen)) tree->console.print(line);
}

}  // namespace game
