/*
 * Drives a Timer through whole SceneTree frames and checks on which frames it fires and how much
 * time it has left. Fixture puts the timer in a tree and records each timeout; a test starts the
 * timer, runs a number of frames and compares the record.
 */
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

using namespace td;

namespace {
constexpr double DT = SceneTree::PHYSICS_DT;

// The timeout handler captures this, so a Fixture must stay where it was built. The tree owns the
// timer, and the pointer is good as long as the tree is.
struct Fixture {
  SceneTree tree;
  Timer* timer;
  int fired = 0;
  std::vector<uint64_t> frames;  // frame numbers of each timeout
  explicit Fixture(double wait, bool one_shot = true) {
    timer = tree.root()->make_child<Timer>("T", wait, one_shot);
    timer->timeout.connect([this] {
      ++fired;
      // The count already includes the running frame, so the first frame is recorded as 1.
      frames.push_back(tree.frame_count);
    });
  }
  void run(int n, double dt = DT) {
    for (int i = 0; i < n; ++i) tree.frame(dt);
  }
};
}  // namespace

TEST(Timer, OneShotFiresOnceAtItsTime) {
  Fixture f(1.0);
  EXPECT_TRUE(f.timer->is_stopped());
  f.timer->start();
  EXPECT_FALSE(f.timer->is_stopped());
  EXPECT_DOUBLE_EQ(f.timer->time_left, 1.0);
  f.run(59);
  EXPECT_EQ(f.fired, 0);
  EXPECT_NEAR(f.timer->time_left, 1.0 / 60, 1e-9);
  f.run(1);
  EXPECT_EQ(f.frames, (std::vector<uint64_t>{60}));  // 60 x 1/60 reaches 1 s despite rounding
  EXPECT_TRUE(f.timer->is_stopped());
  EXPECT_EQ(f.timer->time_left, 0.0);
  f.run(120);
  EXPECT_EQ(f.fired, 1);
}

TEST(Timer, StartWithTimeAndRestart) {
  struct Case {
    double wait, start_arg;
    uint64_t fires_on;  // frame number
  };
  // A positive argument replaces the wait for this run: 0.1 s is 6 frames even with a wait of 2 s.
  // Zero or a negative value falls back to the wait, 0.5 s or 30 frames.
  const Case cases[] = {{1.0, 0.5, 30}, {0.5, 0.0, 30}, {0.5, -1.0, 30}, {2.0, 0.1, 6}};
  for (const Case& c : cases) {
    Fixture f(c.wait);
    f.timer->start(c.start_arg);
    f.run(200);
    EXPECT_EQ(f.frames, (std::vector<uint64_t>{c.fires_on})) << c.wait << " " << c.start_arg;
  }
  Fixture f(0.5);
  f.timer->start();
  f.run(20);
  f.timer->start();  // restarting a running timer begins the full wait again
  f.run(29);
  EXPECT_EQ(f.fired, 0);
  f.run(1);
  // 20 frames before the restart and the full 30 after it make 50.
  EXPECT_EQ(f.frames, (std::vector<uint64_t>{50}));
}

TEST(Timer, StopCancels) {
  Fixture f(0.5);
  f.timer->start();
  f.run(10);
  f.timer->stop();
  EXPECT_TRUE(f.timer->is_stopped());
  EXPECT_EQ(f.timer->time_left, 0.0);
  f.run(100);
  EXPECT_EQ(f.fired, 0);
}

TEST(Timer, RepeatingFiresEveryPeriodAlsoAcrossALongFrame) {
  Fixture f(0.25, /*one_shot=*/false);
  f.timer->start();
  f.run(60);
  EXPECT_EQ(f.frames, (std::vector<uint64_t>{15, 30, 45, 60}));
  EXPECT_FALSE(f.timer->is_stopped());
  f.frames.clear();
  f.run(1, 0.6);  // a long frame owes two timeouts
  EXPECT_EQ(f.frames.size(), 2u);
  // Frame 60 left a full 0.25 s. The 0.6 s frame uses that and one more period, 0.5 s, then 0.1 s
  // of the next, so 0.15 s remains.
  EXPECT_NEAR(f.timer->time_left, 0.15, 1e-9);
}

TEST(Timer, HandlerRestartOrStopWins) {
  Fixture f(0.25, /*one_shot=*/false);
  // Connected after the fixture's own handler, so fired is already 1 when this first runs.
  f.timer->timeout.connect([&] {
    if (f.fired == 1) f.timer->start(1.0);
  });
  f.timer->start();
  f.run(1, 0.6);  // would owe two, but the first handler restarted it with 1 s
  EXPECT_EQ(f.fired, 1);
  // The 0.35 s left over from the long frame is not taken from the new wait.
  EXPECT_DOUBLE_EQ(f.timer->time_left, 1.0);

  Fixture g(0.5);
  g.timer->timeout.connect([&] { g.timer->start(); });  // a one-shot that re-arms itself
  g.timer->start();
  g.run(90);
  EXPECT_EQ(g.frames, (std::vector<uint64_t>{30, 60, 90}));
}

TEST(Timer, AutostartAndPause) {
  SceneTree tree;
  auto t = std::make_unique<Timer>("Auto", 0.5, true, /*autostart=*/true);
  int fired = 0;
  t->timeout.connect([&] { ++fired; });
  Timer* raw = tree.root()->add(std::move(t));
  // Entering the tree started it, without a call to start().
  EXPECT_FALSE(raw->is_stopped());
  tree.paused = true;
  for (int i = 0; i < 100; ++i) tree.frame(DT);
  EXPECT_DOUBLE_EQ(raw->time_left, 0.5);  // stands still while paused
  raw->pause_mode = PauseMode::Process;
  for (int i = 0; i < 30; ++i) tree.frame(DT);
  EXPECT_EQ(fired, 1);  // runs during pause once marked so
}
