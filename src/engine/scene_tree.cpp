#include "engine/scene_tree.hpp"

#include <algorithm>

#include "engine/audio_backend.hpp"
#include "engine/physics_world.hpp"

namespace td {

SceneTree::SceneTree()
    : physics(std::make_unique<PhysicsWorld>()),
      audio(std::make_unique<RecordingAudioBackend>()),
      root_(std::make_unique<Node>("root")) {
  textures.console = &console;
  scenes.console = &console;
  root_->enter_tree_recursive(this);
  root_->ready_recursive();
}

SceneTree::~SceneTree() {
  for (auto& a : adds_) discard(std::move(a.child));
  adds_.clear();
  frees_.clear();
  root_->exit_tree_recursive();
  root_->invalidate_handles_recursive();
  root_.reset();
}

void SceneTree::collect(std::vector<Entry>& out) const {
  out.clear();
  // Iterative pre-order walk: deep trees must not overflow the stack.
  std::vector<const Node*>& stack = walk_stack_;
  stack.assign(1, root_.get());
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    out.push_back({const_cast<Node*>(n), n->handle()});
    const auto& ch = n->get_children();
    for (size_t i = ch.size(); i-- > 0;) stack.push_back(ch[i].get());
  }
}

std::vector<SceneTree::Entry> SceneTree::take_walk() {
  if (walk_cache_version_ != structure_version_) {
    collect(walk_cache_);
    walk_cache_version_ = structure_version_;
  }
  // Handed out by value so a pass may run while the structure changes under it; the next
  // take sees the new version and walks again.
  return std::move(walk_cache_);
}

void SceneTree::frame(double dt) {
  ++frame_count;
  last_dt = dt;
  if (!fps_from_pictures_) count_fps(dt);
  audio->update(dt);  // voices that ended last frame are no longer playing

  std::vector<InputEvent> events = input.begin_frame(frame_count);
  if (!events.empty()) {
    std::vector<Entry> list;
    collect(list);
    for (const InputEvent& e : events)
      for (const Entry& en : list)
        if (alive(en) && en.node->can_process()) en.node->_input(e);
  }

  physics_accumulator += dt;
  int steps = 0;
  // A tiny tolerance keeps a dt of exactly 1/60 at one tick per frame despite rounding.
  while (physics_accumulator + 1e-9 >= PHYSICS_DT) {
    if (steps == max_physics_steps_per_frame) {
      physics_accumulator = 0.0;
      break;
    }
    physics_tick();
    physics_accumulator -= PHYSICS_DT;
    ++steps;
  }
  if (physics_accumulator < 0) physics_accumulator = 0;

  std::vector<Entry> list = take_walk();
  for (const Entry& en : list)
    if (alive(en) && en.node->can_process()) en.node->_process(dt);
  give_back_walk(std::move(list));

  flush_deferred();
}

void SceneTree::count_picture(double elapsed) {
  if (!fps_from_pictures_) {
    fps_from_pictures_ = true;
    fps_frames_ = 0;
    fps_time_ = 0.0;
    fps_measured_ = false;
  }
  if (elapsed > 0.0) count_fps(elapsed);
}

void SceneTree::count_fps(double dt) {
  ++fps_frames_;
  fps_time_ += dt;
  if (fps_time_ + 1e-9 >= 1.0) {
    fps_ = fps_frames_ / fps_time_;
    fps_measured_ = true;
    fps_frames_ = 0;
    fps_time_ = 0.0;
  } else if (!fps_measured_ && fps_time_ > 0.0) {
    fps_ = fps_frames_ / fps_time_;
  }
}

void SceneTree::physics_tick() {
  ++physics_tick_count;
  in_physics_tick = true;
  std::vector<Entry> list = take_walk();
  for (const Entry& en : list)
    if (alive(en) && en.node->can_process()) en.node->_physics_process(PHYSICS_DT);
  give_back_walk(std::move(list));
  physics->step(*this, PHYSICS_DT);
  in_physics_tick = false;
}

void SceneTree::queue_add(Node* parent, std::unique_ptr<Node> child) {
  adds_.push_back({parent->handle(), std::move(child)});
}

void SceneTree::queue_free_node(Node* node) { frees_.push_back(node->handle()); }

void SceneTree::flush_deferred() {
  // Work queued by _ready or _exit_tree of what we apply joins this same flush.
  for (int round = 0; (!adds_.empty() || !frees_.empty()); ++round) {
    if (round == 10000) {
      console.printerr("erro: fila de objetos nunca esvazia");
      for (auto& a : adds_) discard(std::move(a.child));
      adds_.clear();
      frees_.clear();
      break;
    }
    std::vector<PendingAdd> adds;
    adds.swap(adds_);
    adds_.swap(spare_adds_);  // reuse last round's storage for what this round queues
    for (auto& a : adds) {
      Node* parent = HandleTable::instance().lookup(a.parent);
      // A child freed before it arrived, or whose parent is gone, never enters the tree.
      if (parent && !parent->is_queued_for_deletion() && !a.child->is_queued_for_deletion())
        parent->add_child(std::move(a.child));
      else
        discard(std::move(a.child));
    }
    adds.clear();
    spare_adds_.swap(adds);
    std::vector<ObjectId> frees;
    frees.swap(frees_);
    frees_.swap(spare_frees_);
    free_batch(frees);
    frees.clear();
    spare_frees_.swap(frees);
  }
}

void SceneTree::discard(std::unique_ptr<Node> node) {
  if (!node) return;
  node->invalidate_handles_recursive();
  node.reset();
}

void SceneTree::free_batch(const std::vector<ObjectId>& ids) {
  // Each node in call order leaves the tree and loses its handles (its whole subtree's) before
  // the next one is looked at, so a later _exit_tree already sees earlier ones as dead.
  std::vector<Node*>& dead = dead_;
  dead.clear();
  for (ObjectId id : ids) {
    Node* n = HandleTable::instance().lookup(id);
    // The root, or a node someone took out of the tree and owns now, is not ours to delete.
    // It stays marked, so it is freed if it ever enters a tree again.
    if (!n || !n->parent_) continue;
    if (n->is_inside_tree()) n->exit_tree_recursive();
    n->invalidate_handles_recursive();
    n->dying_ = true;
    dead.push_back(n);
  }
  if (dead.empty()) return;
  // Detach with one pass per parent instead of one erase per node: freeing thousands of
  // children of one layer stays linear.
  std::vector<Node*>& parents = parents_;
  parents.clear();
  for (Node* n : dead)  // siblings usually come in runs: skip the repeats before sorting
    if (n->parent_ && (parents.empty() || parents.back() != n->parent_)) parents.push_back(n->parent_);
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  for (Node* p : parents)
    std::erase_if(p->children_, [](std::unique_ptr<Node>& c) {
      if (!c->dying_) return false;
      c.release();  // deleted below, in call order
      return true;
    });
  for (Node* n : dead) {
    if (!n->parent_) continue;  // an _exit_tree took it out of the tree: its new owner has it
    n->parent_ = nullptr;
    delete n;  // ownership was released from the parent's list just above
  }
  dead.clear();
}

}  // namespace td
