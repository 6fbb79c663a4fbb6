#pragma once
// The frame loop, separate from main() so that end-to-end tests and benchmarks can drive the
// same loop headless. One iteration: platform events, the input script's events for the frame,
// tree.frame(dt), then the draw list to the renderer.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/draw_list.hpp"

namespace td { class SceneTree; }

namespace trapdoor {

class InputScript;

struct LoopConfig {
  td::RenderBackend* renderer = nullptr;  // null: nothing is drawn
  std::optional<uint64_t> max_frames;     // stop after this many frames
  InputScript* script = nullptr;
  std::function<bool()> poll_events;      // false: the window was closed; null: no platform
  std::function<double()> frame_dt;       // null: a fixed 1/60 s per frame
  td::DrawList* last_frame = nullptr;     // when set, receives the last frame's draw list
};

struct LoopResult {
  uint64_t frames = 0;  // frames run by this call
  bool window_closed = false;
};

LoopResult run_loop(td::SceneTree& tree, const LoopConfig& config);

}  // namespace trapdoor
