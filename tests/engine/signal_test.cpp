/*
 * Checks who hears a Signal, and in what order, when nodes are freed, listeners disconnect or
 * connect, or emits nest while an emit is running.
 */
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"

using namespace td;

TEST(Signal, CallsInConnectionOrderAndSkipsDeadOwners) {
  SceneTree tree;
  auto* owner = tree.root()->make_child<Node>("Owner");
  Signal<int> s;
  std::vector<std::string> got;
  s.connect([&](int v) { got.push_back("free " + std::to_string(v)); });
  s.connect(owner, [&](int v) { got.push_back("owned " + std::to_string(v)); });
  s.emit(1);
  owner->queue_free();
  // The flush carries out the queued free, so the owner is dead by the second emit.
  tree.flush_deferred();
  s.emit(2);
  EXPECT_EQ(got, (std::vector<std::string>{"free 1", "owned 1", "free 2"}));
  EXPECT_TRUE(s.has_connections());
}

TEST(Signal, DisconnectDuringEmitAndReentrantEmit) {
  Signal<> s;
  std::vector<int> got;
  int second = 0;
  int depth = 0;
  s.connect([&] {
    got.push_back(1);
    if (depth++ == 0) s.emit();  // nested emit while the outer one runs
  });
  second = s.connect([&] {
    got.push_back(2);
    s.disconnect(second);
  });
  s.connect([&] { got.push_back(3); });
  s.emit();
  // Outer: 1, (inner: 1, 2, 3), then 2 is gone, 3.
  EXPECT_EQ(got, (std::vector<int>{1, 1, 2, 3, 3}));
  got.clear();
  // With depth at 1 the test for 0 fails, so the first listener does not emit again.
  depth = 1;
  s.emit();
  EXPECT_EQ(got, (std::vector<int>{1, 3}));
}

TEST(Signal, ListenerConnectedDuringEmitWaitsForTheNextOne) {
  Signal<> s;
  int late = 0;
  s.connect([&] { s.connect([&] { ++late; }); });
  s.emit();
  EXPECT_EQ(late, 0);
  s.emit();
  // The second emit calls the first late listener and connects another, which waits in turn: 1,
  // not 2.
  EXPECT_EQ(late, 1);
}
