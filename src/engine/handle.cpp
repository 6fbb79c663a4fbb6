/*
 * Reuses the slot freed last and grows the table only when none is free; each thread has its own
 * table, so an id must stay on the thread that acquired it.
 */
#include "engine/handle.hpp"

namespace td {

HandleTable& HandleTable::instance() {
  static thread_local HandleTable table;
  return table;
}

ObjectId HandleTable::acquire(Node* n) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back(Entry{});
  }
  entries_[slot].node = n;
  return {slot, entries_[slot].generation};
}

void HandleTable::release(ObjectId id) {
  if (id.slot == 0 || id.slot >= entries_.size()) return;
  Entry& e = entries_[id.slot];
  // A second release stops here, so no slot is queued twice.
  if (e.generation != id.generation) return;
  e.node = nullptr;
  ++e.generation;
  if (e.generation == 0) e.generation = 1;
  free_.push_back(id.slot);
}

}  // namespace td
