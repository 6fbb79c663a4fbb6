/*
 * Builds and takes apart the owning node tree. A child added under a parent already in a tree
 * first enters with its subtree, then gets its ready calls, children before parents; removal runs
 * the exit hooks and hands ownership back. Path and name lookups walk the same links downward, and
 * pause queries climb them. Deferred adds and frees go to the SceneTree, which also hears of
 * structure changes through structure_changed.
 */
#include "engine/node.hpp"

#include "engine/scene_tree.hpp"

namespace td {

Node::Node(std::string n) : name(std::move(n)), id_(HandleTable::instance().acquire(this)) {}

Node::~Node() {
  // Children go first so that their handles die while the parent is still whole.
  while (!children_.empty()) children_.pop_back();
  HandleTable::instance().release(id_);
}

int Node::get_index() const {
  if (!parent_) return -1;
  const auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  if (raw->parent_) raw->parent_->remove_child(raw).release();  // cannot happen with unique ownership
  raw->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) {
    // Two passes, so ready_recursive starts only after the whole subtree has entered.
    raw->enter_tree_recursive(tree_);
    raw->ready_recursive();
  }
  return raw;
}

void Node::add_child_deferred(std::unique_ptr<Node> child) {
  if (!child) return;
  if (tree_)
    tree_->queue_add(this, std::move(child));
  else
    add_child(std::move(child));
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() != child) continue;
    // The exit hooks run before the unlink, so they still see the parent.
    if (child->tree_) child->exit_tree_recursive();
    std::unique_ptr<Node> out = std::move(children_[i]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    out->parent_ = nullptr;
    return out;
  }
  return nullptr;
}

// to_index counts positions after the child is taken out: in [A, B, C], moving A to 1 gives [B, A,
// C]. Too large an index means the end; a node that is not a child here is ignored.
void Node::move_child(Node* child, size_t to_index) {
  int from = child->get_parent() == this ? child->get_index() : -1;
  if (from < 0) return;
  auto owned = std::move(children_[static_cast<size_t>(from)]);
  children_.erase(children_.begin() + from);
  if (to_index > children_.size()) to_index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to_index), std::move(owned));
  if (tree_) tree_->structure_changed();
}

// Outside a tree just the flag is set; enter_tree_recursive hands the node to the tree's queue
// once it enters.
void Node::queue_free() {
  if (queued_free_) return;
  queued_free_ = true;
  if (tree_) tree_->queue_free_node(this);
}

Node* Node::get_node(std::string_view path) const {
  const Node* cur = this;
  if (!path.empty() && path.front() == '/') {
    // Absolute: "/root/PauseManager" starts at the top of the tree, whose name may be given.
    while (cur->parent_) cur = cur->parent_;
    path.remove_prefix(1);
    size_t slash = path.find('/');
    // The top's name is optional: with a top named root, "/root/A" and "/A" both leave "A" to
    // walk.
    if (path.substr(0, slash) == cur->name)
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    if (part.empty() || part == ".") {
      next = cur;
    } else if (part == "..") {
      // Null above the top, which ends the walk with a null result.
      next = cur->parent_;
    } else {
      for (auto& c : cur->children_)
        if (c->name == part) {
          next = c.get();
          break;
        }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

Node* Node::find_node(std::string_view n) const {
  for (auto& c : children_) {
    if (c->name == n) return c.get();
    if (Node* f = c->find_node(n)) return f;
  }
  return nullptr;
}

PauseMode Node::resolved_pause_mode() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->pause_mode != PauseMode::Inherit) return n->pause_mode;
  return PauseMode::Stop;
}

bool Node::can_process() const {
  if (!tree_) return false;
  return !tree_->paused || resolved_pause_mode() == PauseMode::Process;
}

void Node::enter_tree_recursive(SceneTree* tree) {
  tree_ = tree;
  tree->structure_changed();
  _engine_enter_tree();
  _enter_tree();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->enter_tree_recursive(tree);
  if (queued_free_) tree->queue_free_node(this);
}

void Node::ready_recursive() {
  // Indexed because a _ready may add to this list, and growth would invalidate iterators.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ready_recursive();
  // The flag outlives leaving the tree, so a node added again gets no second _ready.
  if (!ready_done_ && tree_) {
    ready_done_ = true;
    _ready();
  }
}

void Node::exit_tree_recursive() {
  // A child freed earlier in the same batch has left already.
  for (size_t i = children_.size(); i-- > 0;)
    if (children_[i]->tree_) children_[i]->exit_tree_recursive();
  // The children have left by now; tree_ is cleared last so that both hooks can still reach the
  // tree.
  _exit_tree();
  _engine_exit_tree();
  if (tree_) tree_->structure_changed();
  tree_ = nullptr;
}

void Node::invalidate_handles_recursive() {
  for (auto& c : children_) c->invalidate_handles_recursive();
  HandleTable::instance().release(id_);
}

}  // namespace td
