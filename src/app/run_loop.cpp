#include "app/run_loop.hpp"

#include "app/input_script.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"

namespace trapdoor {

LoopResult run_loop(td::SceneTree& tree, const LoopConfig& config) {
  LoopResult result;
  td::DrawListBuilder builder;
  td::DrawList local;
  td::DrawList& list = config.last_frame ? *config.last_frame : local;
  const bool draw = config.renderer || config.last_frame;
  while (!tree.quit_requested) {
    if (config.max_frames && result.frames >= *config.max_frames) break;
    if (config.poll_events && !config.poll_events()) {
      result.window_closed = true;
      break;
    }
    double dt = config.frame_dt ? config.frame_dt() : td::SceneTree::PHYSICS_DT;
    // The script's events for the coming frame join the queue after the platform's.
    if (config.script) config.script->apply(tree.frame_count + 1, tree.input);
    tree.frame(dt);
    ++result.frames;
    if (draw) {
      builder.build(tree, list);
      if (config.renderer) config.renderer->render(list);
    }
  }
  return result;
}

}  // namespace trapdoor
