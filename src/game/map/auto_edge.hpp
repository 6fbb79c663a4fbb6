#pragma once
// Automatic edge tiles. Every 64-pixel cell is drawn as 4 x 4 sub-tiles of 16 pixels picked from
// the world's sheet by the cell's neighbours: walls show a top face with rims where they meet open
// ground, a front face where floor lies to the south, and inner corners; floors get the shadow the
// walls cast (light comes from the top left) and a variant chosen by a hash of the cell, so large
// floors do not repeat visibly. Every world's sheet uses the same frame layout below.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

namespace subtile {
// Sheet layout: 8 columns of 16 x 16 frames.
enum : uint8_t {
  FLOOR_0 = 0, FLOOR_1, FLOOR_2, FLOOR_3, FLOOR_4,  // plain floor variants, 0 the most common
  FLOOR_SHADOW_N = 5,      // wall to the north
  FLOOR_SHADOW_W = 6,      // wall to the west
  FLOOR_SHADOW_NW = 7,     // walls to the north and west
  FLOOR_SHADOW_CORNER = 8, // wall only on the north-west diagonal
  TOP_0 = 9, TOP_1, TOP_2, // plain wall top variants
  TOP_RIM_N = 12, TOP_RIM_S, TOP_RIM_W, TOP_RIM_E,  // open ground on that side
  TOP_RIM_NW = 16, TOP_RIM_NE, TOP_RIM_SW, TOP_RIM_SE,
  TOP_INNER_NW = 20, TOP_INNER_NE, TOP_INNER_SW, TOP_INNER_SE,  // open only on that diagonal
  FRONT_UPPER_L = 24, FRONT_UPPER_M0, FRONT_UPPER_M1, FRONT_UPPER_R,
  FRONT_LOWER_L = 28, FRONT_LOWER_M0, FRONT_LOWER_M1, FRONT_LOWER_R,
  COUNT = 32,
};
}  // namespace subtile

constexpr int SUBTILES_PER_SIDE = 4;
constexpr int SUBTILE_SIZE = 16;
constexpr int SHEET_COLUMNS = 8;

// Bit (dy + 1) * 3 + (dx + 1) of a mask is set when the cell at offset (dx, dy) is a wall (or empty:
// the void past the painted area reads as rock, so the outer border shows no rim).
constexpr unsigned neighbour_bit(int dx, int dy) { return 1u << ((dy + 1) * 3 + (dx + 1)); }

// The 16 sub-tiles of a cell (index sy * 4 + sx) for a neighbourhood mask, with the plain pieces
// turned into the variant the cell's hash picks.
std::array<uint8_t, 16> edge_subtiles(unsigned mask, int cell_x, int cell_y);
// The same, written straight into the form the tile map takes.
void edge_subtiles_into(unsigned mask, int cell_x, int cell_y, std::array<int, 16>& out);
// The pieces of a cell deep in rock (all nine cells wall) inside the painted area (-6..37 on both
// axes), worked out once: most of any map is deep rock. Null outside that area.
const std::array<int, 16>* deep_rock_subtiles(int cell_x, int cell_y);

}  // namespace game
