// The last boss in its two parts: the Revived Fossil's cycle (glide, two strikes, lasers or fire),
// its death that hands the fight to the Fossil's Skull, the skull's rest and roll, and level 12,
// which is won only once the skull is dead.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "engine/tile_map.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/enemies/bosses/fossils_skull.hpp"
#include "game/enemies/bosses/revived_fossil.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/items/key_pickup.hpp"
#include "game/items/power_up_pickup.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/super_bullet.hpp"
#include "support/level_fixture.hpp"
#include "support/story_boss_fixture.hpp"

namespace game::test {
namespace {

constexpr td::Vec2 CENTRE{1200, 1200};

class FossilFight : public StoryBossArena {
 protected:
  RevivedFossil* fossil = nullptr;
  void SetUp() override {
    StoryBossArena::SetUp();
    open_room();
    h.map().current_level = 12;
    player->set_global_position(CENTRE + td::Vec2{-160, 60});
    fossil = place<RevivedFossil>("RevivedFossil", CENTRE);
    wake(*fossil);
  }
  // The skull the hand-over left in the level's enemy list, if any.
  FossilsSkull* skull() const {
    for (const auto& r : h.map().enemy_references)
      if (auto* s = dynamic_cast<FossilsSkull*>(r.get())) return s;
    return nullptr;
  }
  template <class T>
  size_t in_level() const {
    size_t n = 0;
    for (const auto& c : layer->get_children())
      if (dynamic_cast<T*>(c.get()) && !c->is_queued_for_deletion()) ++n;
    return n;
  }
};

// Half a minute of fighting, the states it passes through, in order: every glide is followed by
// two strikes, then a laser cross or a fire spiral, then a glide again. Each strike releases one
// hand attack, never the same twice running and never the spiral pair first.
TEST_F(FossilFight, EachCycleGlidesStrikesTwiceThenFiresLasersOrFire) {
  // A state entered again from itself changes only last_state: the pair marks every transition.
  std::vector<std::string> states{fossil->current_state};
  std::string last = fossil->last_state;
  // What each strike released, told by what entered the level in that frame.
  std::vector<std::string> releases;
  for (int f = 0; f < 60 * 60; ++f) {
    h.step();
    if (fossil->current_state != states.back() || fossil->last_state != last) states.push_back(fossil->current_state);
    last = fossil->last_state;
    const size_t spirals = fresh<EnemyBulletSpiral>().size();
    const size_t supers = fresh<SuperBullet>().size();
    const size_t science = fresh<ScienceBullet>().size();
    if (fossil->current_state != "hand_attack_state") continue;
    if (spirals == 2) releases.push_back("spiral pair");
    if (supers == 4) releases.push_back("super bullets");
    if (science == 4) releases.push_back("science bullets");
  }
  ASSERT_EQ(states.front(), "walk_state");
  size_t cycles = 0, lasers = 0, fires = 0;
  for (size_t i = 0; i + 4 < states.size(); i += 4) {
    SCOPED_TRACE(i);
    EXPECT_EQ(states[i], "walk_state");
    EXPECT_EQ(states[i + 1], "hand_attack_state");
    EXPECT_EQ(states[i + 2], "hand_attack_state");
    EXPECT_TRUE(states[i + 3] == "laser_attack_state" || states[i + 3] == "fire_attack_state") << states[i + 3];
    (states[i + 3] == "laser_attack_state" ? lasers : fires)++;
    ++cycles;
  }
  EXPECT_GE(cycles, 3u);
  EXPECT_GT(lasers + fires, 0u);
  EXPECT_GE(releases.size(), 2 * cycles);
  EXPECT_LE(releases.size(), 2 * cycles + 2);  // the strikes of a cycle not yet complete
  EXPECT_NE(releases.front(), "spiral pair") << "the first hand attack is never the spiral pair";
  for (size_t i = 1; i < releases.size(); ++i) EXPECT_NE(releases[i], releases[i - 1]) << i;
}

// A glide is set straight, not moved as a body: a wall between does not stop it.
TEST_F(FossilFight, ItGlidesThroughWalls) {
  walls(StoryBossArena::ROOM_SIDE, StoryBossArena::ROOM_SIDE, [](int x, int /*y*/) { return x == 20; });
  fossil->position = {20 * 64 - 80, 1200};
  fossil->transition("walk_state");
  fossil->desired_position = {20 * 64 + 150, 1200};
  bool over_the_wall = false;
  for (int f = 0; f < 300 && fossil->current_state == "walk_state"; ++f) {
    h.step();
    over_the_wall = over_the_wall || (fossil->position.x > 20 * 64 && fossil->position.x < 21 * 64);
  }
  EXPECT_TRUE(over_the_wall);
  EXPECT_EQ(fossil->current_state, "hand_attack_state");
  EXPECT_LT(fossil->position.distance_to({20 * 64 + 150, 1200}), 5.0);
}

TEST_F(FossilFight, KilledDuringItsLaserCrossOrFireSpiralItTakesThemAlong) {
  td::Ref<RevivedFossil> alive(fossil);
  for (const char* state : {"laser_attack_state", "fire_attack_state"}) {
    SCOPED_TRACE(state);
    if (!alive.get()) {  // the first round killed it: a fresh one for the second
      fossil = place<RevivedFossil>("RevivedFossil", CENTRE);
      alive = td::Ref<RevivedFossil>(fossil);
      wake(*fossil);
    }
    fossil->transition(state);
    h.step(40);
    const bool laser = std::string(state) == "laser_attack_state";
    if (laser) ASSERT_EQ(in_level<Laser>(), 4u);
    else ASSERT_NE(fossil->fire_spiral_reference.get(), nullptr);
    const std::array<td::Ref<Laser>, 4> kept = fossil->lasers;
    const td::Ref<Shot> spiral = fossil->fire_spiral_reference;
    fossil->current_health = 0;
    h.step();
    for (const td::Ref<Laser>& l : kept) EXPECT_EQ(l.get(), nullptr);
    EXPECT_EQ(spiral.get(), nullptr);
    EXPECT_EQ(in_level<Laser>(), 0u);
  }
}

// The fossil dies as a boss (cue, score, puff) but leaves no key or chest and keeps the boss music;
// its skull, at its place, sleeps until it has been seen for 0.5 s, then shows its own intro and
// takes bar 1, which moves on from where the fossil's stood. The skull's death is the boss death.
TEST_F(FossilFight, ItsDeathHandsTheFightToTheSkullWithItsOwnIntroAndTheSameBar) {
  fossil->current_health = fossil->max_health / 2;
  h.step(120);
  const double bar_at_half = camera->boss_1_health->current_value;
  EXPECT_NEAR(bar_at_half, 50.0, 5.0);
  const int score = player->score;
  const size_t level_music = music_plays("LevelMusic3");
  // Where it stops gliding and dies (over a wall or not, the skull starts there).
  fossil->position = fossil->desired_position = {1300, 1250};
  fossil->current_health = 0;
  h.step();
  EXPECT_EQ(cue_count("BossDeath"), 1u);
  EXPECT_EQ(player->score, score + 100);
  FossilsSkull* s = skull();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(h.map().boss_intro_text, "Fossil's Skull");
  h.step();
  EXPECT_EQ(s->position, (td::Vec2{1300, 1250}));
  EXPECT_EQ(in_level<KeyPickup>() + in_level<PowerUpPickup>(), 0u);
  EXPECT_EQ(player->unlockable_character_condition, "");
  EXPECT_EQ(music_plays("LevelMusic3"), level_music);

  EXPECT_FALSE(s->is_active);
  for (int f = 0; f < 29; ++f) {
    s->is_seeing_player = true;
    h.step();
  }
  EXPECT_FALSE(s->is_active) << "29 frames seen is not yet half a second";
  s->is_seeing_player = true;
  h.step(2);
  ASSERT_TRUE(s->is_active);
  EXPECT_EQ(camera->boss_name_label->text, "Fossil's Skull");
  EXPECT_EQ(camera->boss_sprite->texture_path, boss_kinds::FOSSILS_SKULL.intro_sprite);
  EXPECT_EQ(camera->boss_1_health->boss.get(), s);
  through_the_intro();
  h.step();
  EXPECT_GT(camera->boss_1_health->current_value, bar_at_half - 1.0) << "the bar rises from where it stood";
  EXPECT_EQ(music_plays("LevelMusic3"), level_music) << "the boss music plays on through the skull";

  s->current_health = 0;
  h.step(2);
  EXPECT_EQ(in_level<KeyPickup>(), 1u);
  EXPECT_EQ(in_level<PowerUpPickup>(), 1u);
  EXPECT_EQ(player->unlockable_character_condition, "Fossil");
  EXPECT_EQ(player->score, score + 200);
  EXPECT_EQ(music_plays("LevelMusic3"), level_music + 1);
}

class SkullRoll : public StoryBossArena {
 protected:
  FossilsSkull* s = nullptr;
  void SetUp() override {
    StoryBossArena::SetUp();
    open_room();
    player->set_global_position(CENTRE + td::Vec2{-200, 0});
    s = place<FossilsSkull>("FossilsSkull", CENTRE);
    wake(*s);
  }
};

// It rests first (a spiral as its jaw opens), then rolls for 13 to 18 s: a super bullet 3.5 s into
// the roll and every 1.5 s after, bubbles every 0.3-0.5 s, and it rests again.
TEST_F(SkullRoll, ItRestsWithASpiralThenRollsSheddingBubblesAndSuperBullets) {
  std::vector<EnemyBulletSpiral*> spirals;
  int frames = 0;
  for (; frames < 120 && s->time_left_to_attack <= 0.0; ++frames) {
    h.step();
    for (EnemyBulletSpiral* sp : fresh<EnemyBulletSpiral>()) spirals.push_back(sp);
  }
  ASSERT_EQ(spirals.size(), 1u);
  EXPECT_EQ(spirals[0]->amount_of_bullets, 16);
  EXPECT_DOUBLE_EQ(spirals[0]->bullet_speed_in_spiral, 100.0);
  const double roll = s->time_left_to_attack;
  EXPECT_GE(roll, 13.0 - 2 * DT);
  EXPECT_LE(roll, 18.0);
  EXPECT_EQ(s->animation_player->current_animation(), "Rotate");

  std::vector<double> super_at;
  size_t bubbles = 0;
  double t = 0.0;
  for (; s->time_left_to_attack > 0.0 && t < 20.0; t += DT) {
    h.step();
    for (SuperBullet* b : fresh<SuperBullet>()) {
      super_at.push_back(t);
      (void)b;
    }
    for (Bubble* b : fresh<Bubble>()) {
      ++bubbles;
      EXPECT_GE(b->bullet_speed, 50.0);
      EXPECT_LE(b->bullet_speed, 100.0);
    }
  }
  EXPECT_NEAR(t, roll, 2 * DT);
  ASSERT_FALSE(super_at.empty());
  EXPECT_NEAR(super_at[0], 3.5, 2 * DT);
  for (size_t i = 1; i < super_at.size(); ++i) EXPECT_NEAR(super_at[i] - super_at[i - 1], 1.5, 2 * DT);
  EXPECT_GE(bubbles, static_cast<size_t>(roll / 0.5) - 1);
  EXPECT_LE(bubbles, static_cast<size_t>(roll / 0.3) + 1);
  h.step(2);
  EXPECT_EQ(s->animation_player->current_animation(), "StopAndAttack");
  EXPECT_DOUBLE_EQ(s->current_speed, 0.0);
}

// Heading into a wall it comes back off it mirrored, knocks (its effect and sound), and keeps
// turning toward the player.
TEST_F(SkullRoll, ItBouncesOffAWallAndHomesOnThePlayer) {
  s->time_left_to_attack = 10.0;
  s->current_speed = 175.0;
  s->position = {CENTRE.x, 64 + 40};  // just below the top wall
  player->set_global_position({CENTRE.x, 64 + 400});
  s->direction = td::Vec2{0.3, -1.0}.normalized();
  const size_t knocks = cue_count("SkullContact");
  bool bounced = false;
  for (int f = 0; f < 30 && !bounced; ++f) {
    h.step();
    bounced = s->direction.y > 0.0;
  }
  ASSERT_TRUE(bounced);
  EXPECT_EQ(cue_count("SkullContact"), knocks + 1);
  EXPECT_TRUE(s->skull_contact->get_node_as<td::AnimationPlayer>("AnimationPlayer")->is_playing());
  EXPECT_NEAR(s->direction.length(), 1.0, 1e-9);
  h.step(60);
  const td::Vec2 to_player = (player_pos() - s->position).normalized();
  EXPECT_GT(s->direction.dot(to_player), 0.9) << "it turns toward the player as it rolls";
}

// On the level itself: the fossil's death leaves the level unfinished and no key; the skull's
// brings the key, and the door then ends the run with the coin tally.
class LastLevel : public LevelTest {};

TEST_F(LastLevel, IsWonOnlyOnceTheSkullDies) {
  start(12);
  auto* fossil = dynamic_cast<RevivedFossil*>(map().enemy_references.back().get());
  ASSERT_NE(fossil, nullptr);
  fossil->timer_to_become_active = 0.0;  // wherever the player stands
  for (auto& r : map().enemy_references)
    if (td::Node* n = r.get(); n && n != fossil) n->queue_free();
  h.step();
  kill(fossil);
  h.step(2);
  EXPECT_EQ(keys_lying(), 0u);
  EXPECT_FALSE(map().has_defeated_all_enemies);
  FossilsSkull* s = nullptr;
  for (auto& r : map().enemy_references)
    if (auto* k = dynamic_cast<FossilsSkull*>(r.get())) s = k;
  ASSERT_NE(s, nullptr);
  s->timer_to_become_active = 0.0;
  kill(s);
  h.step(2);
  ASSERT_EQ(keys_lying(), 1u);
  KeyPickup* key = nullptr;
  for (auto& r : map().pickup_references) {
    if (auto* k = dynamic_cast<KeyPickup*>(r.get())) key = k;
    if (auto* chest = dynamic_cast<PowerUpPickup*>(r.get())) chest->queue_free();  // its choice would pause the walk
  }
  ASSERT_NE(key, nullptr);
  // The skull's intro, asked for as it woke and died, still holds the game for a moment.
  for (int f = 0; f < 600 && !player()->has_key; ++f) put_player(key->global_position());
  ASSERT_TRUE(player()->has_key);
  for (int f = 0; f < 60 * 20 && !h.tree.find_node("CoinEarnerScene"); ++f) put_player(door()->global_position());
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr) << "the level-12 door ends the run";
}

// The fossil glides through walls, so it may die deep in one. Its skull then starts on the nearest
// floor cell, where the camera's sight wakes it like any boss, and the level is won as ever.
TEST_F(LastLevel, AFossilKilledInsideAWallLeavesItsSkullOnTheNearestFloorAndTheLevelIsStillWon) {
  start(12);
  auto* fossil = dynamic_cast<RevivedFossil*>(map().enemy_references.back().get());
  ASSERT_NE(fossil, nullptr);
  fossil->timer_to_become_active = 0.0;
  for (auto& r : map().enemy_references)
    if (td::Node* n = r.get(); n && n != fossil) n->queue_free();
  h.step();
  const td::TileMap& tiles = *map().tile_layer.get();
  auto centre_of = [&](int x, int y) { return tiles.to_global(tiles.cell_center({x, y})); };
  auto is_floor = [&](int x, int y) { return tiles.get_cell(x, y) >= 0 && !tiles.is_solid(x, y); };
  // The wall cell nearest the fossil whose eight neighbours are walls too.
  td::Vec2 rock;
  double rock_d = -1.0;
  for (int y = 1; y + 1 < tiles.height(); ++y)
    for (int x = 1; x + 1 < tiles.width(); ++x) {
      bool deep = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) deep = deep && tiles.is_solid(x + dx, y + dy);
      const double d = centre_of(x, y).distance_to(fossil->global_position());
      if (deep && (rock_d < 0.0 || d < rock_d)) {
        rock = centre_of(x, y);
        rock_d = d;
      }
    }
  ASSERT_GE(rock_d, 0.0);
  double nearest_floor = -1.0;
  for (int y = 0; y < tiles.height(); ++y)
    for (int x = 0; x < tiles.width(); ++x)
      if (const double d = centre_of(x, y).distance_to(rock); is_floor(x, y) && (nearest_floor < 0.0 || d < nearest_floor))
        nearest_floor = d;

  fossil->position = fossil->desired_position = rock;  // where it stops gliding
  kill(fossil);
  h.step(2);
  FossilsSkull* s = nullptr;
  for (auto& r : map().enemy_references)
    if (auto* k = dynamic_cast<FossilsSkull*>(r.get())) s = k;
  ASSERT_NE(s, nullptr);
  const td::Vec2i cell = tiles.world_to_map(tiles.to_local(s->global_position()));
  EXPECT_TRUE(is_floor(cell.x, cell.y)) << "the skull starts in a wall at " << s->global_position().x << ", "
                                        << s->global_position().y;
  EXPECT_EQ(s->global_position(), centre_of(cell.x, cell.y));
  EXPECT_NEAR(s->global_position().distance_to(rock), nearest_floor, 1e-6) << "the nearest floor cell";

  // Woken by sight alone, with the player beside it on its floor cell.
  for (int f = 0; f < 600 && !s->is_active; ++f) put_player(s->global_position() + td::Vec2{0, 16});
  ASSERT_TRUE(s->is_active) << "the camera never saw the skull";
  put_player(door()->global_position());  // off the spot where the chest will drop
  kill(s);
  h.step(2);
  ASSERT_EQ(keys_lying(), 1u);
  KeyPickup* key = nullptr;
  for (auto& r : map().pickup_references) {
    if (auto* k = dynamic_cast<KeyPickup*>(r.get())) key = k;
    if (auto* chest = dynamic_cast<PowerUpPickup*>(r.get())) chest->queue_free();
  }
  ASSERT_NE(key, nullptr);
  for (int f = 0; f < 600 && !player()->has_key; ++f) put_player(key->global_position());
  ASSERT_TRUE(player()->has_key);
  for (int f = 0; f < 60 * 20 && !h.tree.find_node("CoinEarnerScene"); ++f) put_player(door()->global_position());
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr) << "the level-12 door ends the run";
}

}  // namespace
}  // namespace game::test
