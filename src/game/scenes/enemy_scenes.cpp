/*
 * Builds the templates of the ordinary enemies, their shots and the death puffs, and registers
 * them by path. An enemy's make function creates the object, stores the paths of what it will
 * spawn, adds the body and clips, ties its attack methods to clip times, and ends with
 * enemy_children for collision and touch. Shots are put together from shot_look and shot_area
 * instead. Clips have to be added before call keys are hung on them, and each key holds a checked
 * handle to its enemy, so a late call on a vanished one does nothing.
 */
#include "game/scenes/enemy_scenes.hpp"

#include <memory>

#include "engine/animated_sprite.hpp"
#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/agent.hpp"
#include "game/enemies/bomb_maniac.hpp"
#include "game/enemies/boss_death_particle.hpp"
#include "game/enemies/death_particle.hpp"
#include "game/enemies/flame_thrower_agent.hpp"
#include "game/enemies/frog_enemy.hpp"
#include "game/enemies/mad_scientist.hpp"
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
#include "game/enemies/walking_head.hpp"
#include "game/scenes/other_enemy_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

// The sprite is a child of the enemy, and e.body is a plain pointer to it for the enemy's own
// code.
td::Sprite* add_enemy_body(Enemy& e, const SheetLook& sheet) {
  td::Sprite* body = scene_parts::add_sprite(e, "Body", sheet);
  e.body = body;
  return body;
}

// Unlike add_enemy_body, this does not store everything it makes: the caller has to assign the
// returned player to its own animation_player.
td::AnimationPlayer* add_gunman_body(Enemy& e, const SheetLook& sheet, std::span<const ClipFrames> clips) {
  td::Sprite* body = add_enemy_body(e, sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  scene_parts::add_clips(*ap, clips);
  ap->autoplay = "Stand";
  return ap;
}

// Takes a plain Node and returns both parts, because the members that receive them belong to the
// concrete gunman type; the add_gunman_gun template does that assignment.
GunmanGun add_gunman_gun_parts(td::Node& e, const SheetLook& sheet, const GunPlacement& at) {
  td::Sprite* gun = scene_parts::add_sprite(e, "GunSprite", sheet);
  gun->position = at.gun;
  // The muzzle is a child of the gun sprite, so its position is relative to the gun and follows it
  // when the gun moves or turns.
  auto* muzzle = gun->make_child<td::Node2D>("BulletSpawnPoint");
  muzzle->position = at.muzzle_right;
  return {gun, muzzle};
}

// Call it once per enemy: each call makes another timer and another touch area. It also overwrites
// the layer and mask, so an enemy that needs different ones must set them afterwards.
void enemy_children(Enemy& e, double radius, td::Vec2 shape_offset) {
  namespace st = enemy_stats;
  e.shape = td::Shape2D::circle(radius, shape_offset);
  e.collision_layer = layers::ENEMY;
  // ENEMY is in the mask, so ordinary enemies block one another as well as walls, crates, the
  // player and the merchant.
  e.collision_mask = layers::WALL | layers::PLAYER | layers::ENEMY | layers::CRATE | layers::MERCHANT;
  e.red_sprite_timer = e.make_child<td::Timer>("RedSpriteTimer", st::RED_FLASH_TIME, true);
  auto* hitbox = e.make_child<td::Area2D>("TouchHitbox");
  e.touch_hitbox = hitbox;
  // The margin lets the area reach a player whom the solid body holds at a distance: radius 6 with
  // margin 1 would give 7. Both circles share the offset and stay concentric.
  hitbox->shape = td::Shape2D::circle(radius + st::TOUCH_MARGIN, shape_offset);
  // On no layer and not monitorable, the area only detects others; nothing finds it through a
  // collision mask.
  hitbox->collision_layer = 0;
  hitbox->collision_mask = layers::PLAYER | layers::ALLY;
  hitbox->monitorable = false;
}

namespace {

namespace st = enemy_stats;
namespace paths = enemy_scene_paths;
namespace kinds = enemy_kinds;
namespace look = clip_frames;
using scene_parts::add_clip;
using scene_parts::add_clips;
using scene_parts::add_sprite;

std::unique_ptr<td::Node> make_slime() {
  auto slime = std::make_unique<Slime>();
  slime->bullet_scene = std::string(st::SLIME_BULLET);
  // Taken from the same entry that registers the small slime, so the stored path matches the
  // registered one.
  slime->small_slime = std::string(kinds::SMALL_SLIME.scene);
  td::Sprite* body = add_enemy_body(*slime, kinds::SLIME.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  slime->animation_player = ap;
  add_clips(*ap, kinds::SLIME.clips);
  td::Ref<Slime> self(slime.get());
  // Step times frame index is the moment that frame appears: with steps of 0.1 s, frame 3 would
  // start at 0.3 s. The shot thus stays on its picture if the step is changed.
  ap->clips["Attack"].call(look::SLIME_ATTACK_STEP * look::SLIME_ATTACK_SHOT_FRAME, [self] {
    if (Slime* s = self.get()) s->slime_attack();
  });
  enemy_children(*slime, st::SLIME_BODY_RADIUS, {0, 0});
  return slime;
}

std::unique_ptr<td::Node> make_small_slime() {
  auto slime = std::make_unique<SmallSlime>();
  slime->bullet_scene = std::string(st::SMALL_SLIME_BULLET);
  td::Sprite* body = add_enemy_body(*slime, kinds::SMALL_SLIME.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  slime->animation_player = ap;
  add_clips(*ap, kinds::SMALL_SLIME.clips);
  td::Ref<SmallSlime> self(slime.get());
  ap->clips["Attack"].call(look::SLIME_ATTACK_STEP * look::SMALL_SLIME_ATTACK_SHOT_FRAME, [self] {
    if (SmallSlime* s = self.get()) s->small_slime_attack();
  });
  // The circle is one unit smaller than the radius the other small enemies use, and the touch area
  // shrinks with it.
  enemy_children(*slime, st::SMALL_BODY_RADIUS - 1.0, {0, 0});
  return slime;
}

std::unique_ptr<td::Node> make_skeleton() {
  auto skeleton = std::make_unique<Skeleton>();
  add_enemy_body(*skeleton, kinds::SKELETON.sheet);
  // This player hangs on the skeleton itself rather than on its sprite, so add_clips must be told
  // that the frames belong to "Body".
  auto* ap = skeleton->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*ap, kinds::SKELETON.clips, "Body");
  skeleton->animation_player = ap;
  enemy_children(*skeleton, st::SMALL_BODY_RADIUS, {0, 0});
  return skeleton;
}

std::unique_ptr<td::Node> make_agent() {
  auto agent = std::make_unique<Agent>();
  agent->bullet_scene = std::string(st::AGENT_BULLET);
  // add_gunman_body stores the body but not the player, hence the assignment; add_gunman_gun fills
  // in the gun and muzzle itself.
  agent->animation_player = add_gunman_body(*agent, kinds::AGENT.sheet, kinds::AGENT.clips);
  add_gunman_gun(*agent, look::AGENT_GUN_SHEET, AGENT_GUN);
  enemy_children(*agent, st::SMALL_BODY_RADIUS, {0, 3});  // under the lowered body
  return agent;
}

std::unique_ptr<td::Node> make_bomb_maniac() {
  auto maniac = std::make_unique<BombManiac>();
  maniac->bomb_scene = std::string(st::BOMB_MANIAC_BOMB);
  td::Sprite* body = add_enemy_body(*maniac, kinds::BOMB_MANIAC.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  maniac->animation_player = ap;
  add_clips(*ap, kinds::BOMB_MANIAC.clips);
  td::Ref<BombManiac> self(maniac.get());
  // A reference, so both keys land on the clip the player holds; a copy would leave the real clip
  // without them. The backpack sound and the throw are separate moments of the same clip.
  td::AnimationClip& throw_clip = ap->clips["ThrowBomb"];
  throw_clip.call(look::BOMB_MANIAC_THROW_STEP * look::BOMB_MANIAC_BACKPACK_FRAME, [self] {
    if (BombManiac* m = self.get()) m->play_backpack_sound();
  });
  throw_clip.call(look::BOMB_MANIAC_THROW_STEP * look::BOMB_MANIAC_THROW_FRAME, [self] {
    if (BombManiac* m = self.get()) m->throw_bomb();
  });
  ap->autoplay = "Walk";
  maniac->change_direction_timer = maniac->make_child<td::Timer>("ChangeDirectionTimer", 1.0, true);
  enemy_children(*maniac, st::SMALL_BODY_RADIUS, {0, 0});
  return maniac;
}

std::unique_ptr<td::Node> make_walking_head() {
  auto head = std::make_unique<WalkingHead>();
  td::Sprite* body = add_enemy_body(*head, kinds::WALKING_HEAD.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  head->animation_player = ap;
  add_clips(*ap, kinds::WALKING_HEAD.clips);
  // The head starts on "Down" by itself, so it has a running clip before its own code picks a
  // direction.
  ap->autoplay = "Down";
  head->change_direction_timer = head->make_child<td::Timer>("ChangeDirectionTimer", 1.0, true);
  enemy_children(*head, st::SMALL_BODY_RADIUS, {0, 0});
  return head;
}

std::unique_ptr<td::Node> make_frog() {
  auto frog = std::make_unique<FrogEnemy>();
  frog->super_bullet_scene = std::string(st::FROG_BULLET);
  td::Sprite* body = add_enemy_body(*frog, kinds::FROG_ENEMY.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  frog->animation_player = ap;
  add_clips(*ap, kinds::FROG_ENEMY.clips);
  td::Ref<FrogEnemy> self(frog.get());
  // The clip drives the whole hop: movement is switched on at take-off, the shot leaves at the
  // spit time, and movement is switched off at landing. Retiming the clip without these constants
  // would make the frog slide on the ground or stop in the air.
  td::AnimationClip& jump = ap->clips["Jump"];
  jump.call(look::FROG_TAKE_OFF_AT, [self] {
    if (FrogEnemy* f = self.get()) f->allow_movement();
  });
  jump.call(look::FROG_SPIT_AT, [self] {
    if (FrogEnemy* f = self.get()) f->attack();
  });
  jump.call(look::FROG_LANDING_AT, [self] {
    if (FrogEnemy* f = self.get()) f->forbid_movement();
  });
  enemy_children(*frog, st::SMALL_BODY_RADIUS, {0, 0});
  return frog;
}

std::unique_ptr<td::Node> make_mad_scientist() {
  auto sci = std::make_unique<MadScientist>();
  sci->bullet_scene = std::string(st::MAD_SCIENTIST_BULLET);
  auto* ap = add_gunman_body(*sci, kinds::MAD_SCIENTIST.sheet, kinds::MAD_SCIENTIST.clips);
  sci->animation_player = ap;
  td::Ref<MadScientist> self(sci.get());
  // The charge effect and the shot are two keys of one clip, so the gap between their two
  // constants is the warning the player gets.
  td::AnimationClip& attack = ap->clips["Attack"];
  attack.call(look::MAD_SCIENTIST_CHARGE_AT, [self] {
    if (MadScientist* s = self.get()) s->spawn_charge_particle_effects();
  });
  attack.call(look::MAD_SCIENTIST_SHOOT_AT, [self] {
    if (MadScientist* s = self.get()) s->shoot();
  });
  td::Sprite* gun = add_gunman_gun(*sci, look::MAD_SCIENTIST_GUN_SHEET, AGENT_GUN);
  // A second player with the same name but under the gun, so the gun's clips run apart from the
  // body's and both can play at once.
  auto* gun_player = gun->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*gun_player, look::MAD_SCIENTIST_GUN_CLIPS);
  sci->gun_player = gun_player;
  auto* fx = sci->make_child<td::AnimatedSprite>("ChargingEffect", std::string(look::CHARGING_EFFECT_SHEET.texture));
  sci->charging_effect = fx;
  fx->hframes = look::CHARGING_EFFECT_SHEET.hframes;
  // "Charge" begins at frame 1 because frame 0 is kept for "Stop", the resting picture.
  fx->add_animation("Charge", scene_parts::frame_range(1, look::CHARGING_EFFECT_FRAMES), look::CHARGING_EFFECT_FPS, false);
  fx->add_animation("Stop", {0}, look::CHARGING_EFFECT_FPS, true);
  // Starts at rest, so no charge is shown before the first attack.
  fx->play("Stop");
  enemy_children(*sci, st::SMALL_BODY_RADIUS, {0, 3});  // under the lowered body, as the agent's
  return sci;
}

std::unique_ptr<td::Node> make_flame_thrower_agent() {
  auto agent = std::make_unique<FlameThrowerAgent>();
  agent->fire_scene = std::string(st::FLAME_THROWER_FIRE);
  agent->animation_player = add_gunman_body(*agent, kinds::FLAME_THROWER_AGENT.sheet, kinds::FLAME_THROWER_AGENT.clips);
  add_gunman_gun(*agent, look::FLAME_THROWER_GUN_SHEET, FLAME_THROWER_GUN);
  auto* roar = agent->make_child<td::AudioStreamPlayer>("FlameThrowerSound", std::string(st::FLAME_THROWER_SOUND));
  agent->flame_thrower_sound = roar;
  // The sound repeats until it is stopped, which suits a flame of no fixed length.
  roar->loop = true;
  roar->volume_db = st::FLAME_THROWER_SOUND_DB;
  agent->make_child<RoarPauseGuard>();
  enemy_children(*agent, st::SMALL_BODY_RADIUS, {0, 3});
  return agent;
}

// The flying look of a shot and its burst.
void shot_look(td::Node& shot, const look::EnemyShotLook& row) {
  // Both clips are cut from one sheet, with the burst frames directly after the flying ones.
  td::Sprite* sprite = add_sprite(shot, "Sprite", row.sheet);
  auto* ap = sprite->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clip(*ap, {"Standard", 0, row.standard_count, look::ENEMY_SHOT_STEP, true});
  // The flying count doubles as the burst's first index: with 2 flying and 4 burst frames,
  // "Standard" covers 0 to 1 and "Explode" 2 to 5. The sheet must keep that order.
  add_clip(*ap, {"Explode", row.standard_count, row.explode_count, look::ENEMY_SHOT_BURST_STEP});
}

// The circle is centred on the shot. The mask is left to the caller, since it decides what each
// kind of shot meets.
void shot_area(td::Area2D& a, double radius, uint32_t mask) {
  a.shape = td::Shape2D::circle(radius);
  a.collision_layer = layers::ENEMY_SHOT;
  a.collision_mask = mask;
}

// Bullets burst on walls, crates and the player, and on meatballs; enemies are not in the mask
// because a bullet passes through them anyway.
constexpr uint32_t BULLET_MASK = layers::WALL | layers::PLAYER | layers::CRATE | layers::ALLY;

// B must be default-constructible and derive from td::Area2D, as shot_area needs one; bullets
// differ here only in class and look.
template <class B>
std::unique_ptr<td::Node> make_bullet(const look::EnemyShotLook& row) {
  auto b = std::make_unique<B>();
  shot_look(*b, row);
  shot_area(*b, st::BULLET_RADIUS, BULLET_MASK);
  return b;
}

std::unique_ptr<td::Node> make_super_bullet() {
  auto b = std::make_unique<SuperBullet>();
  // Only the path of the ordinary bullet is kept, so this template does not depend on the order of
  // registration.
  b->bullet_scene = std::string(paths::ENEMY_BULLET);
  shot_look(*b, look::SUPER_BULLET_LOOK);
  shot_area(*b, st::SUPER_BULLET_RADIUS, BULLET_MASK);
  return b;
}

std::unique_ptr<td::Node> make_science_bullet() {
  auto b = std::make_unique<ScienceBullet>();
  shot_look(*b, look::SCIENCE_BULLET_LOOK);
  // The time comes from the bullet's own duration, so its default is set in the class and not
  // here.
  b->make_child<td::Timer>("ExplodeTimer", b->duration, true);
  // It flies through walls: only the player and crates stop it.
  shot_area(*b, st::SCIENCE_BULLET_RADIUS, layers::PLAYER | layers::CRATE);
  return b;
}

template <class B>
std::unique_ptr<td::Node> make_bubble(const look::EnemyShotLook& row) {
  auto b = std::make_unique<B>();
  shot_look(*b, row);
  // Crates are missing from this mask, so unlike the bullets a bubble drifts past them.
  shot_area(*b, st::BUBBLE_RADIUS, layers::WALL | layers::PLAYER | layers::ALLY);
  return b;
}

// The spiral gets no sprite or shape of its own here, just the paths of the two bullets it can
// spawn.
std::unique_ptr<td::Node> make_spiral() {
  auto s = std::make_unique<EnemyBulletSpiral>();
  s->bullet_scene = std::string(paths::ENEMY_BULLET);
  s->ice_bullet_scene = std::string(paths::ICE_BULLET);
  return s;
}

// The puff carries the texture itself instead of a child sprite, so P needs texture_path and
// hframes members.
template <class P>
std::unique_ptr<td::Node> make_puff(const SheetLook& sheet) {
  auto p = std::make_unique<P>();
  p->texture_path = std::string(sheet.texture);
  p->hframes = sheet.hframes;
  // Every column is one frame of the clip, so the sheet has to be a single row: 6 columns play
  // frames 0 to 5.
  const int frames = sheet.hframes;
  // The type of p depends on P, so the word template is required for the compiler to read the
  // angle brackets as template arguments.
  auto* ap = p->template make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clip(*ap, {"DeathAnim", 0, frames, look::PUFF_STEP});
  return p;
}

}  // namespace

void register_enemy_scenes(td::SceneLibrary& library) {
  library.add(kinds::SLIME.scene, make_slime);
  library.add(kinds::SMALL_SLIME.scene, make_small_slime);
  library.add(kinds::SKELETON.scene, make_skeleton);
  library.add(kinds::AGENT.scene, make_agent);
  library.add(kinds::BOMB_MANIAC.scene, make_bomb_maniac);
  library.add(kinds::WALKING_HEAD.scene, make_walking_head);
  library.add(kinds::FROG_ENEMY.scene, make_frog);
  library.add(kinds::MAD_SCIENTIST.scene, make_mad_scientist);
  library.add(kinds::FLAME_THROWER_AGENT.scene, make_flame_thrower_agent);
  // Included here so that one call from the game's registration covers all the enemies.
  register_other_enemy_scenes(library);
  // The library calls a maker without arguments, so the lambdas supply the class and the look;
  // makers that need neither are passed directly.
  library.add(paths::ENEMY_BULLET, [] { return make_bullet<EnemyBullet>(look::ENEMY_BULLET_LOOK); });
  library.add(paths::ICE_BULLET, [] { return make_bullet<IceBullet>(look::ICE_BULLET_LOOK); });
  library.add(paths::SUPER_BULLET, make_super_bullet);
  library.add(paths::SCIENCE_BULLET, make_science_bullet);
  library.add(paths::BUBBLE, [] { return make_bubble<Bubble>(look::BUBBLE_LOOK); });
  library.add(paths::ICE_BUBBLE, [] { return make_bubble<IceBubble>(look::ICE_BUBBLE_LOOK); });
  library.add(paths::ENEMY_BULLET_SPIRAL, make_spiral);
  library.add(paths::DEATH_PARTICLE, [] { return make_puff<DeathParticle>(look::DEATH_PUFF_SHEET); });
  library.add(paths::BOSS_DEATH_PARTICLE,
              [] { return make_puff<BossDeathParticle>(look::BOSS_DEATH_PUFF_SHEET); });
}

}  // namespace game
