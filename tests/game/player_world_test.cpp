// The player inside a generated level: placed on the start cell, walking the cave without ever
// standing in a wall, whatever the keys ask.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/tile_map.hpp"
#include "game/globals/character_choice.hpp"
#include "game/player/player_character.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

class PlayerWorldTest : public ::testing::TestWithParam<int> {};

TEST_P(PlayerWorldTest, WalksTheCaveWithoutEnteringAWall) {
  Harness h({}, static_cast<uint64_t>(GetParam()));
  ASSERT_TRUE(write_character_stats(*h.g().character_stats, "3Eyes"));
  h.start_level(1 + GetParam() % 12);
  PlayerCharacter* player = h.map().player.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->global_position(), MapGenerator::cell_center(h.map().start_tile));
  const td::TileMap* walls = h.map().tile_layer.get();
  ASSERT_NE(walls, nullptr);

  // A fixed walk of straight runs and diagonals into whatever walls are near.
  const std::array<std::array<const char*, 2>, 6> legs{{{"ui_up", nullptr},
                                                        {"ui_right", "ui_up"},
                                                        {"ui_right", nullptr},
                                                        {"ui_down", "ui_left"},
                                                        {"ui_left", nullptr},
                                                        {"ui_down", nullptr}}};
  int moved_frames = 0;
  for (const auto& leg : legs) {
    for (const char* a : leg)
      if (a) h.press(a);
    for (int f = 0; f < 90; ++f) {
      const td::Vec2 before = player->global_position();
      h.step();
      const td::Vec2 feet = player->global_position();
      if (feet != before) ++moved_frames;
      const td::Vec2i cell = walls->world_to_map(walls->to_local(feet));
      ASSERT_FALSE(walls->is_solid(cell.x, cell.y)) << "frame " << f << " at " << feet.x << "," << feet.y;
    }
    for (const char* a : leg)
      if (a) h.release(a);
  }
  EXPECT_GT(moved_frames, 90);  // it did walk, not only press against walls
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerWorldTest, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace game::test
