/*
 * Files objects by the grid cells their bounds cover, in two ways. SparseGrid changes object by
 * object and creates cells as they are needed. DenseGrid is rebuilt whole from a list: build fixes
 * the extent and cell size, counts the entries per cell, then packs them all into one array.
 */
#include "engine/collision_grid.hpp"

#include <algorithm>

namespace td {

void SparseGrid::insert(CollisionObject2D* o, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) cells_[key(x, y)].push_back(o);
  if (!r.empty()) ++count_;
}

// Needs the same range the object was inserted with, or entries stay behind in the cells left out.
// Emptied cells keep their place in the map.
void SparseGrid::erase(CollisionObject2D* o, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      auto it = cells_.find(key(x, y));
      if (it == cells_.end()) continue;
      auto& v = it->second;
      auto pos = std::find(v.begin(), v.end(), o);
      if (pos != v.end()) v.erase(pos);
    }
  if (!r.empty() && count_ > 0) --count_;
}

CellRange DenseGrid::range(const Rect2& r) const {
  // Without cells the upper clamp bound would be -1, below the lower one, which std::clamp does
  // not allow.
  if (w_ == 0) return {};
  CellRange c = cells_of({r.position - origin_, r.size}, inv_cell_);
  // Both ends are pulled inside, so whatever lies beyond the grid lands in its border cells.
  c.x0 = std::clamp(c.x0, 0, w_ - 1);
  c.y0 = std::clamp(c.y0, 0, h_ - 1);
  c.x1 = std::clamp(c.x1, 0, w_ - 1);
  c.y1 = std::clamp(c.y1, 0, h_ - 1);
  return c;
}

void DenseGrid::build(const std::vector<Item>& items) {
  w_ = h_ = 0;
  entries_.clear();
  if (items.empty()) return;
  Vec2 lo = items[0].bounds.position, hi = items[0].bounds.end();
  for (const Item& it : items) {
    lo.x = std::min(lo.x, it.bounds.position.x);
    lo.y = std::min(lo.y, it.bounds.position.y);
    hi.x = std::max(hi.x, it.bounds.end().x);
    hi.y = std::max(hi.y, it.bounds.end().y);
  }
  cell_ = BASE_CELL;
  // The dimensions stay in double until they pass the limit, since a wide spread could overflow an
  // int32_t.
  auto dims = [&](double c) {
    return std::pair<double, double>{std::floor((hi.x - lo.x) / c) + 1.0, std::floor((hi.y - lo.y) / c) + 1.0};
  };
  if (auto [w, h] = dims(cell_); w * h > MAX_CELLS && items.size() >= 100) {
    // A few strays far away must not stretch the cells over everyone else: the grid covers the
    // middle 98 % on each axis, and the strays are filed in its border cells (ranges are clamped).
    std::vector<double>& xs = scratch_x_;
    std::vector<double>& ys = scratch_y_;
    xs.clear();
    ys.clear();
    for (const Item& it : items) {
      xs.push_back(it.bounds.center().x);
      ys.push_back(it.bounds.center().y);
    }
    // Needs at least 100 items to be 1 or more. With 250 items k is 2, and the centres ranked 2
    // and 247 set the edges, leaving out two at each end.
    const size_t k = items.size() / 100;
    auto at = [](std::vector<double>& v, size_t i) {
      std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
      return v[i];
    };
    // The margin of one base cell is there because the ranks are taken from centres, not from
    // edges.
    lo = {at(xs, k) - BASE_CELL, at(ys, k) - BASE_CELL};
    hi = {at(xs, items.size() - 1 - k) + BASE_CELL, at(ys, items.size() - 1 - k) + BASE_CELL};
  }
  // What remains too wide widens the cells rather than the memory.
  while (true) {
    auto [w, h] = dims(cell_);
    if (w * h <= MAX_CELLS) {
      w_ = static_cast<int32_t>(w);
      h_ = static_cast<int32_t>(h);
      break;
    }
    cell_ *= 2.0;
  }
  // range() reads the dimensions, inv_cell_ and origin_, so all of them must be set before the
  // loop below.
  inv_cell_ = 1.0 / cell_;
  origin_ = lo;
  starts_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_) + 1, 0);
  ranges_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    CellRange c = range(items[i].bounds);
    ranges_[i] = c;
    // Counts go one slot to the right so that the running sum turns them into start positions:
    // cells holding 2, 0 and 3 entries give 0, 2, 2, 5, and cell i owns entries from starts_[i] up
    // to starts_[i + 1].
    for (int32_t y = c.y0; y <= c.y1; ++y)
      for (int32_t x = c.x0; x <= c.x1; ++x) ++starts_[slot(x, y) + 1];
  }
  for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
  entries_.resize(starts_.back());
  std::vector<uint32_t>& fill = fill_;
  // A copy serves as the write cursors, leaving starts_ intact. Within a cell, entries keep the
  // order of items.
  fill.assign(starts_.begin(), starts_.end() - 1);
  for (size_t i = 0; i < items.size(); ++i) {
    const CellRange& c = ranges_[i];
    for (int32_t y = c.y0; y <= c.y1; ++y)
      for (int32_t x = c.x0; x <= c.x1; ++x) entries_[fill[slot(x, y)]++] = items[i].index;
  }
}

}  // namespace td
