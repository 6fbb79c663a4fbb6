/*
 * Runs small trees frame by frame and checks what a node can rely on: the order of its hooks, when
 * queued adds and frees take effect, when a Ref turns null, and which nodes a pause stops. A frame
 * runs its physics ticks, then process, then the queued changes; flush_deferred() does that last
 * step alone. The tree owns its nodes, so a raw pointer kept by a test is good only until the
 * node's free is flushed. Logs and flags that nodes write to are declared before the tree, because
 * its teardown can still write to them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene_tree.hpp"

using namespace td;

namespace {

using Log = std::vector<std::string>;

// Records every hook call into a shared log, so order rules can be asserted.
struct Probe : Node {
  // Not owned. It must outlive the probe, whose exit hook writes to it.
  Log* log;
  // Optional extra steps, empty unless a test sets them. They run after the hook's own log line,
  // so that line comes before anything the step causes.
  std::function<void(Probe&)> on_ready, on_process;
  Probe(std::string n, Log* l) : Node(std::move(n)), log(l) {}
  void _ready() override {
    log->push_back("ready " + name);
    if (on_ready) on_ready(*this);
  }
  void _process(double) override {
    log->push_back("process " + name);
    if (on_process) on_process(*this);
  }
  void _physics_process(double) override { log->push_back("physics " + name); }
  void _exit_tree() override { log->push_back("exit " + name); }
};

// Counts its updates; used where only "did it run" matters.
struct Counter : Node {
  int process = 0, physics = 0;
  using Node::Node;
  void _process(double) override { ++process; }
  void _physics_process(double) override { ++physics; }
};

}  // namespace

TEST(SceneTree, FrameOrderPhysicsBeforeProcessInTreeOrder) {
  Log log;  // outlives the tree, whose teardown still logs exits
  SceneTree tree;
  auto a = std::make_unique<Probe>("A", &log);
  a->make_child<Probe>("A1", &log);
  tree.root()->add_child(std::move(a));
  tree.root()->make_child<Probe>("B", &log);
  // Drops the ready lines logged while the tree was built.
  log.clear();
  // A frame of exactly PHYSICS_DT makes one tick, so each node shows up once per phase.
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(log, (Log{"physics A", "physics A1", "physics B", "process A", "process A1", "process B"}));
}

TEST(SceneTree, ReadyRunsChildrenFirstOnceOnEntering) {
  Log log;
  SceneTree tree;
  auto a = std::make_unique<Probe>("A", &log);
  a->make_child<Probe>("A1", &log);
  a->make_child<Probe>("A2", &log);
  EXPECT_TRUE(log.empty());  // outside a tree nothing is ready
  Probe* raw = tree.root()->add(std::move(a));
  // Children come before their parent, so a parent's _ready can count on children that are already
  // ready.
  EXPECT_EQ(log, (Log{"ready A1", "ready A2", "ready A"}));
  // Moving it elsewhere in the tree does not make it ready again.
  auto owned = tree.root()->remove_child(raw);
  tree.root()->add_child(std::move(owned));
  // Counts this one entry, so other lines that the move may log do not matter.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ready A"), 1);
}

TEST(SceneTree, PhysicsAccumulatorTicks) {
  struct Case {
    double dt;
    int frames;
    uint64_t ticks;
  };
  // Ticks come from dt times 60: 0.05 s owes 3. A 1 s stall owes 60 but gets 8, the cap when a
  // test sets none.
  const Case cases[] = {
      {1.0 / 60.0, 60, 60},   // one tick per 1/60 frame, rounding never skips or doubles one
      {1.0 / 120.0, 10, 5},   // a fast display ticks every other frame
      {0.05, 1, 3},           // a long frame catches up with several ticks
      {1.0 / 30.0, 4, 8},     // two per frame at 30 fps
      {1.0, 1, 8},            // a stall: capped, the rest dropped
      {0.0, 5, 0},
  };
  for (const Case& c : cases) {
    // A new tree for each case, so no leftover time carries over from the case before.
    SceneTree tree;
    auto* n = tree.root()->make_child<Counter>("N");
    for (int i = 0; i < c.frames; ++i) tree.frame(c.dt);
    EXPECT_EQ(tree.physics_tick_count, c.ticks) << "dt " << c.dt;
    EXPECT_EQ(n->physics, static_cast<int>(c.ticks)) << "dt " << c.dt;
    // Process runs once per frame whatever the number of ticks, even when dt is 0.
    EXPECT_EQ(n->process, c.frames);
  }
}

TEST(SceneTree, CatchUpCapDropsTheBacklog) {
  SceneTree tree;
  tree.max_physics_steps_per_frame = 3;
  tree.frame(1.0);
  EXPECT_EQ(tree.physics_tick_count, 3u);
  // Of the 60 ticks owed 3 ran, and the other 57 are thrown away rather than kept for later
  // frames.
  EXPECT_EQ(tree.physics_accumulator, 0.0);
  tree.frame(1.0 / 60.0);  // back to normal at once, no second burst
  EXPECT_EQ(tree.physics_tick_count, 4u);
}

TEST(SceneTree, DeferredAddsThenFreesInCallOrder) {
  Log log;
  SceneTree tree;
  auto* old = tree.root()->make_child<Probe>("Old", &log);
  auto* spawner = tree.root()->make_child<Probe>("Spawner", &log);
  spawner->on_process = [&](Probe& self) {
    // Queued before the two adds, yet carried out after them: the flush does adds first. Old has
    // already had its turn in this frame, so its process line is still logged.
    old->queue_free();
    self.get_parent()->add_child_deferred(std::make_unique<Probe>("New1", &log));
    self.get_parent()->add_child_deferred(std::make_unique<Probe>("New2", &log));
    self.on_process = nullptr;
  };
  log.clear();
  tree.frame(SceneTree::PHYSICS_DT);
  // New1 and New2 get ready but no physics or process line, because they enter after both walks of
  // this frame.
  EXPECT_EQ(log, (Log{"physics Old", "physics Spawner", "process Old", "process Spawner", "ready New1", "ready New2",
                      "exit Old"}));
  ASSERT_EQ(tree.root()->get_child_count(), 3u);
  // Old's removal moved Spawner from index 1 to 0, and the new nodes follow in call order.
  EXPECT_EQ(tree.root()->get_child(1)->name, "New1");
  EXPECT_EQ(tree.root()->get_child(2)->name, "New2");
}

TEST(SceneTree, FlushRepeatsWhileReadyQueuesMore) {
  Log log;
  SceneTree tree;
  auto first = std::make_unique<Probe>("First", &log);
  first->on_ready = [&](Probe& self) {
    auto second = std::make_unique<Probe>("Second", &log);
    second->on_ready = [&](Probe& s2) {
      s2.get_parent()->add_child_deferred(std::make_unique<Probe>("Third", &log));
      // self is the First probe. It is still alive here, since this call only queues its free.
      self.queue_free();  // the one that spawned us goes in the same flush
    };
    self.get_parent()->add_child_deferred(std::move(second));
  };
  tree.root()->add_child_deferred(std::move(first));
  // The add waits in the queue until the frame's flush, so nothing is ready yet.
  EXPECT_EQ(tree.pending_count(), 1u);
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(tree.pending_count(), 0u);
  // The first round readies First, which queues Second. The next readies Second, which queues
  // Third and the free of First. That round ends with its frees, so First exits before Third
  // enters in the last round.
  EXPECT_EQ(log, (Log{"ready First", "ready Second", "exit First", "ready Third"}));
  EXPECT_EQ(tree.find_node("First"), nullptr);
  EXPECT_NE(tree.find_node("Third"), nullptr);
}

TEST(SceneTree, FreeClearsHandlesOfTheSubtreeBeforeDestructors) {
  struct Watcher : Node {
    Ref<Node> other;
    bool* other_was_null;
    Watcher(std::string n, bool* flag) : Node(std::move(n)), other_was_null(flag) {}
    // Runs before the base Node destructor, so a Ref to a node of the same subtree is null here
    // only if the handles were cleared before the first destructor.
    ~Watcher() override { *other_was_null = other.get() == nullptr; }
  };
  // Both start false, so the test also fails if a destructor never runs.
  bool parent_saw_child_null = false, child_saw_parent_null = false;
  SceneTree tree;
  auto* parent = tree.root()->make_child<Watcher>("Parent", &parent_saw_child_null);
  auto* child = parent->make_child<Watcher>("Child", &child_saw_parent_null);
  // Parent and child watch each other: whichever is destroyed first would still see the other if
  // handles were cleared one node at a time.
  parent->other = Ref<Node>(child);
  child->other = Ref<Node>(parent);
  Ref<Node> outside(child);
  parent->queue_free();
  EXPECT_TRUE(outside.get());  // still alive until the end of the frame
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_TRUE(parent_saw_child_null);
  EXPECT_TRUE(child_saw_parent_null);
  EXPECT_EQ(outside.get(), nullptr);
  EXPECT_FALSE(outside);
}

TEST(SceneTree, RefOfAFreedNodeStaysNullWhenItsSlotIsReused) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Node>("A");
  Ref<Node> ra(a);
  a->queue_free();
  tree.flush_deferred();
  auto* b = tree.root()->make_child<Node>("B");  // likely takes the freed slot
  // A handle that knew only its slot would return B here, so a reused slot has to be told apart
  // from its earlier use.
  EXPECT_EQ(ra.get(), nullptr);
  EXPECT_EQ(Ref<Node>(b).get(), b);
  // Building a Ref from null is allowed and gives an empty one.
  EXPECT_EQ(Ref<Counter>(nullptr).get(), nullptr);
}

TEST(SceneTree, QueueFreeOfANodePendingAddDropsItUnready) {
  Log log;
  SceneTree tree;
  auto bullet = std::make_unique<Probe>("Bullet", &log);
  Probe* raw = bullet.get();
  Ref<Node> ref(raw);
  tree.root()->add_child_deferred(std::move(bullet));
  // The raw pointer is still good: the queue owns the node until the flush.
  raw->queue_free();
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(tree.root()->get_child_count(), 0u);
  EXPECT_TRUE(log.empty());  // it never entered: no ready, no exit
}

TEST(SceneTree, DeferredAddUnderAParentFreedFirstIsDropped) {
  SceneTree tree;
  auto* parent = tree.root()->make_child<Node>("Parent");
  auto child = std::make_unique<Node>("Child");
  Ref<Node> rc(child.get());
  parent->queue_free();
  parent->add_child_deferred(std::move(child));
  tree.flush_deferred();
  // The queue took over the child, so a null Ref shows that the flush destroyed it and did not
  // merely forget it.
  EXPECT_EQ(rc.get(), nullptr);
  EXPECT_EQ(tree.root()->get_child_count(), 0u);
}

TEST(SceneTree, NodeTakenOutOfTheTreeIsNotFreedUnderItsOwner) {
  SceneTree tree;
  auto* n = tree.root()->make_child<Node>("N");
  n->queue_free();
  // Ownership goes back to the caller while the free is still queued. If the flush deleted the
  // node now, owned would delete it a second time.
  std::unique_ptr<Node> owned = tree.root()->remove_child(n);
  tree.flush_deferred();
  EXPECT_EQ(Ref<Node>(owned.get()).get(), owned.get());  // still a whole, live object
  Ref<Node> r(owned.get());
  tree.root()->add_child(std::move(owned));  // still marked: freed once back in a tree
  tree.flush_deferred();
  EXPECT_EQ(r.get(), nullptr);
}

TEST(SceneTree, FindNodeIsDepthFirstInTreeOrder) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Node>("A");
  auto* deep = a->make_child<Node>("X");
  auto* b = tree.root()->make_child<Node>("B");
  b->make_child<Node>("X");
  tree.root()->make_child<Node>("X");
  // A breadth-first search would find the X directly under the root first; going depth first, A's
  // child wins.
  EXPECT_EQ(tree.find_node("X"), deep);
  EXPECT_EQ(tree.find_node("B"), b);
  EXPECT_EQ(tree.find_node("Missing"), nullptr);
  EXPECT_EQ(tree.root()->get_node("A/X"), deep);
  // The first step up reaches A, the second the root.
  EXPECT_EQ(deep->get_node("../.."), tree.root());
  EXPECT_EQ(tree.root()->get_node("A/Nope"), nullptr);
  struct Case {
    const Node* from;
    const char* path;
    const Node* want;
  };
  // A leading slash starts at the root, with or without the name root after it. Empty steps, as in
  // A//X, are skipped, an empty path or a dot is the node itself, and going above the root gives
  // null.
  const Case cases[] = {
      {deep, "/root/B", b}, {deep, "/B", b}, {deep, "/root", tree.root()}, {b, ".", b},
      {b, "./X", b->get_child(0)}, {b, "../A/X", deep}, {tree.root(), "..", nullptr},
      {b, "/root/A//X", deep}, {b, "", b},
  };
  for (const Case& c : cases) EXPECT_EQ(c.from->get_node(c.path), c.want) << c.path;
}

TEST(SceneTree, PauseModesResolveThroughAncestors) {
  struct Case {
    PauseMode parent, child;
    bool runs_paused;
  };
  // A mode other than Inherit decides for the node itself, whatever its parent says. Inherit asks
  // the parent, and a chain of Inherit up to the root stops.
  const Case cases[] = {
      {PauseMode::Inherit, PauseMode::Inherit, false},  // the root stops
      {PauseMode::Process, PauseMode::Inherit, true},
      {PauseMode::Process, PauseMode::Stop, false},
      {PauseMode::Stop, PauseMode::Process, true},
      {PauseMode::Inherit, PauseMode::Process, true},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* p = tree.root()->make_child<Counter>("P");
    p->pause_mode = c.parent;
    auto* ch = p->make_child<Counter>("C");
    ch->pause_mode = c.child;
    tree.paused = true;
    tree.frame(SceneTree::PHYSICS_DT);
    EXPECT_EQ(ch->process, c.runs_paused ? 1 : 0);
    EXPECT_EQ(ch->physics, c.runs_paused ? 1 : 0);
    tree.paused = false;
    tree.frame(SceneTree::PHYSICS_DT);
    // The unpaused frame adds one in each case: 1 to 2 for a node that ran during the pause, 0 to
    // 1 for one that stood still.
    EXPECT_EQ(ch->process, c.runs_paused ? 2 : 1);  // everything runs unpaused
  }
}

TEST(SceneTree, PauseSetByAnEarlierNodeStopsLaterNodesThatFrame) {
  SceneTree tree;
  struct Pauser : Node {
    using Node::Node;
    bool pause_next = false;
    void _process(double) override {
      // The walk checks the pause as it reaches each node, so this affects nodes later in tree
      // order within the same frame.
      if (pause_next) get_tree()->paused = true;
    }
  };
  auto* pm = tree.root()->make_child<Pauser>("PauseManager");
  pm->pause_mode = PauseMode::Process;
  auto* game = tree.root()->make_child<Counter>("Game");
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(game->process, 1);
  pm->pause_next = true;
  tree.frame(SceneTree::PHYSICS_DT);
  // Two frames gave Game two ticks. In the second, PauseManager comes before Game in the process
  // walk and set the pause ahead of Game's turn.
  EXPECT_EQ(game->physics, 2);  // physics ran before the pause was decided
  EXPECT_EQ(game->process, 1);  // but the same frame's update already stood still
}

TEST(SceneTree, InputEventsReachRunningNodesInTreeOrder) {
  struct Listener : Node {
    Log* log;
    Listener(std::string n, Log* l) : Node(std::move(n)), log(l) {}
    void _input(const InputEvent& e) override { log->push_back(name + " " + e.action); }
  };
  Log log;
  SceneTree tree;
  tree.root()->make_child<Listener>("A", &log);
  // B alone is exempt from the pause; A inherits and stops with the root.
  tree.root()->make_child<Listener>("B", &log)->pause_mode = PauseMode::Process;
  tree.input.action_press("attack");
  tree.frame(SceneTree::PHYSICS_DT);
  tree.paused = true;
  tree.input.action_press("special");
  tree.frame(SceneTree::PHYSICS_DT);
  // The first event arrives unpaused and reaches both; the second arrives during the pause and
  // reaches B alone.
  EXPECT_EQ(log, (Log{"A attack", "B attack", "B special"}));
}

TEST(SceneTree, TeardownExitsEveryNodeOnce) {
  Log log;
  {
    SceneTree tree;
    tree.root()->make_child<Probe>("A", &log)->make_child<Probe>("A1", &log);
    // Never enters the tree, so teardown destroys it without an exit line.
    tree.root()->add_child_deferred(std::make_unique<Probe>("Pending", &log));
    // Clears the ready lines, so what the log holds after the block comes from the tree's
    // destructor.
    log.clear();
  }
  // Children exit before their parent, as they do for ready.
  EXPECT_EQ(log, (Log{"exit A1", "exit A"}));
}

TEST(SceneTree, FreeingAChildThenItsParentInOneFrameExitsEachOnce) {
  Log log;
  SceneTree tree;
  auto* keep1 = tree.root()->make_child<Probe>("Keep1", &log);
  auto* parent = tree.root()->make_child<Probe>("Parent", &log);
  auto* child = parent->make_child<Probe>("Child", &log);
  parent->make_child<Probe>("Other", &log);
  auto* keep2 = tree.root()->make_child<Probe>("Keep2", &log);
  log.clear();
  child->queue_free();
  parent->queue_free();
  parent->queue_free();  // twice is once
  tree.flush_deferred();
  // Child goes first by its own request and is not visited again with Parent. Other was never
  // queued but leaves as part of Parent's subtree.
  EXPECT_EQ(log, (Log{"exit Child", "exit Other", "exit Parent"}));
  ASSERT_EQ(tree.root()->get_child_count(), 2u);
  // The nodes on either side survive and keep their order.
  EXPECT_EQ(tree.root()->get_child(0), keep1);
  EXPECT_EQ(tree.root()->get_child(1), keep2);
}

TEST(SceneTree, LaterExitHooksSeeEarlierFreedNodesDead) {
  struct Looker : Node {
    Ref<Node> other;
    bool* saw_alive;
    Looker(std::string n, bool* flag) : Node(std::move(n)), saw_alive(flag) {}
    // Runs while B is leaving, at which point A, queued earlier, must already read as null.
    void _exit_tree() override { *saw_alive = other.get() != nullptr; }
  };
  // Starts true, so the check fails if the hook never runs.
  bool saw_alive = true;
  SceneTree tree;
  auto* a = tree.root()->make_child<Node>("A");
  auto* b = tree.root()->make_child<Looker>("B", &saw_alive);
  b->other = Ref<Node>(a);
  a->queue_free();
  b->queue_free();
  tree.flush_deferred();
  EXPECT_FALSE(saw_alive);
  EXPECT_EQ(tree.root()->get_child_count(), 0u);
}

TEST(SceneTree, FramesPerSecondFromFrameTimes) {
  SceneTree tree;
  // Before the first frame there is no time to divide by, and the figure is 0.
  EXPECT_EQ(tree.frames_per_second(), 0.0);
  tree.frame(1.0 / 30.0);
  EXPECT_NEAR(tree.frames_per_second(), 30.0, 1e-6);  // an estimate before a whole second
  // With the frame above this makes 30 frames of 1/30 s, which completes the first whole second.
  for (int i = 0; i < 29; ++i) tree.frame(1.0 / 30.0);
  EXPECT_NEAR(tree.frames_per_second(), 30.0, 1e-6);
  for (int i = 0; i < 60; ++i) tree.frame(1.0 / 60.0);
  EXPECT_NEAR(tree.frames_per_second(), 60.0, 1e-6);
  for (int i = 0; i < 10; ++i) tree.frame(1.0 / 10.0);  // the figure changes once a second
  EXPECT_NEAR(tree.frames_per_second(), 10.0, 1e-6);
}

// A window steps fixed 1/60 s frames but shows pictures at the display's pace: once the loop
// reports its pictures, the figure is pictures per real second, whatever the frames' time.
TEST(SceneTree, FramesPerSecondFromPicturesOnceReported) {
  SceneTree tree;
  for (int i = 0; i < 60; ++i) tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_NEAR(tree.frames_per_second(), 60.0, 1e-6);
  // 40 pictures of 1/40 s fill one real second. The extra frame on each odd turn makes 40 + 20 =
  // 60 game frames, so a result of 40 can only come from the pictures.
  for (int i = 0; i < 40; ++i) {  // a 40 Hz display: three game frames every two pictures
    tree.count_picture(1.0 / 40.0);
    tree.frame(SceneTree::PHYSICS_DT);
    if (i % 2) tree.frame(SceneTree::PHYSICS_DT);
  }
  EXPECT_NEAR(tree.frames_per_second(), 40.0, 1e-6);
  tree.count_picture(0.0);  // no time: no picture counted
  EXPECT_NEAR(tree.frames_per_second(), 40.0, 1e-6);
}

// The tree reuses its walk between frames; every change of structure must still show at once.
TEST(SceneTree, WalkFollowsEveryChangeOfStructure) {
  std::vector<std::string> log;
  SceneTree tree;
  Node* a = tree.root()->add(std::make_unique<Probe>("A", &log));
  tree.root()->add(std::make_unique<Probe>("B", &log));
  // Runs one frame and returns the names in the order they were processed. The log is cleared
  // first, so each call shows that frame alone; the 8 in substr is the length of "process ".
  auto processed = [&] {
    log.clear();
    tree.frame(SceneTree::PHYSICS_DT);
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.rfind("process ", 0) == 0) out.push_back(l.substr(8));
    return out;
  };
  EXPECT_EQ(processed(), (std::vector<std::string>{"A", "B"}));
  // Index 1 is the last place of two, so A now follows B.
  tree.root()->move_child(a, 1);
  EXPECT_EQ(processed(), (std::vector<std::string>{"B", "A"}));
  a->add(std::make_unique<Probe>("A1", &log));
  // A1 comes straight after its parent, as the walk goes depth first.
  EXPECT_EQ(processed(), (std::vector<std::string>{"B", "A", "A1"}));
  // taken now owns A together with A1, so both drop out of the walk.
  std::unique_ptr<Node> taken = tree.root()->remove_child(a);
  EXPECT_EQ(processed(), (std::vector<std::string>{"B"}));
  tree.root()->add_child(std::move(taken));
  // The subtree comes back whole, and add_child puts A after the children already there.
  EXPECT_EQ(processed(), (std::vector<std::string>{"B", "A", "A1"}));
}
