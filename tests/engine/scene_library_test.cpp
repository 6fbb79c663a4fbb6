/*
 * Registers node types under scene paths and checks what comes back: a new object on each call,
 * null for a wrong class or an unknown path, and a template copy that later registrations leave
 * alone. A node type here builds its children in its constructor, so constructing it is all that
 * instancing needs.
 */
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"

using namespace td;

namespace {
struct Bullet : Node2D {
  double speed = 300;
  Bullet() : Node2D("Bullet") {
    make_child<Sprite>("Sprite");
    make_child<Timer>("LifeTimer", 2.0);
  }
};
struct FastBullet : Bullet {
  // Bullet's constructor runs first, with speed 300 and both children; this body then changes the
  // speed alone, so 900 read through a Bullet pointer proves which class was built.
  FastBullet() { speed = 900; }
};
}  // namespace

TEST(SceneLibrary, BuildsFreshObjectsWithTheirChildren) {
  SceneTree tree;
  tree.scenes.add_type<Bullet>("res://Scenes/Bullet.tscn");
  EXPECT_TRUE(tree.scenes.has("Scenes/Bullet.tscn"));  // the scheme is optional
  auto a = tree.scenes.instance_as<Bullet>("Scenes/Bullet.tscn");
  auto b = tree.scenes.instance_as<Bullet>("res://Scenes/Bullet.tscn");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(a->get_node("Sprite"), nullptr);
  EXPECT_EQ(a->get_node_as<Timer>("LifeTimer")->wait_time, 2.0);
  EXPECT_EQ(tree.scenes.instance_as<Timer>("Scenes/Bullet.tscn"), nullptr);  // another class
}

TEST(SceneLibrary, ATemplateIsASwappableValue) {
  SceneTree tree;
  tree.scenes.add_type<Bullet>("Scenes/Bullet.tscn");
  // An object keeps its template as a setting; a test swaps it.
  PackedScene bullet_scene = tree.scenes.get("Scenes/Bullet.tscn");
  EXPECT_EQ(bullet_scene.instance_as<Bullet>()->speed, 300);
  tree.scenes.add_type<FastBullet>("Scenes/Bullet.tscn");  // re-registering replaces
  EXPECT_EQ(tree.scenes.instance_as<Bullet>("Scenes/Bullet.tscn")->speed, 900);
  EXPECT_EQ(bullet_scene.instance_as<Bullet>()->speed, 300);  // copies taken earlier keep theirs
  // The lambda names the base pointer type so that it returns unique_ptr<Node> and not
  // unique_ptr<FastBullet>.
  bullet_scene = PackedScene("test", [] { return std::unique_ptr<Node>(std::make_unique<FastBullet>()); });
  EXPECT_EQ(bullet_scene.instance_as<Bullet>()->speed, 900);
}

TEST(SceneLibrary, MissingTemplateIsEmptyWithOneLine) {
  SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  PackedScene p = tree.scenes.get("Scenes/Nothing.tscn");
  EXPECT_FALSE(p.is_valid());
  EXPECT_EQ(p.instance(), nullptr);
  EXPECT_EQ(tree.scenes.instance("Scenes/Nothing.tscn"), nullptr);
  // Two lookups of one missing path, plus instance() on the empty template, leave a single line in
  // total.
  EXPECT_EQ(tree.console.lines.size(), 1u);
  EXPECT_EQ(PackedScene().instance(), nullptr);
}
