/*
 * Keeps scene templates in a map keyed by path without its scheme. Adding, finding and erasing all
 * go through normalize, so both spellings reach one entry.
 */
#include "engine/scene_library.hpp"

#include "engine/console.hpp"

namespace td {

std::string_view SceneLibrary::normalize(std::string_view p) {
  constexpr std::string_view scheme = "res://";
  return p.substr(0, scheme.size()) == scheme ? p.substr(scheme.size()) : p;
}

void SceneLibrary::add(std::string_view path, PackedScene::Factory factory) {
  std::string key(normalize(path));
  scenes_.insert_or_assign(key, PackedScene(std::string(path), std::move(factory)));
  // Forgetting the earlier report lets this path be reported again if it is erased and then
  // requested.
  reported_.erase(key);
}

bool SceneLibrary::has(std::string_view path) const { return scenes_.find(normalize(path)) != scenes_.end(); }

void SceneLibrary::erase(std::string_view path) {
  if (auto it = scenes_.find(normalize(path)); it != scenes_.end()) scenes_.erase(it);
}

PackedScene SceneLibrary::get(std::string_view path) const {
  std::string_view key = normalize(path);
  if (auto it = scenes_.find(key); it != scenes_.end()) return it->second;
  if (console && reported_.find(key) == reported_.end()) {
    // Marked only while a console is set, so a miss before that can still be reported later.
    reported_.emplace(std::string(key), true);
    console->printerr("erro: cena não registrada: " + std::string(path));
  }
  return PackedScene(std::string(path), nullptr);
}

}  // namespace td
