#include <gtest/gtest.h>

#include "engine/audio_backend.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"

using namespace td;

namespace {
struct Rig {
  SceneTree tree;
  RecordingAudioBackend* rec;
  Rig() {
    rec = static_cast<RecordingAudioBackend*>(tree.audio.get());
    rec->lengths = {{"Sounds/coin.wav", 0.1}, {"Music/lab.wav", 30.0}};
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) tree.frame(SceneTree::PHYSICS_DT);
  }
};
}  // namespace

TEST(AudioStreamPlayer, PlayRestartsItsOwnVoiceAndReportsTheEnd) {
  Rig r;
  auto* a = r.tree.root()->make_child<AudioStreamPlayer>("Coin", "Sounds/coin.wav");
  auto* b = r.tree.root()->make_child<AudioStreamPlayer>("Coin2", "Sounds/coin.wav");
  EXPECT_NE(a->voice(), b->voice());
  int finished = 0;
  a->finished.connect([&] { ++finished; });
  a->play();
  b->play();
  EXPECT_TRUE(a->is_playing());
  r.run(3);
  a->play();  // restart: still one voice for this player
  EXPECT_EQ(r.rec->history.size(), 3u);
  r.run(3);
  EXPECT_TRUE(a->is_playing());  // 0.1 s from the restart has not passed
  r.run(5);
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(finished, 1);
  r.run(10);
  EXPECT_EQ(finished, 1);
}

TEST(AudioStreamPlayer, StopLoopAutoplayAndLeavingTheTree) {
  Rig r;
  auto music = std::make_unique<AudioStreamPlayer>("Music", "Music/lab.wav");
  music->loop = true;
  music->autoplay = true;
  auto* m = r.tree.root()->add(std::move(music));
  EXPECT_TRUE(m->is_playing());
  ASSERT_EQ(r.rec->history.size(), 1u);
  EXPECT_TRUE(r.rec->history[0].loop);
  int finished = 0;
  m->finished.connect([&] { ++finished; });
  m->stop();
  r.run(2);
  EXPECT_FALSE(m->is_playing());
  EXPECT_EQ(finished, 0);  // stopping is not finishing
  m->play();
  uint32_t voice = m->voice();
  m->queue_free();
  r.run(1);
  EXPECT_FALSE(r.rec->is_playing(voice));  // a freed player leaves no sound behind
  auto* silent = r.tree.root()->make_child<AudioStreamPlayer>("Silent");
  silent->play();  // no stream: nothing happens
  EXPECT_FALSE(silent->is_playing());
  EXPECT_EQ(r.rec->history.size(), 2u);
}

// A player's volume goes with each start and follows a change while it plays; a change while
// silent only waits for the next start.
TEST(AudioStreamPlayer, VolumeGoesWithThePlayAndFollowsAChange) {
  Rig r;
  auto* m = r.tree.root()->make_child<AudioStreamPlayer>("Music", "Music/lab.wav");
  m->volume_db = -6.0;
  m->play();
  ASSERT_EQ(r.rec->history.size(), 1u);
  EXPECT_EQ(r.rec->history[0].volume_db, -6.0);
  ASSERT_NE(r.rec->voice_volume_db(m->voice()), nullptr);
  EXPECT_EQ(*r.rec->voice_volume_db(m->voice()), -6.0);
  m->set_volume_db(-20.0);
  EXPECT_EQ(*r.rec->voice_volume_db(m->voice()), -20.0);
  m->stop();
  EXPECT_EQ(r.rec->voice_volume_db(m->voice()), nullptr);
  m->set_volume_db(-3.0);
  EXPECT_EQ(r.rec->voice_volume_db(m->voice()), nullptr);
  m->play();
  EXPECT_EQ(r.rec->history.back().volume_db, -3.0);
  EXPECT_EQ(*r.rec->voice_volume_db(m->voice()), -3.0);
}

// A run of a million frames plays hundreds of thousands of cues: the record keeps the latest.
TEST(AudioStreamPlayer, RecordingKeepsABoundedHistory) {
  for (size_t limit : {size_t{0}, size_t{3}}) {
    Rig r;
    r.rec->history_limit = limit;
    auto* a = r.tree.root()->make_child<AudioStreamPlayer>("Coin", "Sounds/coin.wav");
    for (int i = 0; i < 10; ++i) {
      a->play();
      r.run(1);
    }
    ASSERT_EQ(r.rec->history.size(), limit);
    if (limit) {
      EXPECT_EQ(r.rec->history.front().frame, 7u);  // the three latest plays, oldest first
      EXPECT_EQ(r.rec->played_in_frame(9), std::vector<std::string>{"Sounds/coin.wav"});
    }
    EXPECT_TRUE(a->is_playing());  // voices do not depend on the record
  }
}
