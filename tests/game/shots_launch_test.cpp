// The one way every shot starts: spawn_shot takes a template and a launch description, and each
// kind finds in it what it needs, in fields of its own name where it has them.
#include "support/shots_fixture.hpp"

#include "game/scenes/enemy_scenes.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bomb.hpp"
#include "game/shots/science_bullet.hpp"

namespace game::test {
namespace {

// Registers the enemy scenes after the arena's own set-up, since the tests launch from both sides'
// templates and spawn_shot finds a template by its path.
class ShotsLaunch : public ShotArena {
 public:
  void SetUp() override {
    ShotArena::SetUp();
    register_enemy_scenes(h.tree.scenes);
  }
};

TEST_F(ShotsLaunch, EveryTemplateOfEitherSideIsAShotThatEntersWhereItWasLaunched) {
  namespace p = player_shot_scene_paths;
  namespace e = enemy_scene_paths;
  const std::string_view paths[] = {p::BULLET,        p::SPLIT_SHOT_BULLET, p::HOMING_BULLET,   p::PLAYER_BOMB,
                                    p::PLAYER_BUBBLE, e::ENEMY_BULLET,      e::ICE_BULLET,      e::SUPER_BULLET,
                                    e::SCIENCE_BULLET, e::BUBBLE,           e::ICE_BUBBLE,      e::ENEMY_BULLET_SPIRAL};
  // Set before the first launch, because each shot is expected to carry the number of the level it
  // was launched in.
  h.map().current_level = 3;
  // Kept as Refs because a frame passes before the shots are read again: a Ref to a node that is
  // gone gives null, which the ASSERT below catches before anything is read through it.
  std::vector<td::Ref<Shot>> shots;
  for (size_t i = 0; i < std::size(paths); ++i) {
    // Each template gets a spot of its own, 40 apart, so a mixed-up position would show: index 0
    // enters at x = 300 and index 11, the last, at x = 740.
    const td::Vec2 at{300.0 + 40.0 * static_cast<double>(i), 1500.0};
    Shot* s = spawn_shot(layer, paths[i], {.position = at, .direction = {0, 1}});
    ASSERT_NE(s, nullptr) << paths[i];
    EXPECT_EQ(s->get_parent(), nullptr) << paths[i] << ": added at the end of the frame, not at once";
    shots.emplace_back(s);
  }
  h.step(1);
  for (size_t i = 0; i < std::size(paths); ++i) {
    SCOPED_TRACE(paths[i]);
    Shot* s = shots[i].get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->get_parent(), layer);
    // The comparison is exact, so the frame that adds a shot to the layer must not move it as
    // well.
    EXPECT_EQ(s->position, (td::Vec2{300.0 + 40.0 * static_cast<double>(i), 1500.0}));
    EXPECT_EQ(s->level_is_which_has_spawned, 3);
  }
}

TEST_F(ShotsLaunch, EachKindTakesTheDescriptionIntoItsOwnFieldsAndKeepsItsDefaultsForWhatIsLeftEmpty) {
  namespace p = player_shot_scene_paths;
  namespace e = enemy_scene_paths;
  TargetEnemy* enemy = enemy_at({900, 900});
  // Every field differs from what an empty description gives, so a field that was not carried over
  // shows up. The direction has length 1 (0.36 + 0.64).
  const ShotLaunch full{.position = {200, 210},
                        .direction = {0.6, 0.8},
                        .damage = 9,
                        .speed = 77.0,
                        .source = player,
                        .target = enemy,
                        .age = -4.0,
                        .from_special = true};

  // The cast gives null both for a failed spawn and for a shot of another class, so the one ASSERT
  // covers the two.
  auto* homing = dynamic_cast<HomingBullet*>(spawn_shot(layer, p::HOMING_BULLET, full));
  ASSERT_NE(homing, nullptr);
  EXPECT_EQ(homing->direction, (td::Vec2{0.6, 0.8}));
  EXPECT_EQ(homing->damage, 9);
  EXPECT_DOUBLE_EQ(homing->speed, 77.0);
  EXPECT_EQ(homing->source.get(), player);
  EXPECT_EQ(homing->target.get(), enemy);
  EXPECT_DOUBLE_EQ(homing->time_since_was_shot, -4.0);
  EXPECT_TRUE(homing->was_spawned_from_player_special_move);

  auto* fast = dynamic_cast<Bullet*>(spawn_shot(layer, p::BULLET, full));
  // The counterpart of the full launch: only position and direction are given, and what is left
  // out must end as the kind's own default, such as DEFAULT_SPEED and a damage of 1.
  auto* plain = dynamic_cast<Bullet*>(spawn_shot(layer, p::BULLET, {.position = {1, 2}, .direction = {1, 0}}));
  auto* bomb = dynamic_cast<PlayerBomb*>(spawn_shot(layer, p::PLAYER_BOMB, full));
  auto* enemy_bullet = dynamic_cast<EnemyBullet*>(spawn_shot(layer, e::ENEMY_BULLET, full));
  auto* science = dynamic_cast<ScienceBullet*>(spawn_shot(layer, e::SCIENCE_BULLET, full));
  auto* spiral = dynamic_cast<EnemyBulletSpiral*>(spawn_shot(layer, e::ENEMY_BULLET_SPIRAL, full));
  ASSERT_TRUE(fast && plain && bomb && enemy_bullet && science && spiral);
  // The one launch speed of 77 lands under a different name by kind: bullet_speed, speed or
  // spiral_speed.
  EXPECT_DOUBLE_EQ(fast->bullet_speed, 77.0);
  EXPECT_DOUBLE_EQ(plain->bullet_speed, Bullet::DEFAULT_SPEED);
  EXPECT_EQ(plain->damage, 1);
  EXPECT_FALSE(plain->source.get());
  EXPECT_FALSE(plain->was_spawned_from_player_special_move);
  EXPECT_DOUBLE_EQ(bomb->speed, 77.0);
  EXPECT_DOUBLE_EQ(enemy_bullet->bullet_speed, 77.0);
  EXPECT_DOUBLE_EQ(science->speed, 77.0);
  EXPECT_EQ(science->center_position, (td::Vec2{200, 210}));  // the wobble circles the launch point
  EXPECT_DOUBLE_EQ(spiral->spiral_speed, 77.0);
  EXPECT_EQ(spiral->spiral_direction, (td::Vec2{0.6, 0.8}));
}

TEST_F(ShotsLaunch, NoShotComesOfAMissingTemplateANodeThatIsNotAShotOrAShooterWithoutAParent) {
  // A registered scene that builds a plain Node2D, so the path is found but the result is no Shot.
  h.tree.scenes.add("Scenes/NotAShot", [] { return std::make_unique<td::Node2D>("NotAShot"); });
  const size_t before = layer->get_child_count();
  EXPECT_EQ(spawn_shot(layer, "Scenes/NoSuchShot", {}), nullptr);
  EXPECT_TRUE(h.printed("erro: cena não registrada: Scenes/NoSuchShot"));
  EXPECT_EQ(spawn_shot(layer, "Scenes/NotAShot", {}), nullptr);
  EXPECT_EQ(spawn_shot(nullptr, player_shot_scene_paths::BULLET, {}), nullptr);
  // New shots join the layer only at the end of a frame, so counting the children without this
  // step would miss one that was still waiting to be added.
  h.step(1);
  EXPECT_EQ(layer->get_child_count(), before);
}

}  // namespace
}  // namespace game::test
