#pragma once
// Small worlds for the collision tests: a tile layer drawn from text rows ('#' wall, '.' floor),
// bodies and areas placed by hand, and a recorder of what areas report.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/area.hpp"
#include "engine/kinematic_body.hpp"
#include "engine/physics_world.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_tree.hpp"
#include "engine/static_body.hpp"
#include "engine/tile_map.hpp"

namespace td::testing {

struct PhysicsFixture {
  SceneTree tree;
  TileMap* map = nullptr;

  TileMap* make_map(std::initializer_list<const char*> rows) {
    map = tree.root()->make_child<TileMap>("TileLayer");
    map->set_tile_solid(0, true);
    int h = static_cast<int>(rows.size());
    int w = static_cast<int>(std::string(*rows.begin()).size());
    map->resize(w, h);
    int y = 0;
    for (const char* r : rows) {
      for (int x = 0; x < w; ++x) map->set_cell(x, y, r[x] == '#' ? 0 : 1);
      ++y;
    }
    return map;
  }

  template <class T>
  T* place(std::string name, Shape2D shape, Vec2 pos, Node* parent = nullptr) {
    auto obj = std::make_unique<T>(std::move(name));
    obj->shape = shape;
    obj->position = pos;
    return (parent ? parent : tree.root())->add(std::move(obj));
  }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) tree.frame(SceneTree::PHYSICS_DT);
  }
};

// Everything an area reports, as "body+Name", "body-Name", "area+Name", "area-Name". Lets go of
// the area when it goes, so a recorder may die before the tree it listens to.
struct Recorder {
  std::vector<std::string> log;
  Ref<Area2D> area;
  int ids[4] = {};
  explicit Recorder(Area2D* a) : area(a) {
    ids[0] = a->body_entered.connect([this](Node* n) { log.push_back("body+" + n->name); });
    ids[1] = a->body_exited.connect([this](Node* n) { log.push_back("body-" + n->name); });
    ids[2] = a->area_entered.connect([this](Node* n) { log.push_back("area+" + n->name); });
    ids[3] = a->area_exited.connect([this](Node* n) { log.push_back("area-" + n->name); });
  }
  ~Recorder() {
    if (Area2D* a = area.get()) {
      a->body_entered.disconnect(ids[0]);
      a->body_exited.disconnect(ids[1]);
      a->area_entered.disconnect(ids[2]);
      a->area_exited.disconnect(ids[3]);
    }
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
};

using Log = std::vector<std::string>;

}  // namespace td::testing
