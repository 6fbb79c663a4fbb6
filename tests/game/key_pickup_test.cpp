/*
 * Places keys near the player in a level emptied of enemies and checks what happens when they are
 * taken, stuck in rock or far away. The tests share one path: the fixture starts level 1,
 * drop_key_at enters a key in the map's pickup list and the entity layer, steps let the game
 * react, and flags, cue counts and positions are read afterwards. Distances are in pixels from the
 * player or the start cell's centre.
 */
#include "engine/animation_player.hpp"
#include "engine/static_body.hpp"
#include "engine/y_sort.hpp"
#include "game/data/collision_layers.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/items/key.hpp"
#include "game/items/key_pickup_indicator.hpp"
#include "game/scenes/item_scenes.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

class KeyTest : public LevelTest {
 protected:
  void SetUp() override {
    start(1);
    clear_enemies_quietly();
  }
  template <class T = KeyPickup>
  T* drop_key_at(td::Vec2 at, std::string_view scene = item_scene_paths::KEY_PICKUP) {
    std::unique_ptr<T> key = h.tree.scenes.instance_as<T>(scene);
    EXPECT_NE(key, nullptr);
    key->position = at;
    // Taken before the move below, which leaves the unique_ptr empty. The entity layer owns the
    // key from then on, so the returned pointer dangles once the key is freed.
    T* raw = key.get();
    map().pickup_references.emplace_back(raw);
    world->entity_layer->add_child(std::move(key));
    return raw;
  }
  // The start cell lies at an extreme of the cave, so one of its four neighbours is rock.
  td::Vec2 wall_side_of_start() {
    // Gives a unit step, such as (-1, 0) for rock on the left, that callers multiply by a pixel
    // distance. The grid test runs first, so a neighbour outside the grid counts as rock without
    // its cell being read.
    const td::Vec2i s = map().start_tile;
    for (td::Vec2i d : {td::Vec2i{-1, 0}, td::Vec2i{1, 0}, td::Vec2i{0, -1}, td::Vec2i{0, 1}}) {
      const td::Vec2i n{s.x + d.x, s.y + d.y};
      if (!MapGenerator::is_inside_grid(n) || map().cell(n) == MapGenerator::WALL) return {double(d.x), double(d.y)};
    }
    ADD_FAILURE() << "start cell with no wall beside it";
    return {};
  }
  bool overlaps_wall(const KeyPickup& key) {
    return key.overlaps_body(map().tile_layer.get());
  }
};

TEST_F(KeyTest, PlayerTakesTheKeyWithItsCueAndTheKeyIsTheLevelsTrackedKey) {
  KeyPickup* key = drop_key_at(player()->global_position() + td::Vec2{40, 0});
  h.step();
  EXPECT_EQ(h.settings().key_pickup_reference.get(), key);
  EXPECT_EQ(cue_count("KeyDrop"), 1u) << "the Drop clip plays the drop sound";
  // Pickup frees the key, so its end is watched through a Ref that then reads as null; the raw
  // pointer must not be followed after put_player.
  const td::Ref<KeyPickup> ref(key);
  put_player(key->global_position());
  EXPECT_TRUE(player()->has_key);
  EXPECT_EQ(cue_count("KeyPickup"), 1u);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(h.settings().key_pickup_reference.get(), nullptr) << "the reference outlives the key but reads as gone";
}

TEST_F(KeyTest, DropClipGivesWayToTheGlow) {
  KeyPickup* key = drop_key_at(player()->global_position() + td::Vec2{60, 0});
  h.step();
  EXPECT_EQ(key->animation_player->current_animation(), "Drop");
  h.step(60);
  EXPECT_EQ(key->animation_player->current_animation(), "Standard");
}

TEST_F(KeyTest, KeyInsideAWallSlidesTowardThePlayerUntilClear) {
  const td::Vec2 out = wall_side_of_start();
  const td::Vec2 centre = player()->global_position();
  // 5 px past the boundary between the start cell and the rock beside it.
  KeyPickup* key = drop_key_at(centre + out * 37.0);
  h.step(2);
  ASSERT_TRUE(key->is_inside_a_wall);
  const double start_distance = key->global_position().distance_to(centre);
  h.step(60);
  EXPECT_FALSE(key->is_inside_a_wall);
  EXPECT_FALSE(overlaps_wall(*key));
  const double moved = start_distance - key->global_position().distance_to(centre);
  EXPECT_GT(moved, 11.0) << "out by its radius and the 5 px";
  // Sixty steps count as one second, so the key ends more than 37 - 25 = 12 px from the player,
  // who must not have taken it.
  EXPECT_LT(moved, 25.0 * 1.0) << "at 25 px a second at most";
  const td::Vec2 resting = key->global_position();
  h.step(60);
  EXPECT_EQ(key->global_position(), resting) << "a key out of the wall stays put";
  EXPECT_FALSE(player()->has_key);
}

TEST_F(KeyTest, LeavingAMerchantWhileStillInTheWallClearsTheFlag) {
  const td::Vec2 out = wall_side_of_start();
  const td::Vec2 centre = player()->global_position();
  auto* camel = world->entity_layer->make_child<td::StaticBody2D>("CamelShop");
  camel->collision_layer = layers::MERCHANT;
  camel->shape = td::Shape2D::circle(10);
  camel->position = centre + out * 60.0;
  // 60 px is 28 px beyond the cell's edge at 32, so two steps of sliding, under 1 px at 25 px a
  // second, cannot free the key.
  KeyPickup* key = drop_key_at(centre + out * 60.0);  // deep in the rock and on the merchant
  h.step(2);
  ASSERT_TRUE(key->is_inside_a_wall);
  camel->position = centre + out * 200.0;
  h.step(2);
  EXPECT_FALSE(key->is_inside_a_wall);
  EXPECT_TRUE(overlaps_wall(*key));
  const td::Vec2 stuck = key->global_position();
  // The key still overlaps rock yet must not move: sliding follows the flag, not the overlap.
  h.step(30);
  EXPECT_EQ(key->global_position(), stuck);
}

TEST_F(KeyTest, PlainKeyLeavesThePickupListWhenTaken) {
  Key* key = drop_key_at<Key>(player()->global_position() + td::Vec2{40, 0}, item_scene_paths::KEY);
  h.step();
  ASSERT_EQ(map().pickup_references.size(), 1u);
  put_player(key->global_position());
  EXPECT_TRUE(player()->has_key);
  EXPECT_TRUE(map().pickup_references.empty());
}

struct IndicatorRow {
  double distance;
  bool shown;
};

TEST_F(KeyTest, IndicatorPointsAtAKeyMoreThan200PixelsAway) {
  auto* indicator = player()->get_node_as<KeyPickupIndicator>("KeyPickupIndicator");
  ASSERT_NE(indicator, nullptr);
  h.step();
  EXPECT_FALSE(indicator->visible) << "no key in the level";
  // Keys are placed along one diagonal; the player stands still far from everything else.
  player()->is_immovable = true;
  const td::Vec2 dir = td::Vec2{3, 4}.normalized();
  // The limit is strict: 200 stays hidden, 201 shows. With dir at (0.6, 0.8) the indicator sits at
  // (90, 120) for both 201 and 900, as its offset is a fixed 150 px.
  for (const IndicatorRow& r : {IndicatorRow{150, false}, IndicatorRow{200, false}, IndicatorRow{201, true}, IndicatorRow{900, true}}) {
    SCOPED_TRACE(r.distance);
    const td::Vec2 from = player()->global_position();
    KeyPickup* key = drop_key_at(from + dir * r.distance);
    key->monitoring = false;  // no drift and no pickup: only where it lies matters here
    h.step();
    EXPECT_EQ(indicator->visible, r.shown);
    if (r.shown) {
      EXPECT_NEAR(indicator->position.x, dir.x * 150.0, 1e-9);
      EXPECT_NEAR(indicator->position.y, dir.y * 150.0, 1e-9);
      EXPECT_NEAR(indicator->arrow->global_rotation(), dir.angle(), 1e-9);
    }
    // Each row must start without the previous key, and the step lets the queued free take effect.
    key->queue_free();
    h.step();
    EXPECT_FALSE(indicator->visible) << "the key is gone";
  }
}

}  // namespace
}  // namespace game::test
