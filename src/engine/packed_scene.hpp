#pragma once
// A template: builds an object with its named children and default settings. Held by value, so
// a per-object setting ("the shot this gun fires") is a field a test can swap.
#include <functional>
#include <memory>
#include <string>

#include "engine/node.hpp"

namespace td {

class PackedScene {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  PackedScene() = default;
  PackedScene(std::string path, Factory factory) : path(std::move(path)), factory_(std::move(factory)) {}

  std::string path;  // the name it is registered under, for messages

  bool is_valid() const { return static_cast<bool>(factory_); }
  explicit operator bool() const { return is_valid(); }
  // A fresh object; null from an empty template.
  std::unique_ptr<Node> instance() const { return factory_ ? factory_() : nullptr; }
  // Null (and the object dropped) when the template builds another class.
  template <class T>
  std::unique_ptr<T> instance_as() const {
    std::unique_ptr<Node> n = instance();
    if (auto* t = dynamic_cast<T*>(n.get())) {
      n.release();
      return std::unique_ptr<T>(t);
    }
    return nullptr;
  }

 private:
  Factory factory_;
};

}  // namespace td
