#include "game/scenes/player_shot_scenes.hpp"

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/data/collision_layers.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bomb.hpp"
#include "game/shots/player_bubble.hpp"
#include "game/shots/player_split_shot_bullet.hpp"

namespace game {

namespace {

namespace paths = player_shot_scene_paths;

// Looks and sizes that are ours to choose.
constexpr double FLY_STEP = 1.0 / 12.0;     // the flying shimmer: visible, not a flicker
constexpr double GLINT_STEP = 1.0 / 16.0;   // the homing glint turns briskly
constexpr double SPAWN_STEP = 1.0 / 30.0;   // the split shot's birth flash is over in 0.1 s
constexpr double BURST_STEP = 1.0 / 30.0;   // five burst frames in a sixth of a second
constexpr double BUBBLE_WOBBLE_STEP = 0.15;  // a slow wobble for a slow drifter
constexpr double BUBBLE_POP_STEP = 1.0 / 25.0;
constexpr double BULLET_RADIUS = 3.0;        // the drawn orb: a hit looks like a hit
constexpr double SPLIT_RADIUS = 4.0;
constexpr double HOMING_RADIUS = 3.5;
constexpr double BUBBLE_RADIUS = 4.5;
constexpr double BOMB_RADIUS = 4.0;
constexpr double BLAST_RADIUS = 30.0;        // the drawn blast's reach: what you see is what hurts
constexpr double FUSE_TIME = 1.0;            // rolls about 190 px before it goes off by itself
constexpr double FUSE_STEP = 1.0 / 16.0;
constexpr double FUSE_BLINK_FROM = 0.75;     // the last quarter second blinks white: step away
constexpr double BLAST_STEP = 0.05;          // seven frames, a third of a second
constexpr int BLAST_DAMAGE_FRAME = 1;        // hurts on the flash's first expansion
constexpr double FUSE_VOLUME_DB = -8.0;      // under the shots and the blasts

constexpr const char* BULLET_SHEET = "Sprites/Shots/Bullet.png";
constexpr const char* TRAIL_SHEET = "Sprites/Shots/BulletTrail.png";
constexpr const char* HOMING_SHEET = "Sprites/Shots/HomingBullet.png";
constexpr const char* SPLIT_SHEET = "Sprites/Shots/PlayerSplitShotBullet.png";
constexpr const char* BUBBLE_SHEET = "Sprites/Shots/PlayerBubble.png";
constexpr const char* BOMB_SHEET = "Sprites/Shots/PlayerBomb.png";
constexpr const char* FUSE_SOUND = "Sounds/PlayerBombFuse.wav";

std::vector<int> range(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

td::AnimationClip& add_frames(td::AnimationPlayer& ap, std::string clip, double step, int first, int count,
                              bool loop) {
  td::AnimationClip& c = ap.add_clip(std::move(clip), step * count, loop);
  c.frame_sequence("", step, range(first, count));
  return c;
}

td::AnimationPlayer& shot_picture(td::Node& shot, const char* sheet, int frames) {
  auto* sprite = shot.make_child<td::Sprite>("Sprite", sheet);
  sprite->hframes = frames;
  return *sprite->make_child<td::AnimationPlayer>("AnimationPlayer");
}

// Walls, enemies, crates and merchants: everything a shot can meet but the player it passes.
constexpr uint32_t SHOT_MASK = layers::WALL | layers::ENEMY | layers::CRATE | layers::MERCHANT;

void shot_area(td::Area2D& a, double radius, uint32_t mask) {
  a.shape = td::Shape2D::circle(radius);
  a.collision_layer = layers::PLAYER_SHOT;
  a.collision_mask = mask;
  a.monitorable = false;
}

std::unique_ptr<td::Node> make_bullet() {
  auto b = std::make_unique<Bullet>();
  // Before the ball, so the ball's rim is drawn over the trail it overlaps.
  struct TrailPart {
    const char* name;
    int frame;
  };
  for (const TrailPart& part : {TrailPart{"TrailFar", 1}, TrailPart{"TrailNear", 0}}) {
    auto* t = b->make_child<td::Sprite>(part.name, TRAIL_SHEET);
    t->hframes = 2;
    t->frame = part.frame;
  }
  td::AnimationPlayer& ap = shot_picture(*b, BULLET_SHEET, 7);
  add_frames(ap, "Standard", FLY_STEP, 0, 2, true);
  add_frames(ap, "Explode", BURST_STEP, 2, 5, false);
  shot_area(*b, BULLET_RADIUS, SHOT_MASK);
  return b;
}

std::unique_ptr<td::Node> make_split_shot() {
  auto b = std::make_unique<PlayerSplitShotBullet>();
  b->normal_bullet_scene = std::string(paths::BULLET);
  td::AnimationPlayer& ap = shot_picture(*b, SPLIT_SHEET, 10);
  add_frames(ap, "Spawn", SPAWN_STEP, 0, 3, false);
  add_frames(ap, "Standard", FLY_STEP, 3, 2, true);
  add_frames(ap, "Explode", BURST_STEP, 5, 5, false);
  shot_area(*b, SPLIT_RADIUS, SHOT_MASK);
  return b;
}

std::unique_ptr<td::Node> make_homing() {
  auto b = std::make_unique<HomingBullet>();
  td::AnimationPlayer& ap = shot_picture(*b, HOMING_SHEET, 9);
  add_frames(ap, "Standard", GLINT_STEP, 0, 4, true);
  td::AnimationClip& burst = add_frames(ap, "Explode", BURST_STEP, 4, 5, false);
  // A burst stays where it happened and hurts no second enemy: one homing shot, one hit.
  td::Ref<HomingBullet> self(b.get());
  burst.call(0.0, [self] {
    if (HomingBullet* h = self.get()) {
      h->direction = {};
      h->monitoring = false;
    }
  });
  // Walls and crates do not stop it: only enemies are in its mask.
  shot_area(*b, HOMING_RADIUS, layers::ENEMY);
  return b;
}

std::unique_ptr<td::Node> make_bubble() {
  auto b = std::make_unique<PlayerBubble>();
  td::AnimationPlayer& ap = shot_picture(*b, BUBBLE_SHEET, 8);
  add_frames(ap, "Standard", BUBBLE_WOBBLE_STEP, 0, 4, true);
  td::AnimationClip& pop = add_frames(ap, "Explode", BUBBLE_POP_STEP, 4, 4, false);
  td::Ref<PlayerBubble> self(b.get());
  pop.call(0.0, [self] {
    if (PlayerBubble* p = self.get()) p->monitoring = false;  // a popped bubble touches nothing more
  });
  shot_area(*b, BUBBLE_RADIUS, SHOT_MASK);
  return b;
}

std::unique_ptr<td::Node> make_bomb() {
  auto b = std::make_unique<PlayerBomb>();
  b->normal_bullet_scene = std::string(paths::BULLET);
  td::AnimationPlayer& ap = shot_picture(*b, BOMB_SHEET, 12);
  td::Ref<PlayerBomb> self(b.get());

  td::AnimationClip& fuse = ap.add_clip("Standard", FUSE_TIME, false);
  std::vector<std::pair<double, int>> keys;
  for (int i = 0; i * FUSE_STEP < FUSE_TIME - 1e-9; ++i) {
    const double t = i * FUSE_STEP;
    keys.emplace_back(t, t >= FUSE_BLINK_FROM && i % 2 == 1 ? 4 : i % 4);
  }
  fuse.frames("", keys);
  fuse.call(0.0, [self] {
    if (PlayerBomb* p = self.get()) p->play_bomb_fuse_sound();
  });

  td::AnimationClip& blast = add_frames(ap, "Explode", BLAST_STEP, 5, 7, false);
  blast.call(0.0, [self] {
    if (PlayerBomb* p = self.get()) p->play_bomb_explosion_sound();
  });
  blast.call(BLAST_STEP * BLAST_DAMAGE_FRAME, [self] {
    if (PlayerBomb* p = self.get()) p->damage_bodies_inside_blast_radius();
  });

  shot_area(*b, BOMB_RADIUS, SHOT_MASK);
  auto* radius = b->make_child<td::Area2D>("BlastRadius");
  radius->shape = td::Shape2D::circle(BLAST_RADIUS);
  radius->collision_layer = 0;
  radius->collision_mask = layers::ENEMY | layers::PLAYER;
  radius->monitorable = false;
  auto* hiss = b->make_child<td::AudioStreamPlayer>("BombFuse", FUSE_SOUND);
  hiss->volume_db = FUSE_VOLUME_DB;
  return b;
}

}  // namespace

void register_player_shot_scenes(td::SceneLibrary& library) {
  library.add(paths::BULLET, make_bullet);
  library.add(paths::SPLIT_SHOT_BULLET, make_split_shot);
  library.add(paths::HOMING_BULLET, make_homing);
  library.add(paths::PLAYER_BOMB, make_bomb);
  library.add(paths::PLAYER_BUBBLE, make_bubble);
}

}  // namespace game
