#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"

using namespace td;

namespace {
constexpr double DT = SceneTree::PHYSICS_DT;

// An object with a sprite and a clip player, logging call keys and clip ends.
struct Rig {
  SceneTree tree;
  Node2D* owner;
  Sprite* sprite;
  AnimationPlayer* anim;
  std::vector<std::string> log;
  Rig() {
    owner = tree.root()->make_child<Node2D>("Owner");
    sprite = owner->make_child<Sprite>("Body");
    anim = owner->make_child<AnimationPlayer>("Anim");
    anim->animation_finished.connect([this](const std::string& n) { log.push_back("finished " + n); });
  }
  void mark(AnimationClip& c, double t, std::string what) {
    c.call(t, [this, what] { log.push_back(what); });
  }
  void run(int n, double dt = DT) {
    for (int i = 0; i < n; ++i) tree.frame(dt);
  }
};
}  // namespace

TEST(AnimationPlayer, CallKeysFireOnceIncludingStartAndEnd) {
  Rig r;
  AnimationClip& c = r.anim->add_clip("Attack", 0.5);
  r.mark(c, 0.0, "start");
  r.mark(c, 0.25, "mid");
  r.mark(c, 0.5, "end");
  r.anim->play("Attack");
  EXPECT_TRUE(r.log.empty());  // keys at 0 fire on the first update, not inside play()
  r.run(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"start"}));
  r.run(13);
  EXPECT_EQ(r.log.size(), 1u);
  r.run(1);  // 15 x 1/60 = 0.25
  EXPECT_EQ(r.log.back(), "mid");
  r.run(15);
  EXPECT_EQ(r.log, (std::vector<std::string>{"start", "mid", "end", "finished Attack"}));
  EXPECT_FALSE(r.anim->is_playing());
  EXPECT_EQ(r.anim->current_animation(), "");
  r.run(60);
  EXPECT_EQ(r.log.size(), 4u);  // the end is reported once
}

TEST(AnimationPlayer, BigStepFiresCrossedKeysInTimeOrder) {
  Rig r;
  AnimationClip& c = r.anim->add_clip("Combo", 1.0);
  r.mark(c, 0.6, "c");  // added out of order on purpose
  r.mark(c, 0.2, "a");
  r.mark(c, 0.4, "b");
  r.mark(c, 0.4, "b2");  // same time: the order they were added
  c.frames("Body", {{0.0, 0}, {0.3, 5}});
  c.call(0.3, [&] { r.log.push_back("frame " + std::to_string(r.sprite->frame)); });
  r.anim->play("Combo");
  r.tree.max_physics_steps_per_frame = 100;
  r.run(1, 0.7);
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "frame 5", "b", "b2", "c"}));
}

TEST(AnimationPlayer, PlayRules) {
  Rig r;
  AnimationClip& walk = r.anim->add_clip("Walk", 1.0, /*loop=*/true);
  r.mark(walk, 0.0, "walk0");
  AnimationClip& hit = r.anim->add_clip("Hit", 0.2);
  r.mark(hit, 0.0, "hit0");
  r.anim->play("Walk");
  r.run(30);
  r.anim->play("Walk");  // already playing: runs on
  EXPECT_NEAR(r.anim->current_position(), 0.5, 1e-9);
  r.anim->play("Hit");  // another clip starts from 0; the replaced one reports nothing
  r.run(1);
  EXPECT_EQ(r.anim->current_animation(), "Hit");
  r.run(20);
  r.anim->play("Hit");  // ended: starts again
  r.run(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"walk0", "hit0", "finished Hit", "hit0"}));
  r.anim->play("Nope");
  EXPECT_EQ(r.anim->current_animation(), "Hit");
  r.tree.console.capture = true;
  r.tree.console.echo = false;
  r.anim->play("Nope2");
  EXPECT_EQ(r.tree.console.lines.size(), 1u);
}

TEST(AnimationPlayer, LoopWrapsAndFiresKeysAgain) {
  Rig r;
  AnimationClip& c = r.anim->add_clip("Idle", 0.5, true);
  r.mark(c, 0.0, "k0");
  r.mark(c, 0.5, "kend");
  c.frame_sequence("Body", 0.25, {1, 2});
  r.anim->play("Idle");
  r.run(1);
  EXPECT_EQ(r.sprite->frame, 1);
  r.run(15);  // 16/60 > 0.25
  EXPECT_EQ(r.sprite->frame, 2);
  r.run(14);  // 30/60 = 0.5: the end key and the start key again
  EXPECT_EQ(r.log, (std::vector<std::string>{"k0", "kend", "k0"}));
  EXPECT_EQ(r.sprite->frame, 1);
  r.tree.max_physics_steps_per_frame = 200;
  r.run(1, 1.0);  // two whole turns in one step
  EXPECT_EQ(r.log.size(), 7u);
  EXPECT_TRUE(r.anim->is_playing());
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "finished Idle"), 0);
}

TEST(AnimationPlayer, CallbackThatPlaysAnotherClipStopsTheRest) {
  Rig r;
  AnimationClip& a = r.anim->add_clip("A", 1.0);
  a.call(0.1, [&] { r.anim->play("B"); });
  r.mark(a, 0.2, "a-late");
  AnimationClip& b = r.anim->add_clip("B", 1.0);
  r.mark(b, 0.0, "b0");
  r.anim->play("A");
  r.tree.max_physics_steps_per_frame = 100;
  r.run(1, 0.5);
  EXPECT_TRUE(r.log.empty());  // "a-late" never fires; B starts on the next update
  r.run(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"b0"}));
}

TEST(AnimationPlayer, FinishedHandlerCanChainClips) {
  Rig r;
  r.anim->add_clip("Death", 0.1);
  r.anim->add_clip("Gone", 1.0);
  r.anim->animation_finished.connect([&](const std::string& n) {
    if (n == "Death") r.anim->play("Gone");
  });
  r.anim->play("Death");
  r.run(10);
  EXPECT_EQ(r.anim->current_animation(), "Gone");
  EXPECT_EQ(r.log, (std::vector<std::string>{"finished Death"}));
}

TEST(AnimationPlayer, SpeedSeekStopPropertiesAndRefTargets) {
  Rig r;
  auto* other = r.owner->make_child<Sprite>("Other");
  double alpha = -1;
  AnimationClip& c = r.anim->add_clip("Fade", 1.0);
  c.property([&](double v) { alpha = v; }, {{0.0, 0.0}, {1.0, 1.0}});
  c.frames(Ref<Sprite>(other), {{0.0, 3}, {0.5, 4}});
  r.anim->playback_speed = 2.0;
  r.anim->play("Fade");
  r.run(15);  // 0.25 s at double speed
  EXPECT_NEAR(alpha, 0.5, 1e-9);
  EXPECT_EQ(other->frame, 4);
  r.anim->seek(0.1);
  EXPECT_EQ(other->frame, 3);
  EXPECT_NEAR(alpha, 0.1, 1e-9);
  r.anim->stop();
  r.run(60);
  EXPECT_FALSE(r.anim->is_playing());
  EXPECT_TRUE(r.log.empty());  // stop reports nothing
}

TEST(AnimationPlayer, FrozenWhilePausedAndAutoplay) {
  SceneTree tree;
  auto owner = std::make_unique<Node2D>("Owner");
  auto* sprite = owner->make_child<Sprite>("Body");
  auto* anim = owner->make_child<AnimationPlayer>("Anim");
  anim->add_clip("Spin", 1.0, true).frames("Body", {{0.0, 0}, {0.5, 1}});
  anim->autoplay = "Spin";
  tree.root()->add_child(std::move(owner));
  EXPECT_TRUE(anim->is_playing());
  tree.frame(DT);
  tree.paused = true;
  for (int i = 0; i < 60; ++i) tree.frame(DT);
  EXPECT_NEAR(anim->current_position(), DT, 1e-12);
  EXPECT_EQ(sprite->frame, 0);
}

TEST(AnimationPlayer, MissingTargetIsReportedOnce) {
  Rig r;
  r.tree.console.capture = true;
  r.tree.console.echo = false;
  r.anim->add_clip("X", 0.5, true).frames("NoSuchSprite", {{0.0, 1}, {0.1, 2}});
  r.anim->play("X");
  r.run(60);
  EXPECT_EQ(r.tree.console.lines.size(), 1u);
}

// The playing clip is reached by interned name through an index the set of clips rebuilds when it
// changes: clips added while one plays, and the playing one removed, are seen at once.
TEST(AnimationPlayer, ClipSetChangesWhilePlayingAreSeen) {
  Rig r;
  r.mark(r.anim->add_clip("Walk", 0.5, /*loop=*/true), 0.25, "walk mid");
  r.anim->play("Walk");
  r.run(10);
  for (const char* extra : {"Idle", "Atk", "Zed", "Hurt"}) r.mark(r.anim->add_clip(extra, 0.1), 0.0, extra);
  r.run(10);  // past 0.25 s: the playing clip is still the one found
  EXPECT_EQ(r.log, std::vector<std::string>{"walk mid"});
  r.anim->play("Zed");
  r.run(1);
  EXPECT_EQ(r.log.back(), "Zed");
  EXPECT_TRUE(r.anim->clips.erase("Zed"));
  EXPECT_FALSE(r.anim->clips.erase("Zed"));
  r.run(10);  // nothing left to play: it stops without a report
  EXPECT_FALSE(r.anim->is_playing());
  EXPECT_EQ(r.log.back(), "Zed");
  EXPECT_EQ(r.anim->clips.size(), 4u);
}
