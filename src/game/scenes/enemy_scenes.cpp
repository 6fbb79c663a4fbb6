#include "game/scenes/enemy_scenes.hpp"

#include <memory>
#include <numeric>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/agent.hpp"
#include "game/enemies/boss_death_particle.hpp"
#include "game/enemies/death_particle.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/ice_bubble.hpp"
#include "game/shots/ice_bullet.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/super_bullet.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/enemies/slime.hpp"
#include "game/enemies/small_slime.hpp"

namespace game {

namespace {

namespace st = enemy_stats;
namespace paths = enemy_scene_paths;

std::vector<int> range(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

td::Sprite* add_sprite(td::Node& owner, std::string name, std::string texture, int hframes, int vframes = 1,
                       td::Vec2 offset = {}) {
  auto* s = owner.make_child<td::Sprite>(std::move(name), std::move(texture));
  s->hframes = hframes;
  s->vframes = vframes;
  s->offset = offset;
  return s;
}

// A clip that shows frames [first, first + count) at a steady rate.
td::AnimationClip& add_frames(td::AnimationPlayer& ap, std::string clip, std::string target, double step, int first,
                              int count, bool loop) {
  td::AnimationClip& c = ap.add_clip(std::move(clip), step * count, loop);
  c.frame_sequence(std::move(target), step, range(first, count));
  return c;
}

// What every enemy carries: its body shape and layers, the flash timer, the touch area.
void enemy_children(Enemy& e, double radius, td::Vec2 shape_offset) {
  e.shape = td::Shape2D::circle(radius, shape_offset);
  e.collision_layer = layers::ENEMY;
  e.collision_mask = layers::WALL | layers::PLAYER | layers::ENEMY | layers::CRATE | layers::MERCHANT;
  e.make_child<td::Timer>("RedSpriteTimer", st::RED_FLASH_TIME, true);
  auto* hitbox = e.make_child<td::Area2D>("TouchHitbox");
  hitbox->shape = td::Shape2D::circle(radius + st::TOUCH_MARGIN, shape_offset);
  hitbox->collision_layer = 0;
  hitbox->collision_mask = layers::PLAYER | layers::ALLY;
  hitbox->monitorable = false;
}

std::unique_ptr<td::Node> make_slime() {
  auto slime = std::make_unique<Slime>();
  slime->bullet_scene = std::string(st::SLIME_BULLET);
  slime->small_slime = std::string(paths::SMALL_SLIME);
  td::Sprite* body = add_sprite(*slime, "Body", "Sprites/Enemies/Slime.png", 9, 1, {0, -5});
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_frames(*ap, "Standard", "", st::IDLE_FRAME_TIME, 0, 4, true);
  td::AnimationClip& attack = add_frames(*ap, "Attack", "", st::SLIME_ATTACK_FRAME_TIME, 4, 5, false);
  td::Ref<Slime> self(slime.get());
  attack.call(st::SLIME_ATTACK_FRAME_TIME * st::SLIME_ATTACK_SHOT_FRAME, [self] {
    if (Slime* s = self.get()) s->slime_attack();
  });
  enemy_children(*slime, st::SLIME_BODY_RADIUS, {0, 0});
  return slime;
}

std::unique_ptr<td::Node> make_small_slime() {
  auto slime = std::make_unique<SmallSlime>();
  slime->bullet_scene = std::string(st::SMALL_SLIME_BULLET);
  td::Sprite* body = add_sprite(*slime, "Body", "Sprites/Enemies/SmallSlime.png", 8, 1, {0, -3});
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_frames(*ap, "Standard", "", st::IDLE_FRAME_TIME, 0, 4, true);
  td::AnimationClip& attack = add_frames(*ap, "Attack", "", st::SLIME_ATTACK_FRAME_TIME, 4, 4, false);
  td::Ref<SmallSlime> self(slime.get());
  attack.call(st::SLIME_ATTACK_FRAME_TIME * st::SMALL_SLIME_ATTACK_SHOT_FRAME, [self] {
    if (SmallSlime* s = self.get()) s->small_slime_attack();
  });
  enemy_children(*slime, st::SMALL_BODY_RADIUS - 1.0, {0, 0});
  return slime;
}

std::unique_ptr<td::Node> make_skeleton() {
  auto skeleton = std::make_unique<Skeleton>();
  add_sprite(*skeleton, "Body", "Sprites/Enemies/Skeleton.png", 4, 6, {0, -4});
  auto* ap = skeleton->make_child<td::AnimationPlayer>("AnimationPlayer");
  const char* dirs[] = {"Right", "Left", "Down", "Up"};
  for (int d = 0; d < 4; ++d) {
    add_frames(*ap, std::string("Walk") + dirs[d], "Body", st::WALK_FRAME_TIME, d * 4, 4, true);
    add_frames(*ap, std::string("Standard") + dirs[d], "Body", st::IDLE_FRAME_TIME, 16 + d * 2, 2, true);
  }
  enemy_children(*skeleton, st::SMALL_BODY_RADIUS, {0, 0});
  return skeleton;
}

std::unique_ptr<td::Node> make_agent() {
  auto agent = std::make_unique<Agent>();
  agent->bullet_scene = std::string(st::AGENT_BULLET);
  // Drawn low enough that his hands meet the gun's grip, which sits 5 px below his centre.
  td::Sprite* body = add_sprite(*agent, "Body", "Sprites/Enemies/Agent.png", 6, 1, {0, 3});
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_frames(*ap, "Stand", "", st::IDLE_FRAME_TIME, 0, 2, true);
  add_frames(*ap, "Walk", "", st::WALK_FRAME_TIME, 2, 4, true);
  ap->autoplay = "Stand";
  td::Sprite* gun = add_sprite(*agent, "GunSprite", "Sprites/Enemies/AgentGun.png", 3);
  gun->position = {5, 5};
  gun->make_child<td::Node2D>("BulletSpawnPoint")->position = {12, -5};
  enemy_children(*agent, st::SMALL_BODY_RADIUS, {0, 3});  // under the lowered body
  return agent;
}

// The flying look of a shot and its burst.
void shot_look(td::Node& shot, const char* texture, int frames, int standard_count, int explode_count) {
  td::Sprite* sprite = add_sprite(shot, "Sprite", texture, frames);
  auto* ap = sprite->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_frames(*ap, "Standard", "", st::SHOT_FRAME_TIME, 0, standard_count, true);
  add_frames(*ap, "Explode", "", st::SHOT_BURST_FRAME_TIME, standard_count, explode_count, false);
}

void shot_area(td::Area2D& a, double radius, uint32_t mask) {
  a.shape = td::Shape2D::circle(radius);
  a.collision_layer = layers::ENEMY_SHOT;
  a.collision_mask = mask;
}

// Bullets burst on walls, crates and the player, and on meatballs; enemies are not in the mask
// because a bullet passes through them anyway.
constexpr uint32_t BULLET_MASK = layers::WALL | layers::PLAYER | layers::CRATE | layers::ALLY;

template <class B>
std::unique_ptr<td::Node> make_bullet(const char* texture) {
  auto b = std::make_unique<B>();
  shot_look(*b, texture, 6, 2, 4);
  shot_area(*b, st::BULLET_RADIUS, BULLET_MASK);
  return b;
}

std::unique_ptr<td::Node> make_super_bullet() {
  auto b = std::make_unique<SuperBullet>();
  b->bullet_scene = std::string(paths::ENEMY_BULLET);
  shot_look(*b, "Sprites/Enemies/Projectiles/SuperBullet.png", 5, 4, 1);
  shot_area(*b, st::SUPER_BULLET_RADIUS, BULLET_MASK);
  return b;
}

std::unique_ptr<td::Node> make_science_bullet() {
  auto b = std::make_unique<ScienceBullet>();
  shot_look(*b, "Sprites/Enemies/Projectiles/ScienceBullet.png", 8, 4, 4);
  b->make_child<td::Timer>("ExplodeTimer", b->duration, true);
  // It flies through walls: only the player and crates stop it.
  shot_area(*b, st::SCIENCE_BULLET_RADIUS, layers::PLAYER | layers::CRATE);
  return b;
}

template <class B>
std::unique_ptr<td::Node> make_bubble(const char* texture) {
  auto b = std::make_unique<B>();
  shot_look(*b, texture, 5, 2, 3);
  shot_area(*b, st::BUBBLE_RADIUS, layers::WALL | layers::PLAYER | layers::ALLY);
  return b;
}

std::unique_ptr<td::Node> make_spiral() {
  auto s = std::make_unique<EnemyBulletSpiral>();
  s->bullet_scene = std::string(paths::ENEMY_BULLET);
  s->ice_bullet_scene = std::string(paths::ICE_BULLET);
  return s;
}

template <class P>
std::unique_ptr<td::Node> make_puff(const char* texture, int frames) {
  auto p = std::make_unique<P>();
  p->texture_path = texture;
  p->hframes = frames;
  auto* ap = p->template make_child<td::AnimationPlayer>("AnimationPlayer");
  add_frames(*ap, "DeathAnim", "", st::PUFF_FRAME_TIME, 0, frames, false);
  return p;
}

}  // namespace

void register_enemy_scenes(td::SceneLibrary& library) {
  library.add(paths::SLIME, make_slime);
  library.add(paths::SMALL_SLIME, make_small_slime);
  library.add(paths::SKELETON, make_skeleton);
  library.add(paths::AGENT, make_agent);
  library.add(paths::ENEMY_BULLET, [] { return make_bullet<EnemyBullet>("Sprites/Enemies/Projectiles/EnemyBullet.png"); });
  library.add(paths::ICE_BULLET, [] { return make_bullet<IceBullet>("Sprites/Enemies/Projectiles/IceBullet.png"); });
  library.add(paths::SUPER_BULLET, make_super_bullet);
  library.add(paths::SCIENCE_BULLET, make_science_bullet);
  library.add(paths::BUBBLE, [] { return make_bubble<Bubble>("Sprites/Enemies/Projectiles/Bubble.png"); });
  library.add(paths::ICE_BUBBLE, [] { return make_bubble<IceBubble>("Sprites/Enemies/Projectiles/IceBubble.png"); });
  library.add(paths::ENEMY_BULLET_SPIRAL, make_spiral);
  library.add(paths::DEATH_PARTICLE, [] { return make_puff<DeathParticle>("Sprites/Enemies/DeathParticle.png", 6); });
  library.add(paths::BOSS_DEATH_PARTICLE,
              [] { return make_puff<BossDeathParticle>("Sprites/Enemies/BossDeathParticle.png", 7); });
}

}  // namespace game
