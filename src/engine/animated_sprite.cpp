/*
 * Moves an index through the current named frame list as time passes and maps it to a cell of the
 * sheet when drawing. Starting an animation resets both the index and the time spent on it, and
 * processing then spends that time one frame at a time.
 */
#include "engine/animated_sprite.hpp"

#include "engine/scene_tree.hpp"

namespace td {

AnimatedSprite::Animation& AnimatedSprite::add_animation(std::string name, std::vector<int> fr, double fps, bool loop) {
  Animation& a = animations[std::move(name)];
  a = Animation{std::move(fr), fps, loop};
  return a;
}

void AnimatedSprite::_engine_enter_tree() {
  // Loads when the path has changed since the last load, or when a path is set but no valid id is
  // held.
  if (texture_path != resolved_path_ || (texture < 0 && !texture_path.empty())) {
    if (!texture_path.empty()) texture = get_tree()->textures.load(texture_path);
    resolved_path_ = texture_path;
  }
}

void AnimatedSprite::play(std::string_view name) {
  if (name.empty()) name = animation;
  if (playing && name == animation) return;
  if (animations.find(name) == animations.end()) {
    if (SceneTree* t = get_tree())
      t->console.printerr("erro: animação inexistente \"" + std::string(name) + "\" em " + this->name);
    return;
  }
  animation = std::string(name);
  frame = 0;
  elapsed_ = 0.0;
  playing = true;
}

int AnimatedSprite::sheet_frame() const {
  auto it = animations.find(animation);
  if (it == animations.end() || it->second.frames.empty()) return frame;
  const auto& fr = it->second.frames;
  // The index is a public field and may lie outside the list, so it is clamped: 9 in a list of 4
  // shows entry 3.
  int i = frame < 0 ? 0 : (frame >= static_cast<int>(fr.size()) ? static_cast<int>(fr.size()) - 1 : frame);
  return fr[static_cast<size_t>(i)];
}

void AnimatedSprite::_process(double dt) {
  if (!playing) return;
  auto it = animations.find(animation);
  if (it == animations.end() || it->second.frames.empty() || it->second.fps <= 0.0) return;
  const Animation& a = it->second;
  const double per_frame = 1.0 / a.fps;
  const int count = static_cast<int>(a.frames.size());
  elapsed_ += dt * (speed_scale > 0 ? speed_scale : 0.0);
  // Same rounding allowance as the clip player: 12 frames at 12 fps end on the 60th 1/60 step.
  while (playing && elapsed_ >= per_frame - 1e-9) {
    // The surplus stays for the next frame, so a long step can pass several frames and the average
    // rate holds.
    elapsed_ -= per_frame;
    if (frame + 1 < count) {
      ++frame;
    } else if (a.loop) {
      frame = 0;
    } else {
      // Cleared before the signal goes out, because play() ignores the animation already playing
      // and a handler may want to start it again.
      playing = false;
      elapsed_ = 0.0;
      std::string n = animation;
      animation_finished.emit(n);
    }
  }
}

void AnimatedSprite::_draw(Canvas& canvas) const {
  Sprite::resolve_path(canvas, texture_path, resolved_path_, texture);
  Sprite::draw_look(canvas, {texture, hframes, vframes, sheet_frame(), centered, offset, flip_h, flip_v, false, {}});
}

}  // namespace td
