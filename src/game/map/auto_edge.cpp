#include "game/map/auto_edge.hpp"

namespace game {

namespace {

using namespace subtile;

// Placeholders in the table that the per-cell hash turns into a variant.
constexpr uint8_t PLAIN_FLOOR = 0xF0;
constexpr uint8_t PLAIN_TOP = 0xF1;
constexpr uint8_t FRONT_UPPER_MID = 0xF2;
constexpr uint8_t FRONT_LOWER_MID = 0xF3;

enum class Face : uint8_t { Floor, Top, Front };

bool is_wall(unsigned mask, int dx, int dy) { return (mask & neighbour_bit(dx, dy)) != 0; }

// What the sub-tile at sub-grid position (px, py) shows, in the 12 x 12 sub-tile window around the
// cell (the cell itself spans 4..7). A wall shows its front face on its lower half when the cell
// below it is floor.
Face face_at(unsigned mask, int px, int py) {
  const int dx = px / SUBTILES_PER_SIDE - 1;
  const int dy = py / SUBTILES_PER_SIDE - 1;
  const int sy = py % SUBTILES_PER_SIDE;
  if (!is_wall(mask, dx, dy)) return Face::Floor;
  // The cell south of a cell in the bottom row lies outside the window; a bottom-row cell's front
  // face would only be seen from below the window, which no sub-tile of this cell touches.
  if (dy < 1 && sy >= 2 && !is_wall(mask, dx, dy + 1)) return Face::Front;
  return Face::Top;
}

uint8_t classify(unsigned mask, int sx, int sy) {
  const int px = SUBTILES_PER_SIDE + sx, py = SUBTILES_PER_SIDE + sy;
  const Face self = face_at(mask, px, py);
  auto face = [&](int ox, int oy) { return face_at(mask, px + ox, py + oy); };
  if (self == Face::Floor) {
    const bool n = face(0, -1) != Face::Floor;
    const bool w = face(-1, 0) != Face::Floor;
    if (n && w) return FLOOR_SHADOW_NW;
    if (n) return FLOOR_SHADOW_N;
    if (w) return FLOOR_SHADOW_W;
    if (face(-1, -1) != Face::Floor) return FLOOR_SHADOW_CORNER;
    return PLAIN_FLOOR;
  }
  if (self == Face::Front) {
    const bool upper = sy == 2;
    // The face ends where the neighbour along the row is not front face too.
    if (face(-1, 0) != Face::Front) return upper ? FRONT_UPPER_L : FRONT_LOWER_L;
    if (face(1, 0) != Face::Front) return upper ? FRONT_UPPER_R : FRONT_LOWER_R;
    return upper ? FRONT_UPPER_MID : FRONT_LOWER_MID;
  }
  const bool n = face(0, -1) != Face::Top;
  const bool s = face(0, 1) != Face::Top;
  const bool w = face(-1, 0) != Face::Top;
  const bool e = face(1, 0) != Face::Top;
  if (n && w) return TOP_RIM_NW;
  if (n && e) return TOP_RIM_NE;
  if (s && w) return TOP_RIM_SW;
  if (s && e) return TOP_RIM_SE;
  if (n) return TOP_RIM_N;
  if (s) return TOP_RIM_S;
  if (w) return TOP_RIM_W;
  if (e) return TOP_RIM_E;
  if (face(-1, -1) != Face::Top) return TOP_INNER_NW;
  if (face(1, -1) != Face::Top) return TOP_INNER_NE;
  if (face(-1, 1) != Face::Top) return TOP_INNER_SW;
  if (face(1, 1) != Face::Top) return TOP_INNER_SE;
  return PLAIN_TOP;
}

uint64_t cell_hash(int x, int y) {
  // splitmix64 of the cell: stable across runs and platforms, 4 bits per sub-tile.
  uint64_t z = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) ^ static_cast<uint32_t>(y);
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Weights out of 16: the plain piece most of the time, the marked ones now and then.
constexpr std::array<uint8_t, 16> FLOOR_BY_NIBBLE{FLOOR_0, FLOOR_0, FLOOR_0, FLOOR_0, FLOOR_0, FLOOR_0,
                                                  FLOOR_1, FLOOR_1, FLOOR_1, FLOOR_1, FLOOR_2, FLOOR_2,
                                                  FLOOR_2, FLOOR_3, FLOOR_3, FLOOR_4};
constexpr std::array<uint8_t, 16> TOP_BY_NIBBLE{TOP_0, TOP_0, TOP_0, TOP_0, TOP_0, TOP_0, TOP_0, TOP_0,
                                                TOP_0, TOP_0, TOP_1, TOP_1, TOP_1, TOP_2, TOP_2, TOP_2};

// Everything is worked out once: the pieces of every neighbourhood, and for every piece code the
// variant each hash nibble turns it into, so a cell costs one hash and 16 look-ups.
struct Tables {
  std::array<std::array<uint8_t, 16>, 512> patterns{};
  std::array<std::array<uint8_t, 16>, 512> shifts{};   // which hash nibble each piece reads
  std::array<std::array<uint8_t, 16>, 256> resolve{};  // [code][nibble]
  Tables() {
    for (unsigned mask = 0; mask < 512; ++mask)
      for (int sy = 0; sy < SUBTILES_PER_SIDE; ++sy)
        for (int sx = 0; sx < SUBTILES_PER_SIDE; ++sx) {
          const auto i = static_cast<size_t>(sy * SUBTILES_PER_SIDE + sx);
          const uint8_t code = classify(mask, sx, sy);
          patterns[mask][i] = code;
          // Front pieces of a cell all read the top nibble, so a brick course runs unbroken
          // across the cell; every other piece reads its own.
          const bool front = code == FRONT_UPPER_MID || code == FRONT_LOWER_MID;
          shifts[mask][i] = static_cast<uint8_t>(front ? 60 : 4 * i);
        }
    for (size_t code = 0; code < 256; ++code)
      for (size_t nibble = 0; nibble < 16; ++nibble) {
        uint8_t v = static_cast<uint8_t>(code);
        if (code == PLAIN_FLOOR) v = FLOOR_BY_NIBBLE[nibble];
        if (code == PLAIN_TOP) v = TOP_BY_NIBBLE[nibble];
        // One cell in four shows the second front face.
        if (code == FRONT_UPPER_MID) v = nibble < 4 ? FRONT_UPPER_M1 : FRONT_UPPER_M0;
        if (code == FRONT_LOWER_MID) v = nibble < 4 ? FRONT_LOWER_M1 : FRONT_LOWER_M0;
        resolve[code][nibble] = v;
      }
  }
};

const Tables TABLES;

}  // namespace

void edge_subtiles_into(unsigned mask, int cell_x, int cell_y, std::array<int, 16>& out) {
  mask &= 511u;
  // Deep rock and open floor are most of any map: no table of pieces to read for them.
  if (mask == 511u || mask == 0u) {
    const std::array<uint8_t, 16>& by_nibble = mask ? TOP_BY_NIBBLE : FLOOR_BY_NIBBLE;
    uint64_t h = cell_hash(cell_x, cell_y);
    for (size_t i = 0; i < out.size(); ++i, h >>= 4) out[i] = by_nibble[h & 15u];
    return;
  }
  const std::array<uint8_t, 16>& pattern = TABLES.patterns[mask & 511u];
  const std::array<uint8_t, 16>& shift = TABLES.shifts[mask & 511u];
  const uint64_t h = cell_hash(cell_x, cell_y);
  for (size_t i = 0; i < out.size(); ++i) out[i] = TABLES.resolve[pattern[i]][(h >> shift[i]) & 15u];
}

std::array<uint8_t, 16> edge_subtiles(unsigned mask, int cell_x, int cell_y) {
  std::array<int, 16> pieces;
  edge_subtiles_into(mask, cell_x, cell_y, pieces);
  std::array<uint8_t, 16> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(pieces[i]);
  return out;
}

}  // namespace game
