// The companions: the chicken's leash, hunt, bites and sounds; the meatballs' orbit; the devil's
// advocate's glide and aimed, rate-limited casts; and the power-ups that bring them into a level
// and keep them through a level change.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/allies/chicken_ally.hpp"
#include "game/allies/devils_advocate.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/scenes/ally_scenes.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/shot_rules.hpp"
#include "support/camera_fixture.hpp"
#include "support/power_up_menu_fixture.hpp"

namespace game::test {
namespace {

namespace paths = ally_scene_paths;

class AlliesTest : public CameraTest {
 protected:
  void SetUp() override {
    spawn({500, 500});
    h.step(30);  // the camera settles on the player
  }
  template <class A>
  A* bring(std::string_view path, td::Vec2 at) {
    std::unique_ptr<A> a = h.tree.scenes.instance_as<A>(path);
    EXPECT_NE(a, nullptr) << path;
    a->player = player;
    a->position = at;
    return layer->add(std::move(a));
  }
  // The cues played from now on, in order.
  std::vector<std::string> cues_since(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < audio().history.size(); ++i) out.push_back(audio().history[i].stream);
    return out;
  }
  std::vector<CountedShot*> homing_shots() const {
    std::vector<CountedShot*> out;
    for (const auto& c : layer->get_children())
      if (auto* s = dynamic_cast<CountedShot*>(c.get()); s && s->name == "HomingBullet") out.push_back(s);
    return out;
  }
};

// ------------------------------------------------------------------ the chicken

TEST_F(AlliesTest, AChickenLeftFarBehindIsPutBackOnThePlayerAndANearOneIsNot) {
  struct Case {
    double distance;
    bool put_back;
  } cases[] = {{349.0, false}, {351.0, true}, {2000.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos() + td::Vec2{0, c.distance});
    chicken->collision_mask = 0;  // nothing to slide along: only the leash moves it far
    h.step();
    const double d = chicken->global_position().distance_to(player_pos());
    if (c.put_back)
      EXPECT_LT(d, 5.0);
    else
      EXPECT_GT(d, 340.0);
    chicken->queue_free();
    h.step();
  }
}

TEST_F(AlliesTest, AChickenWithoutPreyAmblesAfterThePlayerInSpurts) {
  ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos() + td::Vec2{-200, 0});
  h.step();
  EXPECT_EQ(chicken->current_state, "follow_player");
  EXPECT_TRUE(chicken->is_standing);
  EXPECT_EQ(chicken->animation_player->current_animation(), "Stand");
  // It stands until its first cooldown of 0.7 s runs out, then walks toward the player.
  const td::Vec2 start = chicken->global_position();
  h.step(40);
  EXPECT_EQ(chicken->global_position(), start);
  h.step(5);
  EXPECT_FALSE(chicken->is_standing);
  EXPECT_GE(chicken->walk_cooldown_follow, 0.6);
  EXPECT_LE(chicken->walk_cooldown_follow, 1.5);
  EXPECT_EQ(chicken->animation_player->current_animation(), "Walk");
  EXPECT_TRUE(chicken->sprite->flip_h) << "the picture faces left: heading right, it is mirrored";
  EXPECT_NEAR(chicken->follow_direction.x, 1.0, 1e-9);
  const td::Vec2 before = chicken->global_position();
  h.step();
  EXPECT_NEAR(chicken->global_position().x - before.x, 90.0 / 60.0, 1e-9) << "walk_speed px a second";
  // Standing on the player, it aims straight up.
  chicken->set_global_position(player_pos());
  chicken->is_standing = true;
  chicken->walk_cooldown_follow = 0.0;
  h.step();
  EXPECT_EQ(chicken->follow_direction, (td::Vec2{0, -1}));
}

TEST_F(AlliesTest, AChickenStandsOnSpottingPreyThenRunsAtItAndBitesOnlyWhatEntersItsHitbox) {
  TargetDummy* prey = enemy(player_pos() + td::Vec2{-120, 0});
  ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos());
  for (int i = 0; i < 5 && chicken->current_state != "attack"; ++i) h.step();
  ASSERT_EQ(chicken->current_state, "attack");
  EXPECT_EQ(chicken->closest_enemy.get(), prey);
  EXPECT_EQ(chicken->attack_direction, td::Vec2{});
  const td::Vec2 spotted_at = chicken->global_position();
  h.step(34);
  EXPECT_EQ(chicken->global_position(), spotted_at) << "it stands for 0.6 s";
  h.step(3);
  EXPECT_NEAR(chicken->attack_direction.x, -1.0, 1e-9);
  EXPECT_FALSE(chicken->sprite->flip_h);
  EXPECT_LT(chicken->global_position().x, spotted_at.x);

  const int health = prey->current_health;
  for (int i = 0; i < 200 && prey->current_health == health; ++i) h.step();
  EXPECT_EQ(prey->current_health, health - 6);
  EXPECT_DOUBLE_EQ(chicken->damage_cooldown, 1.0);

  // Staying in contact is no new bite, long after the cooldown.
  chicken->walk_speed = 0.0;
  h.step(120);
  EXPECT_EQ(prey->current_health, health - 6);
  struct Entry {
    double cooldown;
    bool bitten;
  } entries[] = {{0.5, false}, {0.0, true}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.cooldown);
    const int before = prey->current_health;
    prey->set_global_position(chicken->global_position() + td::Vec2{0, 60});  // out of reach
    h.step(2);  // the first tick still sweeps from where it stood
    chicken->damage_cooldown = e.cooldown;
    prey->is_red_from_taking_damage = false;  // the dummy has no flash timer to end its flash
    prey->set_global_position(chicken->global_position());
    h.step();
    EXPECT_EQ(prey->current_health, e.bitten ? before - 6 : before);
  }
}

TEST_F(AlliesTest, AChickenHoldsItsPreyWhileOnScreenAndDropsItWhenItLeaves) {
  TargetDummy* near = enemy(player_pos() + td::Vec2{-100, 0});
  ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos());
  chicken->collision_mask = 0;
  h.step(2);  // the enemy comes on screen at the end of the first tick
  ASSERT_EQ(chicken->closest_enemy.get(), near);
  // A nearer enemy comes along: the chicken keeps the one it has.
  TargetDummy* nearer = enemy(player_pos() + td::Vec2{60, 40});
  h.step(2);
  EXPECT_EQ(chicken->closest_enemy.get(), near);
  // The prey walks off screen: the chicken takes the nearest seen one.
  near->set_global_position(player_pos() + td::Vec2{-2000, 0});
  h.step(3);
  EXPECT_EQ(chicken->closest_enemy.get(), nearer);
  // No enemy left on screen: back to following, standing for half a second first.
  nearer->set_global_position(player_pos() + td::Vec2{2000, 0});
  h.step(3);
  EXPECT_EQ(chicken->closest_enemy.get(), nullptr);
  EXPECT_EQ(chicken->current_state, "follow_player");
  EXPECT_TRUE(chicken->is_standing);
  EXPECT_GT(chicken->walk_cooldown_follow, 0.45) << "half a second of standing first";
  EXPECT_LE(chicken->walk_cooldown_follow, 0.5);
}

TEST_F(AlliesTest, AChickenInTheLineOfFireNeitherHidesAnEnemyNorStopsItsShots) {
  TargetDummy* e = enemy(player_pos() + td::Vec2{100, 0});
  ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos() + td::Vec2{50, 0});
  chicken->walk_speed = 0.0;
  h.step(2);
  ASSERT_LT(chicken->global_position().distance_to(player_pos() + td::Vec2{50, 0}), 1.0);
  EXPECT_TRUE(camera->has_clear_path_to(*e));
  EXPECT_EQ(camera->get_closest_enemy_with_a_clear_path_to_it(), e);
  Shot* bullet = spawn_shot(layer, enemy_scene_paths::ENEMY_BULLET,
                            {.position = player_pos() + td::Vec2{80, 0}, .direction = {-1, 0}}, AddShot::Now);
  ASSERT_NE(bullet, nullptr);
  td::Ref<EnemyBullet> b(dynamic_cast<EnemyBullet*>(bullet));
  for (int i = 0; i < 120 && b.get() && b->global_position().x > chicken->global_position().x - 15; ++i) h.step();
  ASSERT_NE(b.get(), nullptr);
  EXPECT_LT(b->global_position().x, chicken->global_position().x - 15) << "it got past the chicken";
  EXPECT_FALSE(b->is_exploding()) << "it flew through the chicken";
}

TEST_F(AlliesTest, TwoBitesInARowNeverPlayTheSameCluckAndTheSaucerZaps) {
  TargetDummy* prey = enemy(player_pos() + td::Vec2{0, 150});
  ChickenAlly* chicken = bring<ChickenAlly>(paths::CHICKEN_ALLY, player_pos());
  h.step();
  const size_t from = audio().history.size();
  for (int i = 0; i < 40; ++i) {
    chicken->damage_cooldown = 0.0;
    chicken->_on_Hitbox_body_entered(prey);
  }
  std::vector<std::string> clucks;
  for (const std::string& s : cues_since(from))
    if (s.find("ChickenAttackSound") != std::string::npos) clucks.push_back(s);
  ASSERT_EQ(clucks.size(), 40u);
  for (size_t i = 1; i < clucks.size(); ++i) EXPECT_NE(clucks[i], clucks[i - 1]) << i;
  for (const char* s : {"ChickenAttackSound1", "ChickenAttackSound2", "ChickenAttackSound3"})
    EXPECT_NE(std::find(clucks.begin(), clucks.end(), "Sounds/" + std::string(s) + ".wav"), clucks.end()) << s;

  // On a bonus level it rides its saucer and zaps instead.
  h.map().is_on_bonus_level = true;
  h.step();
  EXPECT_EQ(chicken->animation_player->current_animation(), "UFO");
  // Hunting there, it re-aims without climbing out of the saucer.
  chicken->closest_enemy = prey;
  chicken->walk_cooldown_attack = 0.0;
  chicken->attack(1.0 / 60);
  EXPECT_NE(chicken->attack_direction, td::Vec2{}) << "it did re-aim";
  EXPECT_EQ(chicken->animation_player->current_animation(), "UFO");
  const size_t zap_from = audio().history.size();
  chicken->damage_cooldown = 0.0;
  chicken->_on_Hitbox_body_entered(prey);
  EXPECT_EQ(cues_since(zap_from), std::vector<std::string>{"Sounds/UFOAttackSound.wav"});
  h.map().is_on_bonus_level = false;
}

// ------------------------------------------------------------------ the meatballs

TEST_F(AlliesTest, MeatballsCircleThePlayerEvenlySpaced) {
  std::vector<FlyingMeatball*> balls;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    FlyingMeatball* m = bring<FlyingMeatball>(paths::FLYING_MEATBALL, {});
    m->this_meatball_index = player->amount_of_flying_meatballs;
    player->amount_of_flying_meatballs += 1;
    balls.push_back(m);
    h.step();
    const double t = 4.0 * player->time_since_game_started;
    for (int i = 0; i < n; ++i) {
      const td::Vec2 off = balls[static_cast<size_t>(i)]->global_position() - player_pos();
      EXPECT_NEAR(off.length(), 17.5, 1e-9);
      const double expected = t + 2.0 * std::numbers::pi / n * i;
      EXPECT_NEAR(off.x, 17.5 * std::cos(expected), 1e-9);
      EXPECT_NEAR(off.y, 17.5 * std::sin(expected), 1e-9);
    }
  }
  // Three make 120 degrees between neighbours; the angle turns at 4 radians a second.
  const td::Vec2 a = balls[0]->global_position() - player_pos(), b = balls[1]->global_position() - player_pos();
  EXPECT_NEAR(a.dot(b) / (17.5 * 17.5), std::cos(2.0 * std::numbers::pi / 3), 1e-9);
  const double t0 = balls[0]->t;
  h.step(15);
  EXPECT_NEAR(balls[0]->t - t0, 4.0 * 15 / 60.0, 1e-9);

  // Shots and enemies know a meatball by its class, not by a name.
  EXPECT_TRUE(shot_rules::is_flying_meatball(balls[0]));
  auto* impostor = layer->make_child<td::Area2D>("FlyingMeatball");
  EXPECT_FALSE(shot_rules::is_flying_meatball(impostor));
}

// ------------------------------------------------------------------ the devil's advocate

TEST_F(AlliesTest, TheDevilGlidesAfterThePlayerButStaysPutWithinThirtyPixels) {
  DevilsAdvocate* devil = bring<DevilsAdvocate>(paths::DEVILS_ADVOCATE, player_pos() + td::Vec2{100, 0});
  h.step();
  // One frame moves it by a sixtieth of the way.
  EXPECT_NEAR(devil->global_position().x - player_pos().x, 100.0 * (1.0 - 1.0 / 60), 1e-9);
  devil->set_global_position(player_pos() + td::Vec2{0, 29});
  h.step();
  EXPECT_EQ(devil->global_position(), (player_pos() + td::Vec2{0, 29}));
  EXPECT_EQ(devil->animation_player->current_animation(), "Standard");
}

TEST_F(AlliesTest, TheDevilCastsAtTheFarthestSeenEnemyAtMostOnceInASecondAndAHalf) {
  DevilsAdvocate* devil = bring<DevilsAdvocate>(paths::DEVILS_ADVOCATE, player_pos() + td::Vec2{10, -10});
  h.step(100);
  EXPECT_TRUE(homing_shots().empty()) << "no enemy on screen, no cast";
  ASSERT_LE(devil->cooldown, 0.0);

  enemy(player_pos() + td::Vec2{80, 0});
  TargetDummy* far = enemy(player_pos() + td::Vec2{-200, 60});
  const size_t from = audio().history.size();
  h.step();
  EXPECT_EQ(devil->animation_player->current_animation(), "Attack");
  EXPECT_DOUBLE_EQ(devil->cooldown, 1.5);
  h.step(20);  // past the flare of the cast
  std::vector<CountedShot*> shots = homing_shots();
  ASSERT_EQ(shots.size(), 1u);
  const CountedShot& s = *shots[0];
  EXPECT_EQ(s.target.get(), far);
  EXPECT_EQ(s.damage, 6);
  EXPECT_EQ(s.source.get(), devil);
  EXPECT_FALSE(s.was_spawned_from_player_special_move) << "its hits fill the special meter";
  // It leaves at right angles to the line to its target.
  const td::Vec2 to_target = (far->global_position() - s.position).normalized();
  EXPECT_NEAR(s.direction.dot(to_target), 0.0, 1e-9);
  EXPECT_NEAR(s.direction.length(), 1.0, 1e-9);
  const std::vector<std::string> cues = cues_since(from);
  EXPECT_NE(std::find(cues.begin(), cues.end(), "Sounds/SlimeAttack.wav"), cues.end());
  h.step(20);
  EXPECT_EQ(devil->animation_player->current_animation(), "Standard") << "the cast over, it hovers again";

  // With enemies in view all along, the casts come every 1.5 s (to the frame), never sooner.
  std::vector<int> cast_frames;
  size_t seen = homing_shots().size();
  for (int f = 41; f < 41 + 5 * 60; ++f) {
    h.step();
    if (homing_shots().size() != seen) {
      seen = homing_shots().size();
      cast_frames.push_back(f);
    }
  }
  ASSERT_GE(cast_frames.size(), 3u);
  for (size_t i = 1; i < cast_frames.size(); ++i) {
    EXPECT_GE(cast_frames[i] - cast_frames[i - 1], 90) << i;
    EXPECT_LE(cast_frames[i] - cast_frames[i - 1], 91) << i;
  }
}

TEST_F(AlliesTest, TheDevilHoldsItsFireWhileAWallHidesTheOnlyEnemy) {
  // The player stands in cell (7, 7); a wall column at x = 8 hides everything to the right.
  walls(16, 16, [](int x, int y) { return x == 0 || y == 0 || x == 15 || y == 15 || x == 8; });
  player->set_global_position({7 * 64 + 32, 7 * 64 + 32});
  DevilsAdvocate* devil = bring<DevilsAdvocate>(paths::DEVILS_ADVOCATE, player_pos() + td::Vec2{10, -10});
  TargetDummy* hidden = enemy(player_pos() + td::Vec2{150, 0});
  h.step(200);
  EXPECT_EQ(devil->farthest_enemy.get(), nullptr);
  EXPECT_TRUE(homing_shots().empty());
  // Out in the open, it is cast at straight away.
  hidden->set_global_position(player_pos() + td::Vec2{-150, 0});
  h.step(20);
  EXPECT_EQ(homing_shots().size(), 1u);
}

// ------------------------------------------------------------------ brought by power-ups

TEST_F(PowerUpMenuTest, ThePowerUpsBringTheAlliesBesideThePlayerAndTheyStayForTheNextLevel) {
  PlayerCharacter* p = player();
  for (const char* id : {"chicken_ally", "devils_advocate", "flying_meatball", "flying_meatball", "flying_meatball"})
    ASSERT_TRUE(menu().grant(id));
  const td::Vec2 at = p->position;
  h.step();
  auto* chicken = dynamic_cast<ChickenAlly*>(h.tree.find_node("ChickenAlly"));
  auto* devil = dynamic_cast<DevilsAdvocate*>(h.tree.find_node("DevilsAdvocate"));
  ASSERT_NE(chicken, nullptr);
  ASSERT_NE(devil, nullptr);
  EXPECT_EQ(chicken->get_parent(), p->get_parent());
  EXPECT_EQ(chicken->player.get(), p);
  EXPECT_EQ(devil->player.get(), p);
  EXPECT_LT(chicken->position.distance_to(at), 3.0) << "made on the player";
  EXPECT_LT(devil->position.distance_to(at + td::Vec2{10, -10}), 3.0) << "made above and to the right";
  std::vector<int> indices;
  for (const auto& c : p->get_parent()->get_children())
    if (auto* m = dynamic_cast<FlyingMeatball*>(c.get())) indices.push_back(m->this_meatball_index);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(p->amount_of_flying_meatballs, 3);

  // Through the trap door: the same companions, the chicken and the devil on the new start cell.
  td::Ref<ChickenAlly> kept_chicken(chicken);
  td::Ref<DevilsAdvocate> kept_devil(devil);
  p->has_key = true;
  put_player(door()->global_position());
  for (int i = 0; i < 300 && map().current_level == 1; ++i) h.step();
  ASSERT_EQ(map().current_level, 2);
  h.step();
  ASSERT_NE(kept_chicken.get(), nullptr);
  ASSERT_NE(kept_devil.get(), nullptr);
  const td::Vec2 start = MapGenerator::cell_center(map().start_tile);
  EXPECT_LT(kept_chicken->global_position().distance_to(start), 3.0);
  EXPECT_LT(kept_devil->global_position().distance_to(start), 3.0);
  size_t meatballs = 0;
  for (const auto& c : p->get_parent()->get_children())
    if (auto* m = dynamic_cast<FlyingMeatball*>(c.get())) {
      ++meatballs;
      EXPECT_NEAR(m->global_position().distance_to(p->global_position()), 17.5, 1e-9);
    }
  EXPECT_EQ(meatballs, 3u);
}

}  // namespace
}  // namespace game::test
