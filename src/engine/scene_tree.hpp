#pragma once
// The tree and its frame. One frame: (1) input events, (2) fixed 1/60 s physics ticks from an
// accumulator, each followed by the overlap events, (3) _process in tree order, (4) deferred
// adds then frees until nothing is pending. Drawing reads the tree afterwards.
#include <cstdint>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/console.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/scene_library.hpp"
#include "engine/window_control.hpp"

namespace td {

class PhysicsWorld;
class AudioBackend;

class SceneTree {
 public:
  static constexpr double PHYSICS_DT = 1.0 / 60.0;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node* root() const { return root_.get(); }
  Node* find_node(std::string_view name) const { return root_->find_node(name); }

  // Runs steps 1 to 4 of one frame with the given elapsed time in seconds.
  void frame(double dt);
  void flush_deferred();

  bool paused = false;
  // Catch-up cap after a stall: at most this many physics ticks in one frame; the rest is dropped.
  int max_physics_steps_per_frame = 8;

  Console console;
  Rng rng;
  Input input;
  // Which keys and pad buttons drive which actions; the platform follows its changes.
  BindingTable bindings;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<AudioBackend> audio;  // a recording null backend unless the platform sets one
  TextureCache textures;                // pictures by data path; its data_dir is the asset folder
  SceneLibrary scenes;                  // the game's templates by path
  NullWindowControl null_window;        // stands in while no real window is attached
  WindowControl* window = &null_window;  // fullscreen and mouse capture; the platform sets its own

  // Engine bookkeeping, kept by the nodes concerned.
  std::vector<ObjectId> cameras;  // Camera2D nodes in the tree, in the order they were made current
  uint32_t next_voice_id = 1;     // AudioStreamPlayer voices
  // Handles a layer above keeps for objects it finds once by name and then reaches every frame
  // (the game's program-wide objects), in slots it numbers itself. Read through the handle
  // table, so a freed object reads null and is looked up again.
  mutable std::vector<ObjectId> kept_handles;

  // The program's replays, for a screen that offers to watch one: the file the program records
  // the current run into (empty while it records none), and a file a screen asks to watch, which
  // the program turns to once the frame is over (the session then ends as if closed).
  std::string recording_path;
  std::string watch_request;

  uint64_t frame_count = 0;         // frames started so far; the current frame's number
  uint64_t physics_tick_count = 0;  // physics ticks run so far
  double last_dt = 0.0;             // Δt of the current frame
  // Frames counted over the last whole second of Δt (an estimate during the first second).
  double frames_per_second() const { return fps_; }
  // A window's loop steps the game in fixed frames and shows pictures at the display's pace: it
  // reports each picture's real time here, and the figure above counts pictures from then on.
  void count_picture(double elapsed);
  double physics_accumulator = 0.0;
  bool in_physics_tick = false;

  bool quit_requested = false;
  int exit_code = 0;
  void quit(int code = 0) {
    quit_requested = true;
    exit_code = code;
  }

  // Used by Node.
  void structure_changed() { ++structure_version_; }
  uint64_t structure_version_ = 0;
  void queue_add(Node* parent, std::unique_ptr<Node> child);
  void queue_free_node(Node* node);
  size_t pending_count() const { return adds_.size() + frees_.size(); }

 private:
  struct Entry {
    Node* node;
    ObjectId id;
  };
  void collect(std::vector<Entry>& out) const;
  // The walk in tree order, rebuilt only when a node entered, left or moved since the last one.
  std::vector<Entry> take_walk();
  void give_back_walk(std::vector<Entry> list) { walk_cache_ = std::move(list); }
  std::vector<Entry> walk_cache_;
  uint64_t walk_cache_version_ = UINT64_MAX;
  static bool alive(const Entry& e) { return HandleTable::instance().lookup(e.id) == e.node; }
  void physics_tick();
  void count_fps(double dt);
  void free_batch(const std::vector<ObjectId>& ids);
  static void discard(std::unique_ptr<Node> node);

  std::unique_ptr<Node> root_;
  struct PendingAdd {
    ObjectId parent;
    std::unique_ptr<Node> child;
  };
  std::vector<PendingAdd> adds_;
  std::vector<ObjectId> frees_;
  std::vector<Node*> dead_, parents_;  // scratch of free_batch
  std::vector<PendingAdd> spare_adds_;  // storage kept between flushes
  std::vector<ObjectId> spare_frees_;
  mutable std::vector<const Node*> walk_stack_;
  double fps_ = 0.0, fps_time_ = 0.0;
  int fps_frames_ = 0;
  bool fps_measured_ = false;
  bool fps_from_pictures_ = false;
};

}  // namespace td
