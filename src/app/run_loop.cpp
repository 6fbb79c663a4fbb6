/*
 * Turns measured real time into whole fixed-length steps of the game and shows one picture per
 * pass. The loop asks for the number of frames due, runs each one with its script events and
 * hooks, then builds the draw list from the tree's final state. It ends on a quit or watch request
 * from the tree, at the frame limit, or when polling reports the window closed.
 */
#include "app/run_loop.hpp"

#include <cmath>

#include "app/input_script.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"

namespace trapdoor {

int frames_due(double elapsed, double& carry) {
  constexpr double DT = td::SceneTree::PHYSICS_DT;
  // Written as a negation so that NaN is turned away too, before it can spoil the carry.
  if (!(elapsed > 0.0)) return 0;
  carry += elapsed;
  // A tiny tolerance: 1/60 s measured as 0.016666 must still make one frame.
  int due = static_cast<int>(std::floor((carry + 1e-6) / DT));
  // From an empty carry, 0.040 s gives 2 frames and leaves about 0.0067 s. 0.016666 s gives 1 and
  // a tiny negative rest, which the next line clears.
  carry -= due * DT;
  if (carry < 0) carry = 0;
  if (due > MAX_CATCH_UP_FRAMES) {
    due = MAX_CATCH_UP_FRAMES;
    carry = 0;
  }
  return due;
}

void step_frame(td::SceneTree& tree, InputScript* script, const std::vector<FrameHooks*>& hooks) {
  // The script's events for the coming frame join the queue after the platform's.
  if (script) script->apply(tree.frame_count + 1, tree.input);
  for (FrameHooks* h : hooks) h->before_frame(tree);
  tree.frame(td::SceneTree::PHYSICS_DT);
  for (FrameHooks* h : hooks) h->after_frame(tree);
}

LoopResult run_loop(td::SceneTree& tree, const LoopConfig& config) {
  LoopResult result;
  td::DrawListBuilder builder;
  td::DrawList local;
  td::DrawList& list = config.last_frame ? *config.last_frame : local;
  const bool draw = config.renderer || config.last_frame;
  double carry = 0.0;
  while (!tree.quit_requested && tree.watch_request.empty()) {
    if (config.max_frames && result.frames >= *config.max_frames) break;
    if (config.poll_events && !config.poll_events()) {
      result.window_closed = true;
      break;
    }
    int due = 1;
    if (config.frame_dt) {
      const double elapsed = config.frame_dt();
      tree.count_picture(elapsed);
      due = frames_due(elapsed, carry);
    }
    // A frame may itself raise a quit or watch request, so the rest of a catch-up batch is
    // dropped.
    for (int i = 0; i < due && !tree.quit_requested && tree.watch_request.empty(); ++i) {
      if (config.max_frames && result.frames >= *config.max_frames) break;
      step_frame(tree, config.script, config.hooks);
      ++result.frames;
    }
    if (draw) {
      builder.build(tree, list);
      if (config.renderer) config.renderer->render(list);
    }
  }
  return result;
}

}  // namespace trapdoor
