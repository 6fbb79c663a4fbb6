/*
 * Turns the rows of the clip tables into sprites, clips and frame keys for the scene templates.
 * New clips and extra tracks both take their frame list from the same helper, so a row plays the
 * same frames either way.
 */
#include "game/scenes/scene_parts.hpp"

#include <numeric>

namespace game::scene_parts {

// The count must not be negative, since the cast would turn it into a huge size; 0 gives an empty
// list.
std::vector<int> frame_range(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

td::Sprite* add_sprite(td::Node& owner, std::string name, const SheetLook& sheet) {
  auto* s = owner.make_child<td::Sprite>(std::move(name), std::string(sheet.texture));
  s->hframes = sheet.hframes;
  s->vframes = sheet.vframes;
  s->offset = sheet.offset;
  return s;
}

namespace {
// A row may end on one frame outside its run: first 4, count 3, then 0 gives 4, 5, 6, 0. A
// negative `then` adds nothing.
std::vector<int> frames_of(const ClipFrames& row) {
  std::vector<int> frames = frame_range(row.first, row.count);
  if (row.then >= 0) frames.push_back(row.then);
  return frames;
}
}  // namespace

td::AnimationClip& add_clip(td::AnimationPlayer& ap, const ClipFrames& row, std::string target) {
  const std::vector<int> frames = frames_of(row);
  // The length counts the closing frame too: four frames at a step of 0.1 last 0.4 seconds.
  td::AnimationClip& c = ap.add_clip(std::string(row.clip), row.step * static_cast<double>(frames.size()), row.loop);
  c.frame_sequence(std::move(target), row.step, frames);
  return c;
}

void add_clips(td::AnimationPlayer& ap, std::span<const ClipFrames> rows, const std::string& target) {
  for (const ClipFrames& row : rows) add_clip(ap, row, target);
}

std::vector<std::pair<double, int>> timed_keys(std::span<const TimedFrame> frames) {
  std::vector<std::pair<double, int>> keys;
  for (const TimedFrame& f : frames) keys.emplace_back(f.time, f.frame);
  return keys;
}

// Only the row's frames and step are used here; the clip keeps its own length and loop flag.
void add_track(td::AnimationClip& clip, const ClipFrames& row, std::string target) {
  clip.frame_sequence(std::move(target), row.step, frames_of(row));
}

}  // namespace game::scene_parts
