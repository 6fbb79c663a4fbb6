#pragma once
// Templates by path ("res://Scenes/Bullet.tscn", "Scenes/CoinEarnerScene"). The "res://" prefix
// is optional, so both spellings name the same template. Registering a path again replaces it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/packed_scene.hpp"

namespace td {

class Console;

class SceneLibrary {
 public:
  Console* console = nullptr;  // where a missing template is reported (once per path)

  void add(std::string_view path, PackedScene::Factory factory);
  template <class T>
  void add_type(std::string_view path) {
    add(path, [] { return std::unique_ptr<Node>(std::make_unique<T>()); });
  }
  bool has(std::string_view path) const;
  void erase(std::string_view path);
  size_t size() const { return scenes_.size(); }

  // The template, or an empty one (and a console line) when nothing is registered there.
  PackedScene get(std::string_view path) const;
  std::unique_ptr<Node> instance(std::string_view path) const { return get(path).instance(); }
  template <class T>
  std::unique_ptr<T> instance_as(std::string_view path) const {
    return get(path).instance_as<T>();
  }

  static std::string_view normalize(std::string_view path);

 private:
  std::map<std::string, PackedScene, std::less<>> scenes_;
  mutable std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace td
