// Fires, fire spirals, lasers and bombs from their real templates, on an open floor with walls.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "engine/tile_map.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/enemies/hazards/fire_spiral.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/enemies/hazards/super_bomb.hpp"
#include "game/enemies/hazards/test_mode_hazards.hpp"
#include "game/scenes/hazard_scenes.hpp"
#include "support/shots_fixture.hpp"

namespace game::test {
namespace {

namespace paths = hazard_scene_paths;

class HazardTest : public ShotArena {
 public:
  int hearts_lost() const { return 5 - player->current_health; }
  template <class T>
  T* place(std::string_view path, td::Vec2 at, td::Vec2 d, td::Node2D* source = nullptr, double speed = -1) {
    ShotLaunch l{.position = at, .direction = d, .source = td::Ref<td::Node2D>(source)};
    if (speed >= 0) l.speed = speed;
    auto* s = dynamic_cast<T*>(spawn_shot(layer, path, l, AddShot::Now));
    EXPECT_NE(s, nullptr) << path;
    return s;
  }
  // Steps until the predicate holds; the frames it took, or -1 within `limit`.
  template <class F>
  int frames_until(F f, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      h.step();
      if (f()) return i;
    }
    return -1;
  }
};

TEST_F(HazardTest, ABombGoesOffOnAWallOrAnEnemyButNotOnItsThrower) {
  struct Case {
    const char* name;
    bool wall, enemy_in_the_way, thrower_on_it;
    const char* shake;
  } cases[] = {
      {"a wall", true, false, false, "took_damage"},
      {"another enemy", false, true, false, "took_damage"},
      {"its thrower, standing on it: the fuse burns out", false, false, true, "bomb"},
  };
  walls(6, 4);  // the wall column starts at x = 320; the other cases play far to the right of it
  double ox = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int shakes = camera->count(c.shake);
    const size_t blasts = cue_count("BombExplosion");
    TargetEnemy* thrower = enemy_at({ox + (c.thrower_on_it ? 400.0 : 900.0), 100.0});
    TargetEnemy* other = c.enemy_in_the_way ? enemy_at({ox + 330, 100}) : nullptr;
    const td::Vec2 from = c.thrower_on_it ? td::Vec2{ox + 400, 100} : td::Vec2{ox + 250, 100};
    auto* b = place<Bomb>(paths::BOMB, from, {1, 0}, thrower, c.thrower_on_it ? 0.0 : 350.0);
    h.step(25);
    EXPECT_EQ(b->fuse_is_burning(), c.thrower_on_it);
    if (!c.thrower_on_it) {
      EXPECT_EQ(b->speed, 0.0);
      EXPECT_EQ(clip_of(b->animation_player.get()), "Explode");
    }
    h.step(140);  // past the fuse of two seconds and the blast
    EXPECT_EQ(camera->count(c.shake), shakes + 1);
    EXPECT_TRUE(all_of<Bomb>().empty());
    if (other) {
      EXPECT_EQ(damage_taken(other), 1);
    }
    // The blast still hurts the thrower standing in it, though it did not set the bomb off.
    EXPECT_EQ(damage_taken(thrower), c.thrower_on_it ? 1 : 0);
    EXPECT_EQ(cue_count("BombExplosion"), blasts + 1);
    ox += 3000.0;
  }
}

TEST_F(HazardTest, ABombsBlastHurtsThePlayerInsideOnceAndNotOutside) {
  for (double distance : {15.0, 60.0}) {
    player->current_health = 5;
    player->is_invulnerable = false;
    place<Bomb>(paths::BOMB, player->position + td::Vec2{distance, 0}, {}, nullptr, 0.0);
    h.step(150);
    EXPECT_EQ(hearts_lost(), distance < 22.0 ? 1 : 0) << distance;
  }
}

TEST_F(HazardTest, ASuperBombOnAWallThrowsFourBombsAlongTheDiagonals) {
  walls(10, 8);  // open floor from 64 to 576 across
  TargetEnemy* thrower = enemy_at({100, 300});
  auto* sb = place<SuperBomb>(paths::SUPER_BOMB, {420, 250}, {1, 0}, thrower);
  ASSERT_GT(frames_until([&] { return !sb->fuse_is_burning(); }), 0);
  h.step();  // the four join at the end of the frame that set it off
  std::vector<Bomb*> bombs = all_of<Bomb>();
  ASSERT_EQ(bombs.size(), 4u);
  const double d = 1.0 / std::sqrt(2.0);
  const td::Vec2 want[] = {{d, -d}, {-d, -d}, {d, d}, {-d, d}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(bombs[i]->direction.x, want[i].x, 1e-9);
    EXPECT_NEAR(bombs[i]->direction.y, want[i].y, 1e-9);
    EXPECT_EQ(bombs[i]->bomb_spawner.get(), thrower);
    EXPECT_EQ(bombs[i]->damage, 1);
  }
  EXPECT_EQ(camera->count("took_damage"), 1);
  // Each goes off by touch (the two heading into the wall) or by its own fuse.
  EXPECT_GT(frames_until([&] { return all_of<Bomb>().empty() && all_of<SuperBomb>().empty(); }, 300), 0);
  EXPECT_EQ(cue_count("BombExplosion"), 5u);
}

TEST_F(HazardTest, ASuperBombHitsWhatSetsItOffAndThePlayerAtMostOnce) {
  TargetEnemy* walker = enemy_at({3300, 100});  // far from the player
  place<SuperBomb>(paths::SUPER_BOMB, {3250, 100}, {1, 0});
  ASSERT_GT(frames_until([&] { return damage_taken(walker) > 0; }, 30), 0);
  EXPECT_EQ(damage_taken(walker), 1);  // at the touch; the four bombs' blasts come after
  auto* sb = place<SuperBomb>(paths::SUPER_BOMB, player->position + td::Vec2{40, 0}, {-1, 0});
  sb->bomb_scene = "Scenes/NoBombsHere";  // only the super bomb's own hits count here
  ASSERT_GT(frames_until([&] { return sb->already_damaged_player; }, 30), 0);
  EXPECT_EQ(hearts_lost(), 1);
  player->is_invulnerable = false;
  player->position.y += 30;  // out and back in while it bursts
  h.step(1);
  player->position.y -= 30;
  h.step(20);
  EXPECT_EQ(hearts_lost(), 1);
}

TEST_F(HazardTest, ALaserEndsAtTheWallAndHurtsNobodyBehindIt) {
  walls(10, 3);  // a corridor along y = 64..128
  auto* map = dynamic_cast<td::TileMap*>(h.tree.root()->get_node("TileLayer"));
  player->position = {400, 96};
  for (bool wall_between : {true, false}) {
    SCOPED_TRACE(wall_between ? "wall between" : "open");
    map->set_cell(4, 1, wall_between ? 0 : 1);  // a wall cell from x = 256 to 320, or floor
    player->current_health = 5;
    player->is_invulnerable = false;
    auto* l = place<Laser>(paths::LASER, {100, 96}, {1, 0});
    l->rotation_speed = 0.0;
    h.step(30);
    const double end_x = l->global_position().x + l->end_sprite->position.x;
    if (wall_between) {
      EXPECT_NEAR(end_x, 256.0, 1.0);
      EXPECT_EQ(hearts_lost(), 0);
    } else {
      EXPECT_NEAR(end_x, 576.0, 1.0);  // the far wall of the corridor
      EXPECT_EQ(hearts_lost(), 1);
    }
    // The beam picture spans the caps.
    EXPECT_NEAR(l->mid_sprite->scale.x * Laser::MID_PICTURE_LENGTH, end_x - 100.0, 1.0);
    l->duration = 0.0;
    h.step();
  }
}

TEST_F(HazardTest, LasersGrowBurnFadeSweepAndTheIceOneFreezes) {
  auto* l = place<Laser>(paths::ICE_LASER, player->position + td::Vec2{-60, 0}, {1, 0});
  h.step(9);  // 0.15 s: half grown
  EXPECT_NEAR(l->mid_sprite->scale.y, 0.5, 0.02);
  EXPECT_TRUE(player->is_frozen());  // it hurts while it grows too
  EXPECT_EQ(hearts_lost(), 1);
  const double a0 = std::atan2(l->direction.y, l->direction.x);
  h.step(60);
  EXPECT_NEAR(std::atan2(l->direction.y, l->direction.x) - a0, 0.2, 0.01);  // clockwise on screen: y grows
  l->duration = 0.15;  // fading: half thick
  h.step();
  EXPECT_NEAR(l->mid_sprite->scale.y, (0.15 - td::SceneTree::PHYSICS_DT) / 0.3, 0.06);
  l->duration = 0.0;  // put out, as the big foot does
  h.step();
  EXPECT_TRUE(all_of<Laser>().empty());
  auto* large = place<Laser>(paths::LARGE_LASER, {0, 0}, {1, 0});
  EXPECT_EQ(large->rotation_speed, 0.0);
  EXPECT_EQ(large->duration, 4.5);
  EXPECT_FALSE(large->freezing_attack);
}

TEST_F(HazardTest, AFireSpiralThrowsAtMostOnePairAFrame) {
  struct Case {
    double dt;
    int frames;
    int pairs;
  } cases[] = {{1.0 / 60.0, 306, 50}, {0.5, 10, 10}};
  player->position = {5000, 5000};  // out of the way of the fires
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    auto* s = place<FireSpiral>(paths::FIRE_SPIRAL, {0, 0}, {});
    td::Ref<FireSpiral> alive(s);
    int counted = 0, most_pairs_in_a_frame = 0;
    for (int i = 0; i < c.frames && alive.get(); ++i) {
      h.step(1, c.dt);
      if (FireSpiral* still = alive.get()) {
        most_pairs_in_a_frame = std::max(most_pairs_in_a_frame, still->spawned_fire_counter - counted);
        counted = still->spawned_fire_counter;
      } else {
        most_pairs_in_a_frame = std::max(most_pairs_in_a_frame, 50 - counted);
        counted = 50;
      }
    }
    EXPECT_LE(most_pairs_in_a_frame, 1);
    EXPECT_EQ(counted, c.pairs);
    EXPECT_EQ(alive.get() == nullptr, c.pairs == 50);
    if (FireSpiral* still = alive.get()) still->queue_free();
    h.step();
  }
}

TEST_F(HazardTest, TheSpiralsArmsAreOppositeAndTurnSixDegreesAPair) {
  player->position = {5000, 5000};
  place<FireSpiral>(paths::FIRE_SPIRAL, {0, 0}, {});
  h.step(7);  // 0.1167 s: the first pair
  std::vector<Fire*> fires = all_of<Fire>();
  ASSERT_EQ(fires.size(), 2u);
  const double turn = -td::PI / 30.0;
  EXPECT_NEAR(fires[0]->direction.x, std::cos(turn), 1e-9);
  EXPECT_NEAR(fires[0]->direction.y, std::sin(turn), 1e-9);
  EXPECT_NEAR(fires[1]->direction.x, -fires[0]->direction.x, 1e-9);
  EXPECT_NEAR(fires[1]->direction.y, -fires[0]->direction.y, 1e-9);
  EXPECT_EQ(fires[0]->duration, 4.0);
}

TEST_F(HazardTest, AFireSwellsBurnsThePlayerFliesOnAndAWallPutsItOut) {
  auto* f = place<Fire>(paths::FIRE, player->position + td::Vec2{-30, 0}, {1, 0});
  td::Ref<Fire> alive(f);
  h.step(30);
  EXPECT_EQ(hearts_lost(), 1);
  ASSERT_NE(alive.get(), nullptr);  // it burns and flies on
  EXPECT_NEAR(f->scale.x, 0.3 + 0.7 * 0.5, 0.02);
  EXPECT_GT(f->position.x, player->position.x);
  h.step(70);
  EXPECT_EQ(alive.get(), nullptr);  // 1.6 s
  walls(4, 4);  // the wall column from x = 192
  player->position = {100, 170};
  auto* g = place<Fire>(paths::FIRE, {100, 100}, {1, 0});
  td::Ref<Fire> second(g);
  const int frames = frames_until([&] { return second.get() == nullptr; }, 90);
  EXPECT_GT(frames, 30);  // about 85 px of flight at 110 px/s
  EXPECT_LT(frames, 60);
}

TEST_F(HazardTest, TheTestModeKeyPlacesEveryHazardOnTheFloorBesideThePlayer) {
  walls(12, 12);
  player->position = {200, 200};
  for (int i = 0; i < static_cast<int>(TEST_MODE_HAZARDS.size()); ++i) {
    place_test_mode_hazard(*player, i);
    EXPECT_TRUE(h.printed("modo de teste: " + std::string(TEST_MODE_HAZARDS[static_cast<size_t>(i)]) + " perto do jogador"));
  }
  h.step();
  EXPECT_EQ(all_of<Fire>().size(), 5u);
  EXPECT_EQ(all_of<FireSpiral>().size(), 1u);
  EXPECT_EQ(all_of<Laser>().size(), 6u);
  EXPECT_EQ(all_of<Bomb>().size(), 2u);
  EXPECT_EQ(all_of<SuperBomb>().size(), 1u);
}

}  // namespace
}  // namespace game::test
