/*
 * Walks a player onto the trapdoor of a generated level and follows the door from locked to open
 * to left behind. Stepping on with the key starts the opening; once that ends, a bar fills for as
 * long as the player stands there undisturbed, and a full bar moves on to the next level or, on
 * level 12, ends the run. The tests share one fixture, which starts the level, removes its enemies
 * and can open the door. Most then step frame by frame and read the door's ratio, the bar's share
 * from 0 to 1.
 */
#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/timer.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/pause_manager.hpp"
#include "game/hud/level_label.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/scenes/player_camera_scene.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

class TrapDoorTest : public LevelTest {
 protected:
  void SetUp() override { begin(1); }
  // The first call, from SetUp, starts the world. A later one, such as begin(12), keeps that world
  // and replaces its map, so the level number has to be set before the map is generated.
  void begin(int level) {
    if (!world) {
      start(level);
    } else {
      map().destroy_map();
      map().current_level = level;
      map().generate_map();
      h.step();
    }
    clear_enemies_quietly();
    // Worked out again for each map, since a new one can start elsewhere. It serves as a place to
    // stand off the door.
    away = MapGenerator::cell_center(map().start_tile);
  }
  td::Vec2 door_at() { return door()->global_position(); }
  const std::string& clip() { return door()->animation_player->current_animation(); }
  // Walks onto the open door with the key and waits for "Opening" to end.
  void open_door() {
    // The key must be in hand before the player is placed, because the door takes it on entry.
    player()->has_key = true;
    put_player(door_at());
    for (int i = 0; i < 120 && !door()->is_open; ++i) h.step();
    // An ASSERT in a helper leaves only the helper: a door that stays shut is reported as a
    // failure, but the calling test carries on.
    ASSERT_TRUE(door()->is_open);
  }
  td::Vec2 away;
};

TEST_F(TrapDoorTest, LockedDoorWithoutTheKeyDoesNothing) {
  put_player(door_at());
  EXPECT_TRUE(door()->player_is_on_trapdoor);
  // As many frames as open_door allows for the whole opening, so a door that opened without the
  // key would have shown it by now.
  h.step(120);
  EXPECT_EQ(clip(), "Locked");
  EXPECT_FALSE(door()->is_open);
  EXPECT_EQ(door()->ratio, 0.0);
  EXPECT_TRUE(door()->text_sprite->visible);
  EXPECT_FALSE(door()->background_bar->visible);
  EXPECT_EQ(map().current_level, 1);
}

TEST_F(TrapDoorTest, KeyOpensTheDoorAtOnceAndTheBarWaitsForTheOpeningToEnd) {
  player()->has_key = true;
  put_player(door_at());
  EXPECT_FALSE(player()->has_key) << "the door takes the key on entry";
  EXPECT_EQ(clip(), "Opening");
  EXPECT_EQ(cue_count("DoorLock"), 1u);
  EXPECT_EQ(cue_count("Chain"), 1u);
  int frames_opening = 0;
  // The bar must stay at zero throughout the opening. The limit of 120 frames keeps a door that
  // never opens from looping for ever.
  while (!door()->is_open && frames_opening < 120) {
    EXPECT_EQ(door()->ratio, 0.0);
    h.step();
    ++frames_opening;
  }
  ASSERT_TRUE(door()->is_open);
  EXPECT_EQ(clip(), "Opened");
  h.step();
  // The bar gains 0.75 a second, so one frame gives 0.0125 and a full bar takes about 80 frames.
  // The loops that wait for it allow 100.
  EXPECT_NEAR(door()->ratio, 0.75 / 60.0, 1e-12) << "the player never left, the bar starts now";
  EXPECT_FALSE(door()->text_sprite->visible);
  EXPECT_TRUE(door()->background_bar->visible);
  const double r = door()->ratio;
  // The fill slides and stretches together: at 0.0125 it sits at -14.8125 with a scale of 0.0125,
  // and at 1 it would sit at 0 in full size.
  EXPECT_NEAR(door()->fill->position.x, r * 15.0 - 15.0, 1e-12);
  EXPECT_NEAR(door()->fill->scale.x, r, 1e-12);
}

TEST_F(TrapDoorTest, FullBarLeavesForTheNextLevelWithItsHundredPoints) {
  // The sign the camera carries; a world whose camera has none gets one of its own.
  auto* sign = world->camera ? world->camera->get_node_as<LevelLabel>("LevelLabel") : nullptr;
  if (!sign) sign = world->make_child<LevelLabel>();
  open_door();
  const int score = player()->score;
  // Drops what was printed while the first level was set up, so the counts at the end concern the
  // change of level alone.
  h.tree.console.clear();
  for (int i = 0; i < 100 && map().current_level == 1; ++i) h.step();
  EXPECT_EQ(map().current_level, 2);
  EXPECT_GT(sign->timer_to_leave, 2.9) << "the level sign shows the new name";
  EXPECT_EQ(player()->score, score + 100);
  EXPECT_TRUE(player()->is_invulnerable);
  EXPECT_LT(player()->time_since_level_loaded, 0.05);
  EXPECT_FALSE(door()->is_open) << "the new level's door is locked";
  EXPECT_EQ(clip(), "Locked");
  EXPECT_EQ(door_at(), MapGenerator::cell_center(map().end_tile));
  EXPECT_TRUE(printed_with_prefix("deleta o ") == 0u) << "the enemies were gone already";
  // Exactly one line with a seed means that the new map was generated once.
  EXPECT_EQ(printed_with_prefix("a seed usada para gerar o mapa atual é "), 1u);
  EXPECT_FALSE(map().enemy_references.empty());
}

TEST_F(TrapDoorTest, OnlyThePlayerLeavingClearsTheFlag) {
  open_door();
  h.step(10);
  ASSERT_GT(door()->ratio, 0.0);
  // An enemy walks across the door and out again while the player stands still on it.
  auto skeleton = h.tree.scenes.instance_as<Enemy>("Scenes/Enemies/Skeleton");
  skeleton->position = door_at();
  // The layer takes over ownership of the skeleton; the pointer returned is only borrowed.
  Enemy* e = world->entity_layer->add(std::move(skeleton));
  e->collision_mask = 0;  // passes through the player
  h.step(2);
  const double before = door()->ratio;
  // The jump of 200 takes the enemy off the door within one frame while the player has not moved,
  // so the flag is tested against the enemy's leaving alone.
  e->set_global_position(door_at() + td::Vec2{0, 200});
  h.step();
  EXPECT_TRUE(door()->player_is_on_trapdoor) << "another body leaving changes nothing";
  EXPECT_GT(door()->ratio, before) << "the bar keeps filling";
  // The player stepping off does clear it, and stepping on again sets it anew.
  put_player(away);
  EXPECT_FALSE(door()->player_is_on_trapdoor);
  h.step();
  EXPECT_EQ(door()->ratio, 0.0);
  put_player(door_at());
  EXPECT_TRUE(door()->player_is_on_trapdoor);
  h.step();
  EXPECT_GT(door()->ratio, 0.0);
}

// The setter is a plain function pointer, so the lambdas below can capture nothing and get the
// fixture as an argument instead.
struct Interruption {
  const char* name;
  void (*set)(TrapDoorTest&, bool on);
};

TEST_F(TrapDoorTest, EveryInterruptionEmptiesTheBar) {
  const Interruption cases[] = {
      {"dealing with the dealer", [](TrapDoorTest& t, bool on) { t.player()->is_making_deal = on; }},
      {"a menu pause", [](TrapDoorTest& t, bool on) { t.h.pause().showing_menu_on_screen = on; }},
      {"a hit freeze", [](TrapDoorTest& t, bool on) { t.h.pause().hitstun_freeze_effect = on; }},
      {"a dialogue", [](TrapDoorTest& t, bool on) { t.h.pause().showing_dialogue = on; }},
      {"the player's death, before its pause", [](TrapDoorTest& t, bool on) { t.player()->is_dead = on; }},
  };
  open_door();
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    // 20 frames fill a quarter of the bar (20 * 0.0125 = 0.25): enough to see it emptied, and far
    // from the full bar that would leave the level.
    h.step(20);
    ASSERT_GT(door()->ratio, 0.0);
    ASSERT_LT(door()->ratio, 1.0);
    c.set(*this, true);
    h.step(2);
    EXPECT_EQ(door()->ratio, 0.0);
    c.set(*this, false);
    h.step(2);
    EXPECT_GT(door()->ratio, 0.0) << "resumes once the interruption is over";
    // Still on level 1, so the door seen filling again is the one that was opened before the loop.
    EXPECT_EQ(map().current_level, 1);
    // Start every case from an empty bar.
    c.set(*this, true);
    h.step(2);
    c.set(*this, false);
  }
}

TEST_F(TrapDoorTest, CameraCutAwayEmptiesTheBar) {
  PlayerCamera* cam = world->add(make_player_camera());
  // The cut-away is read from the player's camera, so the camera made here has to be tied to the
  // player first.
  player()->player_camera = td::Ref<td::Node2D>(cam);
  open_door();
  h.step(20);
  ASSERT_GT(door()->ratio, 0.0);
  auto* sight = world->make_child<td::Node2D>("BossStandIn");
  sight->position = door_at() + td::Vec2{300, 0};
  // While the camera has another living target, the bar drops to zero although the player still
  // stands on the open door.
  cam->alternative_camera_target = sight;
  h.step();
  EXPECT_EQ(door()->ratio, 0.0);
  sight->queue_free();  // a target that no longer exists is no cut-away
  h.step(2);
  EXPECT_GT(door()->ratio, 0.0);
}

TEST_F(TrapDoorTest, LastLevelScoresOnceAndPausesForTheVictory) {
  begin(12);
  open_door();
  const int score = player()->score;
  // On the last level a full bar starts the end-game timer instead of changing the level, so the
  // loop waits for that flag and not for a new level number.
  for (int i = 0; i < 100 && !door()->has_started_timer; ++i) h.step();
  ASSERT_TRUE(door()->has_started_timer);
  EXPECT_TRUE(h.pause().screen_fading_to_white_pause_effect);
  EXPECT_EQ(player()->score, score + 100);
  EXPECT_EQ(cue_count("HighPitchSound2"), 1u);
  EXPECT_FALSE(door()->end_game_timer->is_stopped());
  // The player is still on the door for another second. Neither the bar nor the score may move
  // again, or the hundred points would be paid twice.
  h.step(60);
  EXPECT_TRUE(h.tree.paused);
  EXPECT_EQ(door()->ratio, 0.0) << "the paused tree keeps the bar empty";
  EXPECT_EQ(player()->score, score + 100) << "the hundred points come once";
  EXPECT_EQ(map().current_level, 12);
}

TEST_F(TrapDoorTest, VictoryBanksTheCoinsAndOpensTheTallyInsteadOfTheWorld) {
  begin(12);
  player()->amount_of_coins = 17;
  open_door();
  // The Ref does not keep the world alive: get() turns null when the world is gone, and that is
  // what ends the loop below.
  const td::Ref<GameWorld> old_world(world);
  // Copied as text now, because the banner is compared with it only later, while the run is coming
  // to its end.
  const std::string boss = map().boss_intro_text;
  td::Ref<td::Node2D> banner(player()->get_node_as<ScreenFadingNode>("ScreenFadingNode")->victory_banner.get());
  ASSERT_NE(banner.get(), nullptr);
  bool banner_before_tally = false;
  for (int i = 0; i < 400 && old_world.get(); ++i) {
    h.step();
    // The Ref is tested first, since the banner may already be gone in a later frame. The search
    // for the tally makes sure the banner counts only if it shows before that scene exists.
    if (banner.get() && banner->is_visible_in_tree() && !h.tree.find_node("CoinEarnerScene")) {
      banner_before_tally = true;
      EXPECT_EQ(banner->get_node_as<td::Label>("Beaten")->text, boss.empty() ? "" : boss + " beaten");
    }
  }
  EXPECT_TRUE(banner_before_tally) << "the level-12 victory shows its banner over the white before the tally";
  EXPECT_EQ(old_world.get(), nullptr);
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr);
  EXPECT_EQ(h.tree.find_node("GameWorld"), nullptr) << "no fresh run starts by itself";
  const GameSaver& saver = *h.g().game_saver;
  EXPECT_EQ(saver.coins_collected_on_last_run, 17);
  // The fallback of -1 tells a missing entry from a saved zero. The 17 coins must be found both as
  // the last run's take and in the persistent total.
  EXPECT_EQ(saver.read_int("persistent", "coin_amount", -1), 17);
  EXPECT_FALSE(saver.config.has_section("run_data"));
  EXPECT_TRUE(saver.check_if_master_mode_is_unlocked());
  EXPECT_FALSE(h.pause().screen_fading_to_white_pause_effect);
  // The end of the run leaves the tree free to run again: after a few frames the pause of the
  // victory must be over.
  h.step(3);
  EXPECT_FALSE(h.tree.paused);
  EXPECT_EQ(map().player.get(), nullptr);
}

}  // namespace
}  // namespace game::test
