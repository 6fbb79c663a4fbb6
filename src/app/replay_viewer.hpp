#pragma once
// Watching a replay in the window: the recorded frames at x1, x2 or x4, paused, stepped past the
// menus of the session before the file's own run, with a bar of controls at the foot of the
// picture. The player's keys drive the viewer, never the replayed game.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/draw_list.hpp"
#include "engine/draw_list_builder.hpp"

namespace td {
class Input;
class SceneTree;
}  // namespace td

namespace trapdoor {

class ReplayPlayback;

struct ViewerConfig {
  td::RenderBackend* renderer = nullptr;
  std::function<bool()> poll_events;
  std::function<double()> frame_dt;
  td::Input* controls = nullptr;  // the player's keys, mouse and fingers, apart from the game's input
  td::DrawList* last_frame = nullptr;
  // A test's way in: frames to run before the first picture and the speed to start at.
  std::optional<uint64_t> stop_at_frame;  // quit the viewer (as closed) once this frame has run
  int start_speed = 1;
};

enum class ViewerExit { Closed, ToMenu };

struct ViewerState {
  int speed = 1;  // 1, 2 or 4 frames of the game per frame shown
  bool paused = false;
  bool finished = false;
};

// The viewer's controls as drawn: what a click or tap on them does.
enum class ViewerButton { None, Pause, Slower, Faster, Menu };
ViewerButton viewer_button_at(td::Vec2 logical);
// Appends the bar of controls to a frame's draw list.
void draw_viewer_bar(td::DrawList& list, const ViewerState& state, uint64_t frame, uint64_t last_frame);

// One picture at a time, for a loop that is not ours (the browser's animation frames).
class ReplayViewer {
 public:
  ReplayViewer(td::SceneTree& tree, ReplayPlayback& playback, const ViewerConfig& config);
  // Reads the controls, runs the frames due in `elapsed` real seconds and draws; false when the
  // viewer is done (`exit` says how).
  bool picture(double elapsed);
  ViewerExit exit = ViewerExit::Closed;
  const ViewerState& state() const { return state_; }

 private:
  td::SceneTree& tree_;
  ReplayPlayback& playback_;
  ViewerConfig config_;
  ViewerState state_;
  td::DrawList local_;
  td::DrawListBuilder builder_;
  uint64_t control_frame_ = 0;
  double carry_ = 0.0;
};

// The whole loop: polls the platform, one picture per display frame, until the window closes or
// the player leaves for the menu.
ViewerExit view_replay(td::SceneTree& tree, ReplayPlayback& playback, const ViewerConfig& config);

}  // namespace trapdoor
