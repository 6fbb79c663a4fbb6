#pragma once
// The object tree. A Node owns its children; everything else refers to nodes through Ref.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/signal.hpp"

namespace td {

class SceneTree;
struct InputEvent;

enum class PauseMode : uint8_t {
  Inherit,  // as the parent (the root stops)
  Process,  // runs while the tree is paused
  Stop,     // stands still while the tree is paused
};

// Which drawing role a node's class plays, fixed by the engine class it derives from, so the
// draw walk and the transform chain read one byte instead of asking the type system per node.
enum class CanvasRole : uint8_t {
  None,   // a plain Node: its 2D children start on the canvas again
  Item,   // a Node2D
  YSort,  // a Node2D that draws its children by y
  Layer,  // a CanvasLayer
};

class Node {
 public:
  explicit Node(std::string name = "Node");
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  PauseMode pause_mode = PauseMode::Inherit;

  // Hooks. _ready runs once, the first time the node enters a tree, after its children's.
  virtual void _enter_tree() {}
  virtual void _ready() {}
  virtual void _process(double /*dt*/) {}
  virtual void _physics_process(double /*dt*/) {}
  virtual void _input(const InputEvent& /*event*/) {}
  virtual void _exit_tree() {}

  // Tree structure.
  Node* get_parent() const { return parent_; }
  SceneTree* get_tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }
  const std::vector<std::unique_ptr<Node>>& get_children() const { return children_; }
  size_t get_child_count() const { return children_.size(); }
  Node* get_child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int get_index() const;  // position among the parent's children, -1 without parent

  // Immediate add. Returns the child for convenience.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T>
  T* add(std::unique_ptr<T> child) {
    T* raw = child.get();
    add_child(std::move(child));
    return raw;
  }
  template <class T, class... A>
  T* make_child(A&&... args) {
    return add(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Applied at the end of the frame, in call order, before frees. Outside a tree: immediate.
  void add_child_deferred(std::unique_ptr<Node> child);
  // Detaches a child without freeing it (for moving it under another parent).
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, size_t to_index);

  // Freed at the end of the frame. Outside any tree the caller still owns the node.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }

  // Child by name, or a '/'-separated path of names ("Body/Sprite", "../Sibling", "."); a
  // leading '/' starts at the top of the tree ("/root/PauseManager"). Null when missing.
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  // First descendant of that name in tree order (depth first, children in order).
  Node* find_node(std::string_view name) const;
  template <class T>
  T* find_child_of_type() const {
    for (auto& c : children_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  // Resolved pause behaviour: does this node update now?
  PauseMode resolved_pause_mode() const;
  bool can_process() const;

  ObjectId handle() const { return id_; }
  CanvasRole canvas_role() const { return canvas_role_; }
  bool is_node2d() const { return canvas_role_ == CanvasRole::Item || canvas_role_ == CanvasRole::YSort; }

 protected:
  CanvasRole canvas_role_ = CanvasRole::None;  // set by the constructors of Node2D, YSort, CanvasLayer
  // Engine classes (bodies, areas, cameras) register with the tree's services here, so that a
  // game class overriding _enter_tree/_exit_tree never has to remember to call its base.
  virtual void _engine_enter_tree() {}
  virtual void _engine_exit_tree() {}

 private:
  friend class SceneTree;
  void enter_tree_recursive(SceneTree* tree);
  void exit_tree_recursive();
  void ready_recursive();
  void invalidate_handles_recursive();

  std::vector<std::unique_ptr<Node>> children_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  ObjectId id_;
  bool ready_done_ = false;
  bool queued_free_ = false;
  bool dying_ = false;  // handles cleared, waiting for the tree to delete it
};

template <class T>
Ref<T>::Ref(T* obj) : id_(obj ? static_cast<const Node*>(obj)->handle() : ObjectId{}) {}

template <class... Args>
int Signal<Args...>::connect(const Node* owner, Fn fn) {
  return add(owner ? owner->handle() : ObjectId{}, owner != nullptr, std::move(fn));
}

// Checked downcast of a handle: null when dead or of another class.
template <class T>
T* ref_cast(ObjectId id) {
  return dynamic_cast<T*>(HandleTable::instance().lookup(id));
}

}  // namespace td
