// The audio manager against the recording backend: which streams start, restart, play on or stop.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_backend.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"

namespace {

using game::AudioManager;

// The order is part of the contract: the boss test reads MUSIC[2 + index], so the boss tracks must
// sit at positions 3 to 5. Index 1, for example, gives MUSIC[3], which is BossMusic1.
// playing_music() also reports its names in this order.
const char* const MUSIC[] = {"LevelMusic1", "LevelMusic2", "LevelMusic3", "BossMusic1",
                             "BossMusic2",  "BossMusic3",  "MenuMusic"};

// Every test gets its own tree and manager, so no playing track, history entry or random state
// carries over from one test to the next. The tree owns the manager once it is added to the root;
// audio is just a borrowed pointer, valid as long as the tree lives.
struct AudioFixture : ::testing::Test {
  td::SceneTree tree;
  AudioManager* audio = nullptr;

  void SetUp() override {
    // Console lines are kept so that a test can count them afterwards.
    tree.console.capture = true;
    tree.console.echo = false;
    // A fixed seed makes the draws repeatable; the keyboard tests set seeds of their own on top.
    tree.rng.seed(7);
    audio = tree.root()->add(std::make_unique<AudioManager>());
  }
  // The cast is unchecked, so it depends on the tree's backend really being the recording one.
  td::RecordingAudioBackend& backend() { return static_cast<td::RecordingAudioBackend&>(*tree.audio); }

  // Asks all seven tracks, so comparing the result with a one-name vector proves two things at
  // once: that track plays and the other six are silent.
  std::vector<std::string> playing_music() {
    std::vector<std::string> out;
    for (const char* name : MUSIC)
      if (audio->sound_player(name)->is_playing()) out.emplace_back(name);
    return out;
  }
  // Counts starts in the recorded history, whether or not the sound still plays. A restart
  // therefore shows up as a second entry, while a track left to play on adds none.
  size_t times_started(const std::string& stream) {
    size_t n = 0;
    for (auto& p : backend().history)
      if (p.stream == stream) ++n;
    return n;
  }
  // Steps the tree at 60 frames a second, so frames(30) is half a second of game time.
  void frames(int n) {
    for (int i = 0; i < n; ++i) tree.frame(1.0 / 60.0);
  }
};

TEST(AudioManagerMusicIndex, LevelTable) {
  struct Case {
    int level, index;
  };
  // The cases stand on both sides of each change: 4 gives 1 and 5 gives 2, 8 gives 2 and 9 gives
  // 3, 12 gives 3 and 13 gives 1 again. Levels below the first world, such as 0 and -3, also give
  // 1.
  const Case cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3},
                        {12, 3}, {13, 1}, {50, 1}, {60, 1}, {-3, 1}};
  for (const Case& c : cases) EXPECT_EQ(AudioManager::get_level_music_index(c.level), c.index) << c.level;
}

TEST_F(AudioFixture, IsFoundAsAGlobalAndRunsDuringPause) {
  EXPECT_EQ(game::globals(tree).audio_manager, audio);
  tree.paused = true;
  EXPECT_TRUE(audio->can_process());
  for (auto& child : audio->get_children()) EXPECT_TRUE(child->can_process()) << child->name;
}

TEST_F(AudioFixture, TellsTheRecordingBackendEveryLengthOnce) {
  AudioManager::register_stream_lengths(backend());  // again: no duplicates
  // The size check catches a length registered twice, which the lookups below could miss.
  ASSERT_EQ(backend().lengths.size(), static_cast<size_t>(AudioManager::sound_table_size()));
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) {
    const game::AudioSoundEntry& e = AudioManager::sound_table()[i];
    EXPECT_EQ(backend().stream_length(std::string(e.stream)), e.length) << e.name;
  }
}

TEST_F(AudioFixture, EverySoundHasItsNamedPlayerAndOnlyMusicLoops) {
  // Equal counts, together with a successful lookup for every row, leave no room for a child that
  // the table does not name.
  ASSERT_EQ(static_cast<size_t>(AudioManager::sound_table_size()), audio->get_child_count());
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) {
    const game::AudioSoundEntry& e = AudioManager::sound_table()[i];
    td::AudioStreamPlayer* p = audio->sound_player(e.name);
    ASSERT_NE(p, nullptr) << e.name;
    EXPECT_EQ(p->stream, e.stream);
    // Whether a player loops is tied to its row: the first MUSIC_TRACK_COUNT rows are the music. A
    // track added among the effects would break this rule.
    EXPECT_EQ(p->loop, i < AudioManager::MUSIC_TRACK_COUNT) << e.name;
  }
  // Music stays under every effect.
  for (int i = 0; i < AudioManager::MUSIC_TRACK_COUNT; ++i)
    for (int j = AudioManager::MUSIC_TRACK_COUNT; j < AudioManager::sound_table_size(); ++j)
      EXPECT_LT(AudioManager::sound_table()[i].volume_db, AudioManager::sound_table()[j].volume_db);
  // An unknown name yields null, so callers can test for it.
  EXPECT_EQ(audio->sound_player("NoSuchSound"), nullptr);
}

TEST_F(AudioFixture, LevelTrackPlaysOnWithinAWorldAndChangesOnTheNext) {
  audio->play_level_music(1);
  frames(30);
  // Levels 1 and 3 share music index 1, so this call must leave the running track alone.
  audio->play_level_music(3);
  EXPECT_EQ(times_started("Music/LevelMusic1.wav"), 1u) << "a playing track plays on without restart";
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic1"});

  audio->play_level_music(5);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic2"});
  audio->play_level_music(9);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic3"});
  // Coming from LevelMusic3, level 50 starts the first track afresh and level 60 finds it already
  // playing. That makes two starts in total, counting the one for level 1.
  audio->play_level_music(50);
  audio->play_level_music(60);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic1"});
  EXPECT_EQ(times_started("Music/LevelMusic1.wav"), 2u);
}

TEST_F(AudioFixture, BossTrackStopsTheWorldTrackAndTheBossDeathRestartsIt) {
  audio->play_level_music(4);
  frames(10);
  audio->play_boss_music(1);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"BossMusic1"});
  // Asking again for the boss track that is already playing must not restart it.
  audio->play_boss_music(1);
  EXPECT_EQ(times_started("Music/BossMusic1.wav"), 1u);
  audio->play_level_music(4);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic1"});
  EXPECT_EQ(times_started("Music/LevelMusic1.wav"), 2u) << "the world track starts again from its beginning";

  // The loop begins with the world track playing, and each later step with the previous boss
  // track, so every call must also silence what came before.
  for (int index = 1; index <= 3; ++index) {
    audio->play_boss_music(index);
    EXPECT_EQ(playing_music(), std::vector<std::string>{MUSIC[2 + index]});
  }
}

TEST_F(AudioFixture, BossMusicMinusOneWritesItsLineAndOtherValuesDoNothing) {
  audio->play_level_music(8);
  // Taken after the level track has started, so any start or restart caused by the calls below
  // would change the count.
  const size_t started = backend().history.size();
  audio->play_boss_music(-1);
  EXPECT_EQ(tree.console.count("não muda a musica para este chefe"), 1u);
  ASSERT_EQ(tree.console.lines.size(), 1u);
  EXPECT_FALSE(tree.console.lines[0].error);
  // 0 and 4 lie just outside the valid indices 1 to 3. None of these values may write a line,
  // start a sound or stop the current track.
  for (int index : {0, 4, -2, 99}) audio->play_boss_music(index);
  EXPECT_EQ(tree.console.lines.size(), 1u);
  EXPECT_EQ(backend().history.size(), started);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic2"});
}

TEST_F(AudioFixture, StopMusicStopsAllTracksButNoCue) {
  audio->play_boss_music(3);
  audio->play_coin_pickup();
  audio->stop_music();
  EXPECT_TRUE(playing_music().empty());
  EXPECT_TRUE(audio->sound_player("CoinPickup")->is_playing());
  // Stopping is not lasting: the next request for music starts a track as usual.
  audio->play_level_music(12);
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic3"});
}

TEST_F(AudioFixture, MusicLoopsOnAndGoesOnDuringPause) {
  audio->play_level_music(1);
  tree.paused = true;
  // 2700 frames are 45 seconds, all of them run while the tree is paused.
  frames(60 * 45);  // past the end of the loop
  EXPECT_EQ(playing_music(), std::vector<std::string>{"LevelMusic1"});
  audio->play_ui_sound_1();  // a menu cue while paused
  EXPECT_TRUE(audio->sound_player("UISound1")->is_playing());
}

TEST_F(AudioFixture, KeyboardSoundNeverRepeatsAndNeverStartsWithOne) {
  for (uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
    tree.rng.seed(seed);
    // The stored index is the number of the last click, so setting it to 1 bars 1 from the first
    // draw.
    audio->keyboard_sound_index = 1;
    backend().history.clear();
    int last = 1;
    for (int i = 0; i < 10; ++i) {
      audio->play_keyboard_sound();
      // One new entry per call: a redraw on a repeat must not be heard.
      ASSERT_EQ(backend().history.size(), static_cast<size_t>(i + 1));
      const std::string& stream = backend().history.back().stream;
      int number = audio->keyboard_sound_index;
      EXPECT_EQ(stream, "Sounds/KeyboardSound" + std::to_string(number) + ".wav");
      EXPECT_GE(number, 1);
      EXPECT_LE(number, 6);
      EXPECT_NE(number, last) << "seed " << seed << " call " << i;
      last = number;
    }
  }
}

TEST_F(AudioFixture, KeyboardSoundDrawsModuloSixPlusOneRedrawingOnARepeat) {
  // Replay the generator by hand: the first draw that differs from the stored index wins.
  for (int stored : {1, 2, 3, 4, 5, 6}) {
    tree.rng.seed(99);
    // The copy must be taken after seeding and before the call. Drawing from it leaves the tree's
    // generator where it is, so both walk the same sequence.
    td::Rng copy = tree.rng;
    int expected = stored;
    uint64_t draws = 0;
    // Starting from the stored value forces at least one draw. With 3 stored, a remainder of 2
    // gives 3 again and is redrawn; a following 4 gives 5 and wins after two draws.
    while (expected == stored) {
      expected = static_cast<int>(copy.randi_mod(6)) + 1;
      ++draws;
    }
    audio->keyboard_sound_index = stored;
    const uint64_t before = tree.rng.draw_count();
    audio->play_keyboard_sound();
    EXPECT_EQ(audio->keyboard_sound_index, expected);
    // The number of draws matters as well as the result, because an extra one would shift every
    // later draw from the shared generator.
    EXPECT_EQ(tree.rng.draw_count() - before, draws);
  }
}

TEST_F(AudioFixture, ACueRestartsRatherThanOverlapping) {
  audio->play_enemy_death();
  frames(3);
  audio->play_enemy_death();
  EXPECT_EQ(times_started("Sounds/EnemyDeath.wav"), 2u);
  // One voice: the second start replaced the first, so the sound ends a full length after it.
  const double length = backend().stream_length("Sounds/EnemyDeath.wav");
  // A stream without a known length would make the frame counts below meaningless.
  ASSERT_GT(length, 0.0);
  // A length of 0.51 s is 30.6 frames, giving 31 here. After 30 frames (0.5 s) the sound must
  // still play, though the first start, 3 frames older, would already be over; after 32 it must
  // have ended.
  const int frames_to_end = static_cast<int>(length * 60.0) + 1;
  frames(frames_to_end - 1);
  EXPECT_TRUE(audio->sound_player("EnemyDeath")->is_playing());
  frames(2);
  EXPECT_FALSE(audio->sound_player("EnemyDeath")->is_playing());
}

TEST_F(AudioFixture, DifferentCuesOverlapFreely) {
  audio->play_coin_pickup();
  audio->play_enemy_death();
  audio->play_bomb_explosion();
  EXPECT_TRUE(audio->sound_player("CoinPickup")->is_playing());
  EXPECT_TRUE(audio->sound_player("EnemyDeath")->is_playing());
  EXPECT_TRUE(audio->sound_player("BombExplosion")->is_playing());
  // No frame runs between the three calls, so all of them are recorded under the current one.
  EXPECT_EQ(backend().played_in_frame(backend().frame).size(), 3u);
}

// Each cue operation plays its own player, and no two operations share one.
TEST_F(AudioFixture, EveryCuePlaysItsOwnPlayer) {
  // Pairs a manager operation, held as a member pointer, with the name of the player it must
  // start.
  struct Cue {
    void (AudioManager::*op)();
    const char* player;
  };
  // The names are spelled out because they cannot be derived from the operations:
  // play_toothlike_special starts ToothlikeSpecialSound, for instance. A player added to the
  // manager needs a row here, or the count check below fails.
  const Cue cues[] = {
      {&AudioManager::play_revive_sound, "ReviveSound"},
      {&AudioManager::play_player_attack, "PlayerAttack"},
      {&AudioManager::play_underwater_player_attack, "UnderwaterPlayerAttack"},
      {&AudioManager::play_player_hurt, "PlayerHurt"},
      {&AudioManager::play_player_self_hurt, "PlayerSelfHurt"},
      {&AudioManager::play_freeze_damage, "FreezeDamage"},
      {&AudioManager::play_break_ice_sound, "BreakIceSound"},
      {&AudioManager::play_heart_beat, "HeartBeat"},
      {&AudioManager::play_recover_heart, "RecoverHeart"},
      {&AudioManager::play_toothlike_special, "ToothlikeSpecialSound"},
      {&AudioManager::play_bubble_sound, "BubbleSound"},
      {&AudioManager::play_open_chest, "OpenChest"},
      {&AudioManager::play_coin_pickup, "CoinPickup"},
      {&AudioManager::play_coin_drop, "CoinDrop"},
      {&AudioManager::play_sheet_of_paper, "SheetOfPaper"},
      {&AudioManager::play_key_drop, "KeyDrop"},
      {&AudioManager::play_key_pickup, "KeyPickup"},
      {&AudioManager::play_door_lock, "DoorLock"},
      {&AudioManager::play_chain, "Chain"},
      {&AudioManager::play_high_pitch_sound2, "HighPitchSound2"},
      {&AudioManager::play_enemy_death, "EnemyDeath"},
      {&AudioManager::play_boss_death, "BossDeath"},
      {&AudioManager::play_drop_heart, "DropHeart"},
      {&AudioManager::play_drop_chest, "DropChest"},
      {&AudioManager::play_slime_attack, "SlimeAttack"},
      {&AudioManager::play_agent_fire, "AgentFire"},
      {&AudioManager::play_science_bullet, "ScienceBullet"},
      {&AudioManager::play_charge_sound, "ChargeSound"},
      {&AudioManager::play_bomb_explosion, "BombExplosion"},
      {&AudioManager::play_backpack_sound, "BackpackSound"},
      {&AudioManager::play_frog_croak, "FrogCroak"},
      {&AudioManager::play_shotgun_fire, "ShotgunFire"},
      {&AudioManager::play_shotgun_reload, "ShotgunReload"},
      {&AudioManager::play_bullet_falling_on_the_floor, "BulletFallingOnTheFloor"},
      {&AudioManager::play_agent_in_suit_jump, "AgentInSuitJump"},
      {&AudioManager::play_agent_in_suit_land, "AgentInSuitLand"},
      {&AudioManager::play_brain_teleport, "BrainTeleport"},
      {&AudioManager::play_ghost_laught, "GhostLaugh"},
      {&AudioManager::play_piranha_rush_sound, "PiranhaRushSound"},
      {&AudioManager::play_enter_boss_intro, "EnterBossIntro"},
      {&AudioManager::play_exit_boss_intro, "ExitBossIntro"},
      {&AudioManager::play_camel_sound, "CamelSound"},
      {&AudioManager::play_dealer_sound, "DealerSound"},
      {&AudioManager::play_ui_sound_1, "UISound1"},
      {&AudioManager::play_ui_sound_2, "UISound2"},
      {&AudioManager::play_error_sound, "ErrorSound"},
      {&AudioManager::play_character_upgrade_sound, "CharacterUpgradeSound"},
      {&AudioManager::play_crate_break, "CrateBreak"},
      {&AudioManager::play_high_pitch_sound, "HighPitchSound"},
  };
  // Cues plus the seven tracks and the six typing clicks are every player there is.
  EXPECT_EQ(std::size(cues) + AudioManager::MUSIC_TRACK_COUNT + AudioManager::KEYBOARD_SOUND_COUNT,
            audio->get_child_count());
  AudioManager& manager = *audio;
  td::RecordingAudioBackend& rec = backend();
  for (const Cue& c : cues) {
    // Clearing first means the single entry expected next can only come from this operation; an
    // operation that started two players would fail too.
    rec.history.clear();
    (manager.*c.op)();
    ASSERT_EQ(backend().history.size(), 1u) << c.player;
    EXPECT_EQ(backend().history[0].stream, std::string("Sounds/") + c.player + ".wav");
    EXPECT_FALSE(backend().history[0].loop) << c.player;
    // Earlier cues may still be sounding, since no frame passes in this loop, so this asks about
    // the one player by name.
    EXPECT_TRUE(audio->sound_player(c.player)->is_playing()) << c.player;
  }
}

}  // namespace
