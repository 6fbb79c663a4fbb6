#include "game/map/auto_edge.hpp"

#include <cstring>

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

// Variant weights out of 256 per piece. A cell has 16 pieces, so a detail at weight 3 shows in
// about one cell in five: often enough to notice, rare enough to stay a detail.
struct Weighted {
  uint8_t piece;
  int weight;
};
constexpr std::array<Weighted, 5> FLOOR_WEIGHTS{{{FLOOR_0, 210}, {FLOOR_1, 38}, {FLOOR_2, 3}, {FLOOR_3, 3}, {FLOOR_4, 2}}};
constexpr std::array<Weighted, 3> TOP_WEIGHTS{{{TOP_0, 248}, {TOP_1, 5}, {TOP_2, 3}}};
constexpr int FRONT_SECOND_VARIANT_WEIGHT = 64;  // one front face in four shows its detail

template <size_t N>
constexpr std::array<uint8_t, 256> spread(const std::array<Weighted, N>& weights) {
  std::array<uint8_t, 256> out{};
  size_t at = 0;
  for (const Weighted& w : weights)
    for (int i = 0; i < w.weight && at < out.size(); ++i) out[at++] = w.piece;
  return out;
}
constexpr std::array<uint8_t, 256> FLOOR_BY_BYTE = spread(FLOOR_WEIGHTS);
constexpr std::array<uint8_t, 256> TOP_BY_BYTE = spread(TOP_WEIGHTS);
static_assert(FLOOR_BY_BYTE[255] == FLOOR_4 && TOP_BY_BYTE[255] == TOP_2, "weights fill all 256 slots");

// Everything is worked out once: the pieces of every neighbourhood, and for every placeholder the
// variant each hash byte turns it into, so a cell costs two hashes and 16 look-ups.
struct Tables {
  std::array<std::array<uint8_t, 16>, 512> shifts{};  // which hash byte each piece reads
  std::array<std::array<uint8_t, 16>, 512> rows{};    // which row of `by_byte` each piece reads
  // One row per fixed piece (every byte gives that piece) and one per placeholder (the byte picks
  // the variant): 9 KB, so a cell is 16 look-ups with no branch, from the first-level cache.
  static constexpr size_t ROWS = COUNT + 4;
  std::array<std::array<uint8_t, 256>, ROWS> by_byte{};
  Tables() {
    for (unsigned mask = 0; mask < 512; ++mask)
      for (int sy = 0; sy < SUBTILES_PER_SIDE; ++sy)
        for (int sx = 0; sx < SUBTILES_PER_SIDE; ++sx) {
          const auto i = static_cast<size_t>(sy * SUBTILES_PER_SIDE + sx);
          const uint8_t code = classify(mask, sx, sy);
          rows[mask][i] = static_cast<uint8_t>(code < PLAIN_FLOOR ? code : COUNT + (code - PLAIN_FLOOR));
          // Front pieces of a cell all read the same byte, so a brick course runs unbroken
          // across the cell; every other piece reads its own.
          const bool front = code == FRONT_UPPER_MID || code == FRONT_LOWER_MID;
          shifts[mask][i] = static_cast<uint8_t>(front ? 0 : i);
        }
    for (size_t byte = 0; byte < 256; ++byte) {
      for (size_t piece = 0; piece < COUNT; ++piece) by_byte[piece][byte] = static_cast<uint8_t>(piece);
      const bool second = byte < FRONT_SECOND_VARIANT_WEIGHT;
      by_byte[COUNT + PLAIN_FLOOR - PLAIN_FLOOR][byte] = FLOOR_BY_BYTE[byte];
      by_byte[COUNT + PLAIN_TOP - PLAIN_FLOOR][byte] = TOP_BY_BYTE[byte];
      by_byte[COUNT + FRONT_UPPER_MID - PLAIN_FLOOR][byte] = second ? FRONT_UPPER_M1 : FRONT_UPPER_M0;
      by_byte[COUNT + FRONT_LOWER_MID - PLAIN_FLOOR][byte] = second ? FRONT_LOWER_M1 : FRONT_LOWER_M0;
    }
  }
};

const Tables TABLES;

}  // namespace

// Eight bits per piece from two hashes of the cell.
struct CellBytes {
  std::array<uint8_t, 16> b;
  CellBytes(int x, int y) {
    const uint64_t h[2] = {cell_hash(x, y), cell_hash(y ^ 0x5bd1e995, x)};
    // Byte order only decides which piece reads which byte; either order tiles just as well,
    // and the same machine always gives the same picture.
    std::memcpy(b.data(), h, sizeof h);
  }
};

void edge_subtiles_into(unsigned mask, int cell_x, int cell_y, std::array<int, 16>& out) {
  mask &= 511u;
  const CellBytes bytes(cell_x, cell_y);
  // Deep rock and open floor are most of any map: no table of pieces to read for them.
  if (mask == 511u || mask == 0u) {
    const std::array<uint8_t, 256>& by_byte = mask ? TOP_BY_BYTE : FLOOR_BY_BYTE;
    for (size_t i = 0; i < out.size(); ++i) out[i] = by_byte[bytes.b[i]];
    return;
  }
  const std::array<uint8_t, 16>& row = TABLES.rows[mask];
  const std::array<uint8_t, 16>& shift = TABLES.shifts[mask];
  for (size_t i = 0; i < out.size(); ++i) out[i] = TABLES.by_byte[row[i]][bytes.b[shift[i]]];
}

namespace {
constexpr int PAINTED_FIRST = -6;
constexpr int PAINTED_CELLS = 44;

// Every painted cell's deep-rock pieces, ready for the tile map to copy (124 KB, filled once).
struct DeepRock {
  std::array<std::array<int, 16>, PAINTED_CELLS * PAINTED_CELLS> pieces{};
  DeepRock() {
    for (int y = 0; y < PAINTED_CELLS; ++y)
      for (int x = 0; x < PAINTED_CELLS; ++x)
        edge_subtiles_into(511u, x + PAINTED_FIRST, y + PAINTED_FIRST, pieces[static_cast<size_t>(y * PAINTED_CELLS + x)]);
  }
};
}  // namespace

const std::array<int, 16>* deep_rock_subtiles(int cell_x, int cell_y) {
  static const DeepRock table;
  const unsigned x = static_cast<unsigned>(cell_x - PAINTED_FIRST), y = static_cast<unsigned>(cell_y - PAINTED_FIRST);
  if (x >= unsigned(PAINTED_CELLS) || y >= unsigned(PAINTED_CELLS)) return nullptr;
  return &table.pieces[static_cast<size_t>(y) * PAINTED_CELLS + x];
}

std::array<uint8_t, 16> edge_subtiles(unsigned mask, int cell_x, int cell_y) {
  std::array<int, 16> pieces;
  edge_subtiles_into(mask, cell_x, cell_y, pieces);
  std::array<uint8_t, 16> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(pieces[i]);
  return out;
}

}  // namespace game
