// A run started the way the command line starts it (--level N --character NAME): every character of
// the roster stands on the level's start cell with its own statistics, the real camera follows it,
// and in test mode the "special" key fires that character's move through the camera's button.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/roster.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bubble.hpp"
#include "game/camera/player_camera.hpp"
#include "game/player/player_character.hpp"

namespace game::test {
namespace {

struct StartCase {
  const char* character;
  int level;
  bool touch;
  // What one press of "special" does, with one heart missing and an empty meter.
  int homing_shots, bubbles, extra_lives, coins, hearts_back;
  double toothlike, three_eyes;
};

template <class T>
int count_children(const td::Node& parent) {
  int n = 0;
  for (const auto& c : parent.get_children())
    if (dynamic_cast<const T*>(c.get())) ++n;
  return n;
}

class PlayerRunStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PlayerRunStartTest, TheChosenCharacterStartsOnTheStartCellAndItsSpecialFiresInTestMode) {
  const StartCase c = GetParam();
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.seed(7);
  tree.rng.fixed_seed = 7;
  trapdoor::GameOptions options;
  options.test_mode = true;
  options.touch = c.touch;
  options.level = c.level;
  options.character = c.character;
  trapdoor::start_game(tree, options);

  Globals g = globals(tree);
  MapGenerator& map = *g.map_generator;
  ASSERT_EQ(map.current_level, c.level);
  tree.frame(td::SceneTree::PHYSICS_DT);
  PlayerCharacter* player = map.player.get();
  ASSERT_NE(player, nullptr);
  const RosterEntry& entry = ROSTER[*roster_index(c.character)];
  EXPECT_EQ(player->character_name, c.character);
  EXPECT_EQ(player->max_health, entry.base_max_health);
  EXPECT_EQ(player->current_health, entry.base_max_health);
  EXPECT_EQ(player->attack_damage, entry.base_attack_damage);
  EXPECT_DOUBLE_EQ(player->max_walk_speed, entry.base_max_walk_speed);
  EXPECT_DOUBLE_EQ(player->fire_cooldown, entry.base_fire_cooldown);
  EXPECT_EQ(player->greed_level, entry.base_greed);
  EXPECT_DOUBLE_EQ(player->special_recover_multiplier, entry.character_special_multiplier);
  EXPECT_EQ(player->global_position(), MapGenerator::cell_center(map.start_tile));
  EXPECT_EQ(player->player_animation_player->assigned_animation(), std::string(c.character) + "Stand");

  auto* camera = dynamic_cast<PlayerCamera*>(tree.find_node("PlayerCamera"));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->player.get(), player);
  for (int i = 0; i < 120; ++i) tree.frame(td::SceneTree::PHYSICS_DT);
  EXPECT_LT(camera->global_position().distance_to(player->global_position()), 2.0);

  // Pressed as on the keyboard, for one frame, with the meter empty: test mode needs no full bar.
  const int hearts = std::max(1, player->max_health - 1);  // one-heart characters keep their one
  player->current_health = hearts;
  player->current_special = 0;
  const int lives = player->amount_of_lives;
  const int coins = player->amount_of_coins;
  tree.input.action_press("special");
  tree.frame(td::SceneTree::PHYSICS_DT);
  tree.input.action_release("special");
  tree.frame(td::SceneTree::PHYSICS_DT);  // the shots join the level at the end of the first frame

  EXPECT_EQ(player->special_effect_player->assigned_animation(), "special");
  const td::Node& level_layer = *player->get_parent();
  EXPECT_EQ(count_children<HomingBullet>(level_layer), c.homing_shots);
  EXPECT_EQ(count_children<PlayerBubble>(level_layer), c.bubbles);
  EXPECT_EQ(player->amount_of_lives, lives + c.extra_lives);
  EXPECT_EQ(player->amount_of_coins, coins + c.coins);
  EXPECT_EQ(player->current_health, hearts + c.hearts_back);
  EXPECT_NEAR(player->timer_left_on_toothlike_special, c.toothlike, 0.05);
  EXPECT_NEAR(player->timer_left_on_3eyes_special, c.three_eyes, 0.05);
}

// Levels spread over the three areas; both builds. A timer never started sits just below zero.
INSTANTIATE_TEST_SUITE_P(Roster, PlayerRunStartTest,
                         ::testing::Values(StartCase{"RD-001_Alpha", 1, false, 16, 0, 0, 0, 0, -0.02, -0.02},
                                           StartCase{"Epsilon_201-B", 2, true, 0, 0, 0, 0, 1, -0.02, -0.02},
                                           StartCase{"Onigiri", 4, false, 0, 0, 0, 0, 0, -0.02, -0.02},
                                           StartCase{"3Eyes", 5, true, 0, 0, 0, 0, 0, -0.02, 15.0},
                                           StartCase{"Coinlike", 7, false, 0, 0, 0, 4, 0, -0.02, -0.02},
                                           StartCase{"Toothlike", 8, true, 0, 0, 0, 0, 0, 5.0, -0.02},
                                           StartCase{"Mummy", 10, false, 0, 0, 1, 0, 0, -0.02, -0.02},
                                           StartCase{"Fish", 12, true, 0, 16, 0, 0, 0, -0.02, -0.02}),
                         [](const auto& info) {
                           std::string n = info.param.character;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace game::test
