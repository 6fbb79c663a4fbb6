#pragma once
// A picture that runs through named frame lists at their own rate (effects, buttons, the menu's
// running character). The frame lists index one sheet cut into hframes x vframes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.hpp"
#include "engine/sprite.hpp"

namespace td {

class AnimatedSprite : public Node2D {
 public:
  struct Animation {
    std::vector<int> frames;  // sheet indices shown one after the other
    double fps = 5.0;
    bool loop = true;
  };

  explicit AnimatedSprite(std::string name = "AnimatedSprite", std::string texture_path = {})
      : Node2D(std::move(name)), texture_path(std::move(texture_path)) {}

  mutable TextureId texture = -1;  // same path-over-id rule as Sprite
  std::string texture_path;
  int hframes = 1, vframes = 1;
  std::map<std::string, Animation, std::less<>> animations;
  std::string animation;  // the current animation's name
  int frame = 0;          // index into the current animation's frame list
  bool playing = false;
  double speed_scale = 1.0;
  bool centered = true;
  Vec2 offset;
  bool flip_h = false, flip_v = false;
  // Reported once when a non-looping animation shows its last frame for its full time.
  Signal<const std::string&> animation_finished;

  Animation& add_animation(std::string name, std::vector<int> frames, double fps, bool loop = true);
  // The animation already playing runs on; an ended or another one starts from its first frame.
  void play(std::string_view name = {});
  void stop() { playing = false; }
  bool is_playing() const { return playing; }
  int sheet_frame() const;  // the sheet index on screen now

  void _process(double dt) final;
  void _draw(Canvas& canvas) const override;

 protected:
  void _engine_enter_tree() override;

 private:
  double elapsed_ = 0.0;  // time shown on the current frame
  mutable std::string resolved_path_;
};

}  // namespace td
