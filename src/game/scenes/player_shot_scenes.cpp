#include "game/scenes/player_shot_scenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/scenes/scene_parts.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bomb.hpp"
#include "game/shots/player_bubble.hpp"
#include "game/shots/player_split_shot_bullet.hpp"

namespace game {

namespace {

namespace paths = player_shot_scene_paths;

namespace look = clip_frames;
using scene_parts::add_clip;
using scene_parts::add_clips;
using scene_parts::add_sprite;

// Sizes that are ours to choose.
constexpr double BULLET_RADIUS = 3.0;        // the drawn orb: a hit looks like a hit
constexpr double SPLIT_RADIUS = 4.0;
constexpr double HOMING_RADIUS = 3.5;
constexpr double BUBBLE_RADIUS = 4.5;
constexpr double BOMB_RADIUS = 4.0;
constexpr double BLAST_RADIUS = 30.0;        // the drawn blast's reach: what you see is what hurts
constexpr double FUSE_VOLUME_DB = -8.0;      // under the shots and the blasts

constexpr const char* FUSE_SOUND = "Sounds/PlayerBombFuse.wav";

td::AnimationPlayer& shot_picture(td::Node& shot, const SheetLook& sheet) {
  return *add_sprite(shot, "Sprite", sheet)->make_child<td::AnimationPlayer>("AnimationPlayer");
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
    add_sprite(*b, part.name, look::BULLET_TRAIL_SHEET)->frame = part.frame;
  }
  add_clips(shot_picture(*b, look::BULLET_SHEET), look::BULLET_CLIPS);
  shot_area(*b, BULLET_RADIUS, SHOT_MASK);
  return b;
}

std::unique_ptr<td::Node> make_split_shot() {
  auto b = std::make_unique<PlayerSplitShotBullet>();
  b->normal_bullet_scene = std::string(paths::BULLET);
  add_clips(shot_picture(*b, look::SPLIT_SHOT_SHEET), look::SPLIT_SHOT_CLIPS);
  shot_area(*b, SPLIT_RADIUS, SHOT_MASK);
  return b;
}

std::unique_ptr<td::Node> make_homing() {
  auto b = std::make_unique<HomingBullet>();
  td::AnimationPlayer& ap = shot_picture(*b, look::HOMING_SHEET);
  add_clips(ap, look::HOMING_CLIPS);
  td::AnimationClip& burst = ap.clips["Explode"];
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
  td::AnimationPlayer& ap = shot_picture(*b, look::PLAYER_BUBBLE_SHEET);
  add_clips(ap, look::PLAYER_BUBBLE_CLIPS);
  td::AnimationClip& pop = ap.clips["Explode"];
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
  td::AnimationPlayer& ap = shot_picture(*b, look::BOMB_SHEET);
  td::Ref<PlayerBomb> self(b.get());

  td::AnimationClip& fuse = ap.add_clip("Standard", look::FUSE_TIME, false);
  std::vector<std::pair<double, int>> keys;
  for (int i = 0; i * look::FUSE_STEP < look::FUSE_TIME - 1e-9; ++i) {
    const double t = i * look::FUSE_STEP;
    keys.emplace_back(t, t >= look::FUSE_BLINK_FROM && i % 2 == 1 ? look::FUSE_BLINK_FRAME : i % look::FUSE_FRAMES);
  }
  fuse.frames("", keys);
  fuse.call(0.0, [self] {
    if (PlayerBomb* p = self.get()) p->play_bomb_fuse_sound();
  });

  td::AnimationClip& blast = add_clip(ap, look::BOMB_BLAST_CLIP);
  blast.call(0.0, [self] {
    if (PlayerBomb* p = self.get()) p->play_bomb_explosion_sound();
  });
  blast.call(look::BLAST_STEP * look::BLAST_DAMAGE_FRAME, [self] {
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
