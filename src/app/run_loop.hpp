#pragma once
// The frame loop, separate from main() so that end-to-end tests and benchmarks can drive the
// same loop headless. One iteration: platform events, then the frames that are due, each with the
// input script's events for it and the hooks around it (the replay recorder), then the draw list
// to the renderer.
//
// The simulation always steps in frames of exactly 1/60 s. In a window the real time that passed
// is gathered and spent in whole frames (none, one or a few of them per picture shown), so the
// game's own time never depends on the display: a replay's frame N is the recording's frame N.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/draw_list.hpp"

namespace td { class SceneTree; }

namespace trapdoor {

class InputScript;

// Something that runs around every frame of the game: before it, when the frame's events wait
// in the input queue, and after it.
class FrameHooks {
 public:
  virtual ~FrameHooks() = default;
  virtual void before_frame(td::SceneTree&) {}
  virtual void after_frame(td::SceneTree&) {}
};

// After a stall (a dragged window, a debugger) at most this many frames catch up; the rest of
// the time is let go, as the game's own physics does after a long frame.
inline constexpr int MAX_CATCH_UP_FRAMES = 8;

struct LoopConfig {
  td::RenderBackend* renderer = nullptr;  // null: nothing is drawn
  std::optional<uint64_t> max_frames;     // stop after this many frames
  InputScript* script = nullptr;
  std::vector<FrameHooks*> hooks;
  std::function<bool()> poll_events;      // false: the window was closed; null: no platform
  std::function<double()> frame_dt;       // real seconds since the last picture; null: one frame each
  td::DrawList* last_frame = nullptr;     // when set, receives the last frame's draw list
};

struct LoopResult {
  uint64_t frames = 0;  // frames run by this call
  bool window_closed = false;
};

// Whole frames of 1/60 s due after `elapsed` more real seconds, out of `carry`, which keeps the
// rest for the next picture.
int frames_due(double elapsed, double& carry);

// One frame of the game with everything that goes around it.
void step_frame(td::SceneTree& tree, InputScript* script, const std::vector<FrameHooks*>& hooks);

LoopResult run_loop(td::SceneTree& tree, const LoopConfig& config);

}  // namespace trapdoor
