#pragma once
// Weak handles: an object keeps a Ref to another instead of a pointer. The slot table maps
// (slot, generation) to the live object; freeing bumps the generation so old Refs read null.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace td {

class Node;

struct ObjectId {
  uint32_t slot = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

class HandleTable {
 public:
  static HandleTable& instance();
  ObjectId acquire(Node* n);
  void release(ObjectId id);  // no-op if already released
  Node* lookup(ObjectId id) const {
    if (id.slot == 0 || id.slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[id.slot];
    return e.generation == id.generation ? e.node : nullptr;
  }

 private:
  struct Entry {
    Node* node = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Entry> entries_{Entry{}};
  std::vector<uint32_t> free_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj);  // defined in node.hpp, where Node is complete
  T* get() const { return static_cast<T*>(HandleTable::instance().lookup(id_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool is_valid() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  // A Ref to a derived class converts to a Ref to its base.
  template <class U>
  Ref(const Ref<U>& o) requires std::is_base_of_v<T, U> : id_(o.id()) {}

 private:
  ObjectId id_;
};

}  // namespace td
