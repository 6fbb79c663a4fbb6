#pragma once
// The view of the world. The current camera's view centre (its global position plus offset)
// lands on the middle of the 640 x 360 screen; zoom below 1 magnifies, as it does for the
// game's zoom-in effects (screen = (world - centre) / zoom + (320, 180)).
#include "engine/node2d.hpp"

namespace td {

class Camera2D : public Node2D {
 public:
  explicit Camera2D(std::string name = "Camera2D") : Node2D(std::move(name)) {}

  Vec2 zoom{1.0, 1.0};
  Vec2 offset;
  // Among the cameras in the tree, the one made current last wins. Setting the flag by hand
  // works too: the last camera to enter the tree with the flag set is the current one.
  bool current = false;

  void make_current();
  Vec2 get_camera_screen_center() const { return global_position() + offset; }
  // World to logical screen pixels.
  Transform2D screen_transform() const;

 protected:
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;
};

// The camera the tree draws the world through, or null (then world = screen).
Camera2D* current_camera(const SceneTree& tree);

}  // namespace td
