/*
 * Builds the node trees of the fire puff, fire spiral, lasers and bombs, and registers a builder
 * under a scene path for each. A builder creates the root object, hangs named sprites, clip
 * players, areas, rays and sounds beneath it, and hands the finished tree to the caller. The bombs
 * get their timing from their clips: keys at set times call methods of the root. The spiral and
 * the super bomb refer to the fire and bomb scenes by path, so those paths must stay registered
 * for the two to find them.
 */
#include "game/scenes/hazard_scenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/enemies/hazards/fire_spiral.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/enemies/hazards/super_bomb.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace paths = hazard_scene_paths;
namespace look = clip_frames;
using scene_parts::add_clip;
using scene_parts::add_clips;
using scene_parts::add_sprite;

// Sizes that are ours to choose.
constexpr double FIRE_RADIUS = 6.0;        // of the 16 px puff at scale 1; the area swells with it
// Contact circle of the bomb itself; the blast has its own circle of 22 on a child area.
constexpr double BOMB_RADIUS = 5.0;
constexpr double SUPER_BOMB_RADIUS = 7.0;
constexpr double BOMB_BLAST_RADIUS = 22.0; // the drawn blast's reach: what you see is what hurts
constexpr double FUSE_VOLUME_DB = -8.0;    // under the shots and the blasts
constexpr double BEAM_VOLUME_DB = -6.0;    // four lasers open at once in a boss fight
constexpr const char* FUSE_SOUND = "Sounds/EnemyBombFuse.wav";
constexpr const char* BEAM_SOUND = "Sounds/LaserBeam.wav";
constexpr const char* ROAR_SOUND = "Sounds/FireSpiralRoar.wav";

// The layer is the same for fire and both bombs, so the caller's mask is what sets them apart:
// fire senses allies, the bombs sense enemies instead.
void hazard_area(td::Area2D& a, double radius, uint32_t mask) {
  a.shape = td::Shape2D::circle(radius);
  a.collision_layer = layers::ENEMY_SHOT;
  a.collision_mask = mask;
  a.monitorable = false;
}

std::unique_ptr<td::Node> make_fire() {
  auto f = std::make_unique<Fire>();
  add_clips(*add_sprite(*f, "Sprite", look::FIRE_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer"),
            look::FIRE_CLIPS);
  // Walls put it out and the player burns; meatballs (areas of the allies) put it out too.
  hazard_area(*f, FIRE_RADIUS, layers::WALL | layers::PLAYER | layers::ALLY);
  return f;
}

std::unique_ptr<td::Node> make_fire_spiral() {
  auto s = std::make_unique<FireSpiral>();
  // The spiral gets no sprite or shape here, just the path of the puffs and its roar.
  s->fire_scene = std::string(paths::FIRE);
  s->make_child<td::AudioStreamPlayer>("Roar", ROAR_SOUND);
  return s;
}

std::unique_ptr<td::Node> make_laser(Laser::Kind kind, const look::LaserLook& pictures) {
  auto l = std::make_unique<Laser>(kind);
  add_sprite(*l, "MidSprite", pictures.mid);
  add_sprite(*l, "StartSprite", pictures.start);
  add_sprite(*l, "EndSprite", pictures.end);
  auto* ap = l->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& run = ap->add_clip("Standard", look::BEAM_STEP * 4, true);
  // One clip drives the three sprites, so the start, middle and end of the beam stay on the same
  // frame. The names listed here must match those given to add_sprite above.
  for (const char* part : {"MidSprite", "StartSprite", "EndSprite"})
    run.frame_sequence(part, look::BEAM_STEP, scene_parts::frame_range(0, 4));
  ap->autoplay = "Standard";
  auto* wall = l->make_child<td::RayCast2D>("WallRay");
  wall->collision_mask = layers::WALL;
  // Walls are in this mask too, so a wall standing before the player stops the ray and shields
  // them. With PLAYER alone the beam would hurt through walls.
  auto* hurt = l->make_child<td::RayCast2D>("DamageRay");
  hurt->collision_mask = layers::WALL | layers::PLAYER;
  l->make_child<td::AudioStreamPlayer>("BeamSound", BEAM_SOUND)->volume_db = BEAM_VOLUME_DB;
  return l;
}

// The fuse: frames 0-3 in turn, the last half second blinking white; it lights its sound first.
template <class B>
void add_fuse_clip(td::AnimationPlayer& ap, td::Ref<B> self, double fuse_time) {
  td::AnimationClip& fuse = ap.add_clip("Standard", fuse_time, false);
  std::vector<std::pair<double, int>> keys;
  // The small margin keeps rounding from adding a key at the very end of the clip. With a step of
  // 0.25 and a fuse of 1.0 the keys fall at 0, 0.25, 0.5 and 0.75; i = 4 gives 1.0 and ends the
  // loop.
  for (int i = 0; i * look::ENEMY_FUSE_STEP < fuse_time - 1e-9; ++i) {
    const double t = i * look::ENEMY_FUSE_STEP;
    // Odd steps blink and even ones keep the normal cycle. With a fuse of 2.0, a step of 0.125 and
    // a blink time of 0.5, blinking may start at i = 12 (t = 1.5): steps 13 and 15 are white, 12
    // and 14 show the usual frames.
    const bool blink = t >= fuse_time - look::ENEMY_FUSE_BLINK_LAST && i % 2 == 1;
    keys.emplace_back(t, blink ? look::ENEMY_FUSE_BLINK_FRAME : i % look::ENEMY_FUSE_FRAMES);
  }
  fuse.frames("", keys);
  // The clip keeps this callback after the function returns, so it holds a Ref by value and does
  // nothing when get() gives null.
  fuse.call(0.0, [self] {
    if (B* b = self.get()) b->play_bomb_fuse_sound();
  });
}

std::unique_ptr<td::Node> make_bomb() {
  auto b = std::make_unique<Bomb>();
  td::Ref<Bomb> self(b.get());
  auto& ap = *add_sprite(*b, "Sprite", look::ENEMY_BOMB_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_fuse_clip(ap, self, look::BOMB_FUSE_TIME);
  td::AnimationClip& blast = add_clip(ap, look::ENEMY_BOMB_BLAST_CLIP);
  blast.call(0.0, [self] {
    if (Bomb* p = self.get()) p->play_bomb_explosion_sound();
  });
  // Damage has its own key, apart from the sound at 0.0, so it lands at a chosen moment of the
  // drawn blast. If the blast clip is retimed, this time has to stay within it.
  blast.call(look::ENEMY_BLAST_DAMAGE_AT, [self] {
    if (Bomb* p = self.get()) p->damage_bodies_inside_blast_radius();
  });
  hazard_area(*b, BOMB_RADIUS, layers::WALL | layers::PLAYER | layers::ENEMY);
  // A second area is needed because the root's circle is the small contact one. Other enemies are
  // in the mask, so the blast reaches them as well as the player; layer 0 keeps the area itself
  // off the collision layers.
  auto* radius = b->make_child<td::Area2D>("BlastRadius");
  radius->shape = td::Shape2D::circle(BOMB_BLAST_RADIUS);
  radius->collision_layer = 0;
  radius->collision_mask = layers::ENEMY | layers::PLAYER;
  radius->monitorable = false;
  b->make_child<td::AudioStreamPlayer>("BombFuse", FUSE_SOUND)->volume_db = FUSE_VOLUME_DB;
  return b;
}

std::unique_ptr<td::Node> make_super_bomb() {
  auto b = std::make_unique<SuperBomb>();
  // Unlike the plain bomb, this one has no BlastRadius child and no damage key in its blast clip;
  // it carries the plain bomb's path instead.
  b->bomb_scene = std::string(paths::BOMB);
  td::Ref<SuperBomb> self(b.get());
  auto& ap = *add_sprite(*b, "Sprite", look::SUPER_BOMB_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_fuse_clip(ap, self, look::SUPER_BOMB_FUSE_TIME);
  add_clip(ap, look::ENEMY_BOMB_BLAST_CLIP).call(0.0, [self] {
    if (SuperBomb* p = self.get()) p->play_bomb_explosion_sound();
  });
  hazard_area(*b, SUPER_BOMB_RADIUS, layers::WALL | layers::PLAYER | layers::ENEMY);
  b->make_child<td::AudioStreamPlayer>("BombFuse", FUSE_SOUND)->volume_db = FUSE_VOLUME_DB;
  return b;
}

}  // namespace

void register_hazard_scenes(td::SceneLibrary& library) {
  library.add(paths::FIRE, make_fire);
  library.add(paths::FIRE_SPIRAL, make_fire_spiral);
  // The lasers share one builder that takes arguments, so a lambda fixes the kind and pictures for
  // each path.
  library.add(paths::LASER, [] { return make_laser(Laser::Kind::Laser, look::LASER_LOOK); });
  library.add(paths::LARGE_LASER, [] { return make_laser(Laser::Kind::LargeLaser, look::LARGE_LASER_LOOK); });
  library.add(paths::ICE_LASER, [] { return make_laser(Laser::Kind::IceLaser, look::ICE_LASER_LOOK); });
  library.add(paths::BOMB, make_bomb);
  library.add(paths::SUPER_BOMB, make_super_bomb);
}

}  // namespace game
