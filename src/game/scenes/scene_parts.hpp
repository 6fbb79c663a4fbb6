#pragma once
// The pieces the templates are built from: a sprite cut from a sheet, and clips made from the
// rows of data/clip_frames.hpp.
#include <span>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/data/clip_frames.hpp"

namespace game::scene_parts {

// first, first + 1, ..., first + count - 1.
std::vector<int> frame_range(int first, int count);

// A child sprite of `owner` showing `sheet`, cut and placed as the row says.
td::Sprite* add_sprite(td::Node& owner, std::string name, const SheetLook& sheet);

// The clip of a row, stepping the sprite at `target` (relative to the clip player's parent; empty
// for that parent itself). Returns the clip for its call keys.
td::AnimationClip& add_clip(td::AnimationPlayer& ap, const ClipFrames& row, std::string target = {});
void add_clips(td::AnimationPlayer& ap, std::span<const ClipFrames> rows, const std::string& target = {});

// Frame keys from rows of timed frames.
std::vector<std::pair<double, int>> timed_keys(std::span<const TimedFrame> frames);

// Adds the row's frames as one more track of an existing clip (two sprites that change together).
void add_track(td::AnimationClip& clip, const ClipFrames& row, std::string target);

}  // namespace game::scene_parts
