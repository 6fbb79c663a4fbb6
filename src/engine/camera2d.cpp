/*
 * Keeps the tree's camera list in the order that decides which view wins: current_camera searches
 * from the back for a set flag. make_current moves its camera to the back and clears the other
 * flags.
 */
#include "engine/camera2d.hpp"

#include <algorithm>

#include "engine/draw_list.hpp"
#include "engine/scene_tree.hpp"

namespace td {

Transform2D Camera2D::screen_transform() const {
  // A zero or negative zoom would flip or collapse the view; treat it as no zoom.
  double zx = zoom.x > 0 ? zoom.x : 1.0, zy = zoom.y > 0 ? zoom.y : 1.0;
  Vec2 c = get_camera_screen_center();
  // With zoom 0.5 and centre x 100, the scale is 2 and the shift 320 - 200 = 120, so world x 100
  // lands on 320.
  return {1.0 / zx, 0, 0, 1.0 / zy, SCREEN_WIDTH / 2.0 - c.x / zx, SCREEN_HEIGHT / 2.0 - c.y / zy};
}

void Camera2D::make_current() {
  current = true;
  SceneTree* t = get_tree();
  if (!t) return;
  auto& cams = t->cameras;
  std::erase(cams, handle());
  cams.push_back(handle());
  for (ObjectId id : cams)
    if (auto* other = ref_cast<Camera2D>(id); other && other != this) other->current = false;
}

void Camera2D::_engine_enter_tree() {
  get_tree()->cameras.push_back(handle());
  if (current) make_current();
}

void Camera2D::_engine_exit_tree() { std::erase(get_tree()->cameras, handle()); }

Camera2D* current_camera(const SceneTree& tree) {
  for (auto it = tree.cameras.rbegin(); it != tree.cameras.rend(); ++it)
    if (auto* c = ref_cast<Camera2D>(*it); c && c->current) return c;
  return nullptr;
}

}  // namespace td
