/*
 * Shows a replay picture by picture with a control bar over the game. Each picture reads the
 * viewer's own controls, turns the elapsed time into a number of game frames, steps them with the
 * playback as hook, then draws the tree and the bar. Frames before the file's own run are stepped
 * in large batches and not drawn. The controls have an input of their own, apart from the tree's,
 * which receives the recorded events.
 */
#include "app/replay_viewer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/replay_playback.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/input.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_tree.hpp"

namespace trapdoor {

namespace {

constexpr double BAR_TOP = 342;
constexpr double BAR_HEIGHT = td::SCREEN_HEIGHT - BAR_TOP;
// Frames run per picture while stepping past the session before the file's run: enough to get
// there in a moment, few enough that the window keeps answering.
constexpr int FAST_FORWARD_FRAMES = 600;

struct ButtonPlace {
  ViewerButton button;
  td::Rect2 rect;
};
// One table serves both drawing and hit testing, so a button moved here moves in both. The
// rectangles must not overlap, as the first match wins.
constexpr ButtonPlace BUTTONS[] = {
    {ViewerButton::Pause, {{62, BAR_TOP + 3}, {44, 13}}},
    {ViewerButton::Slower, {{112, BAR_TOP + 3}, {24, 13}}},
    {ViewerButton::Faster, {{168, BAR_TOP + 3}, {24, 13}}},
    {ViewerButton::Menu, {{566, BAR_TOP + 3}, {68, 13}}},
};

const td::Color BAR_INK = td::Color::hex("#14101ee6");
const td::Color BUTTON = td::Color::hex("#3b2d4f");
const td::Color TEXT = td::Color::hex("#f4ead5");
const td::Color RED = td::Color::hex("#e0443c");
const td::Color DIM = td::Color::hex("#a89db8");

void rect(td::DrawList& list, td::Rect2 r, td::Color color) {
  td::DrawCommand c;
  c.kind = td::DrawKind::Rect;
  c.size = r.size;
  c.xform = {1, 0, 0, 1, r.position.x, r.position.y};
  c.color = color;
  list.commands.push_back(c);
}

void text(td::DrawList& list, td::Vec2 at, std::string_view s, td::Color color) {
  td::DrawCommand c;
  c.kind = td::DrawKind::Text;
  c.xform = {1, 0, 0, 1, at.x, at.y};
  c.color = color;
  c.font_scale = 1;
  // The text has to be set before the push, because the list stores a copy of the command.
  list.set_text(c, s);
  list.commands.push_back(c);
}

void button(td::DrawList& list, ViewerButton which, std::string_view label) {
  for (const ButtonPlace& b : BUTTONS)
    if (b.button == which) {
      rect(list, b.rect, BUTTON);
      const double w = td::text_width(label);
      // Centred across the button: a label 30 wide on the 44 wide Pause button starts at 62 + 7 =
      // 69.
      text(list, {b.rect.position.x + (b.rect.size.x - w) / 2, b.rect.position.y + 3}, label, TEXT);
    }
}

bool inside(td::Rect2 r, td::Vec2 p) {
  // The right and bottom edges are outside: Pause takes x from 62 up to, but not including, 106.
  return p.x >= r.position.x && p.y >= r.position.y && p.x < r.position.x + r.size.x && p.y < r.position.y + r.size.y;
}

}  // namespace

ViewerButton viewer_button_at(td::Vec2 p) {
  for (const ButtonPlace& b : BUTTONS)
    if (inside(b.rect, p)) return b.button;
  return ViewerButton::None;
}

void draw_viewer_bar(td::DrawList& list, const ViewerState& s, uint64_t frame, uint64_t last_frame) {
  rect(list, {{0, BAR_TOP}, {td::SCREEN_WIDTH, BAR_HEIGHT}}, BAR_INK);
  rect(list, {{0, BAR_TOP}, {td::SCREEN_WIDTH, 1}}, RED);
  rect(list, {{8, BAR_TOP + 6}, {6, 6}}, RED);  // the recording light
  text(list, {18, BAR_TOP + 6}, "REPLAY", RED);
  button(list, ViewerButton::Pause, s.paused || s.finished ? "Play" : "Pause");
  button(list, ViewerButton::Slower, "<<");
  text(list, {143, BAR_TOP + 6}, "x" + std::to_string(s.speed), TEXT);
  button(list, ViewerButton::Faster, ">>");
  const std::string where = s.finished ? "End of replay" : "Frame " + std::to_string(frame) + " / " + std::to_string(last_frame);
  text(list, {204, BAR_TOP + 6}, where, s.finished ? RED : TEXT);
  // How far the replay has come, under the frame count.
  const double share = last_frame ? std::min(1.0, static_cast<double>(frame) / static_cast<double>(last_frame)) : 1.0;
  rect(list, {{204, BAR_TOP + 15}, {150, 2}}, BUTTON);
  rect(list, {{204, BAR_TOP + 15}, {std::floor(150 * share), 2}}, RED);  // whole pixels: every renderer draws them alike
  text(list, {366, BAR_TOP + 6}, "Space pause  Left/Right speed", DIM);
  button(list, ViewerButton::Menu, "Esc: Menu");
}

ReplayViewer::ReplayViewer(td::SceneTree& tree, ReplayPlayback& playback, const ViewerConfig& config)
    : tree_(tree), playback_(playback), config_(config) {
  // Halving and doubling from 1, 2 or 4 stays on those values. A start at 3 is kept, and then goes
  // to 1 or 4.
  state_.speed = std::clamp(config.start_speed, 1, 4);
}

// Returns false when the viewer is to close, with exit already set; true asks for another picture.
bool ReplayViewer::picture(double elapsed) {
  td::SceneTree& tree = tree_;
  ViewerButton pressed = ViewerButton::None;
  if (td::Input* in = config_.controls) {
    // The controls count their own frames, since the tree's count stands still while paused and
    // their presses must still register.
    for (const td::InputEvent& e : in->begin_frame(++control_frame_))
      if (e.type == td::InputEvent::Type::MouseDown || e.type == td::InputEvent::Type::TouchDown)
        if (ViewerButton b = viewer_button_at(e.position); b != ViewerButton::None) pressed = b;
    // One action per picture: a key replaces a click, and of several keys the last one tested here
    // wins.
    if (in->is_action_just_pressed("esc")) pressed = ViewerButton::Menu;
    if (in->is_action_just_pressed("attack") || in->is_action_just_pressed("enter")) pressed = ViewerButton::Pause;
    if (in->is_action_just_pressed("ui_left")) pressed = ViewerButton::Slower;
    if (in->is_action_just_pressed("ui_right")) pressed = ViewerButton::Faster;
  }
  switch (pressed) {
    case ViewerButton::Menu: exit = ViewerExit::ToMenu; return false;
    // A pause pressed during the skip is remembered and takes hold once the run is reached.
    case ViewerButton::Pause: state_.paused = !state_.paused; break;
    case ViewerButton::Slower: state_.speed = std::max(1, state_.speed / 2); break;
    case ViewerButton::Faster: state_.speed = std::min(4, state_.speed * 2); break;
    case ViewerButton::None: break;
  }
  const uint64_t last = playback_.last_frame();
  std::vector<FrameHooks*> hooks{&playback_};
  // Speed multiplies whole frames and leaves their length alone, so the digests still match: 2
  // frames due at x4 become 8 steps.
  int due = frames_due(elapsed, carry_) * state_.speed;
  // The session's frames before this file's run go by unseen, up to the run's first frame.
  const bool skipping = tree.frame_count + 1 < playback_.run_frame();
  if (skipping) due = FAST_FORWARD_FRAMES;
  if (state_.paused && !skipping) due = 0;
  for (int i = 0; i < due; ++i) {
    if (tree.quit_requested || tree.frame_count >= last) break;
    // Tested before every step, or a batch of 600 would run past the start of the run.
    if (skipping && tree.frame_count + 1 >= playback_.run_frame()) break;
    // The playback hook runs in skipped frames as well, so their events are fed and their digests
    // compared.
    step_frame(tree, nullptr, hooks);
    if (config_.stop_at_frame && tree.frame_count >= *config_.stop_at_frame) break;
  }
  state_.finished = tree.quit_requested || tree.frame_count >= last;
  // The end clears a pause, so pressing the button there has no lasting effect.
  if (state_.finished) state_.paused = false;
  // Still short of the run: nothing is drawn, and the loop goes round again to poll the window.
  if (tree.frame_count + 1 < playback_.run_frame() && !state_.finished) return true;
  td::DrawList& list = config_.last_frame ? *config_.last_frame : local_;
  builder_.build(tree, list);
  // Added after the game's own commands, so that the bar lies over the picture.
  draw_viewer_bar(list, state_, tree.frame_count, last);
  if (config_.renderer) config_.renderer->render(list);
  // Tested after rendering, so the stop frame itself is drawn and left in the caller's list if one
  // was given.
  if (config_.stop_at_frame && tree.frame_count >= *config_.stop_at_frame) {
    exit = ViewerExit::Closed;
    return false;
  }
  return true;
}

ViewerExit view_replay(td::SceneTree& tree, ReplayPlayback& playback, const ViewerConfig& config) {
  ReplayViewer viewer(tree, playback, config);
  for (;;) {
    if (config.poll_events && !config.poll_events()) return ViewerExit::Closed;
    // Without a clock each picture stands for one physics step, so the pace does not depend on
    // real time.
    const double elapsed = config.frame_dt ? config.frame_dt() : td::SceneTree::PHYSICS_DT;
    if (config.frame_dt) tree.count_picture(elapsed);
    if (!viewer.picture(elapsed)) return viewer.exit;
  }
}

}  // namespace trapdoor
