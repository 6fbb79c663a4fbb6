#pragma once
// A small signal: listeners are called in connection order. A listener bound to an owner
// node is skipped (and dropped) once that owner is freed, so no callback reaches a dead object.
#include <functional>
#include <vector>

#include "engine/handle.hpp"

namespace td {

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  int connect(Fn fn) { return add(ObjectId{}, false, std::move(fn)); }
  int connect(const Node* owner, Fn fn);  // defined in node.hpp
  void disconnect(int id) {
    for (auto& s : slots_)
      if (s.id == id) s.fn = nullptr;
  }
  bool has_connections() const {
    for (auto& s : slots_)
      if (s.fn) return true;
    return false;
  }

  void emit(Args... args) {
    // Listeners may connect or disconnect while we run: iterate by index over a stable count.
    // A listener may also emit this signal again; only the outermost emit compacts the list,
    // so indices of the emits still running stay valid.
    ++depth_;
    size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      if (!slots_[i].fn) continue;
      if (slots_[i].bound && HandleTable::instance().lookup(slots_[i].owner) == nullptr) {
        slots_[i].fn = nullptr;
        continue;
      }
      Fn f = slots_[i].fn;  // copy: the slot may be cleared by the call
      f(args...);
    }
    if (--depth_ == 0) std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
  }

 private:
  struct Slot {
    int id;
    ObjectId owner;
    bool bound;
    Fn fn;
  };
  int add(ObjectId owner, bool bound, Fn fn) {
    slots_.push_back({next_id_, owner, bound, std::move(fn)});
    return next_id_++;
  }
  std::vector<Slot> slots_;
  int next_id_ = 1;
  int depth_ = 0;
};

}  // namespace td
