#pragma once
// The pictures of every object: which sheet, how it is cut (columns x rows), where it sits on its
// object, and each clip as a run of frames shown at a steady rate. The templates in scenes/ build
// the sprites and clips from these rows; timings and frame numbers live only here.
#include <string_view>

#include "engine/math.hpp"

namespace game {

// A sheet of equal frames and where it is drawn relative to its object.
struct SheetLook {
  std::string_view texture;
  int hframes = 1;
  int vframes = 1;
  td::Vec2 offset{};
};

// A clip showing frames first .. first + count - 1, each for `step` seconds, then, when `then` is
// a frame, that one for one more step (a burst that ends on the blank frame).
struct ClipFrames {
  std::string_view clip;
  int first = 0;
  int count = 1;
  double step = 0.1;
  bool loop = false;
  int then = -1;
};

// A frame shown from a moment of a clip on, for clips whose frames do not keep a steady rate.
struct TimedFrame {
  double time;
  int frame;
};

namespace clip_frames {

// Enemies.
inline constexpr double IDLE_STEP = 0.2;           // 5 fps idle
inline constexpr double WALK_STEP = 0.11;          // 9 fps walk
inline constexpr double SLIME_ATTACK_STEP = 0.1;   // the swell before the spit lasts long enough to read
inline constexpr int SLIME_ATTACK_SHOT_FRAME = 3;  // the shot leaves on the "spit" frame
inline constexpr int SMALL_SLIME_ATTACK_SHOT_FRAME = 2;
inline constexpr double PUFF_STEP = 0.06;          // bursts are fast

inline constexpr SheetLook SLIME_SHEET{"Sprites/Enemies/Slime.png", 9, 1, {0, -5}};
inline constexpr ClipFrames SLIME_CLIPS[] = {{"Standard", 0, 4, IDLE_STEP, true}, {"Attack", 4, 5, SLIME_ATTACK_STEP}};
inline constexpr SheetLook SMALL_SLIME_SHEET{"Sprites/Enemies/SmallSlime.png", 8, 1, {0, -3}};
inline constexpr ClipFrames SMALL_SLIME_CLIPS[] = {{"Standard", 0, 4, IDLE_STEP, true},
                                                   {"Attack", 4, 4, SLIME_ATTACK_STEP}};
// Rows of four walking frames per facing, then two standing frames per facing.
inline constexpr SheetLook SKELETON_SHEET{"Sprites/Enemies/Skeleton.png", 4, 6, {0, -4}};
inline constexpr ClipFrames SKELETON_CLIPS[] = {
    {"WalkRight", 0, 4, WALK_STEP, true},  {"StandardRight", 16, 2, IDLE_STEP, true},
    {"WalkLeft", 4, 4, WALK_STEP, true},   {"StandardLeft", 18, 2, IDLE_STEP, true},
    {"WalkDown", 8, 4, WALK_STEP, true},   {"StandardDown", 20, 2, IDLE_STEP, true},
    {"WalkUp", 12, 4, WALK_STEP, true},    {"StandardUp", 22, 2, IDLE_STEP, true},
};
// Drawn low enough that his hands meet the gun's grip, which sits 5 px below his centre.
inline constexpr SheetLook AGENT_SHEET{"Sprites/Enemies/Agent.png", 6, 1, {0, 3}};
inline constexpr ClipFrames AGENT_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true}, {"Walk", 2, 4, WALK_STEP, true}};
inline constexpr SheetLook AGENT_GUN_SHEET{"Sprites/Enemies/AgentGun.png", 3};
// The bomb maniac: four walking frames, then the throw: he reaches into his backpack (the rustle
// plays), swings the bomb round and sets it down on the floor at the fifth frame.
inline constexpr SheetLook BOMB_MANIAC_SHEET{"Sprites/Enemies/BombManiac.png", 10, 1, {0, -3}};
inline constexpr double BOMB_MANIAC_THROW_STEP = 0.1;  // 0.6 s standing still: time to punish him
inline constexpr ClipFrames BOMB_MANIAC_CLIPS[] = {{"Walk", 0, 4, WALK_STEP, true},
                                                   {"ThrowBomb", 4, 6, BOMB_MANIAC_THROW_STEP}};
inline constexpr int BOMB_MANIAC_BACKPACK_FRAME = 1;  // the hand reaches the pack
inline constexpr int BOMB_MANIAC_THROW_FRAME = 4;     // the bomb touches the floor
// The mad scientist: "Attack" braces him for a second while his ray gun charges; the charge
// begins a little after the start so an attack restarted every update (while a walk runs out)
// neither sparks nor hums, and the shot leaves with the gun's flash.
inline constexpr SheetLook MAD_SCIENTIST_SHEET{"Sprites/Enemies/MadScientist.png", 8, 1, {0, 3}};
inline constexpr double MAD_SCIENTIST_ATTACK_STEP = 0.5;
inline constexpr ClipFrames MAD_SCIENTIST_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true},
                                                     {"Walk", 2, 4, WALK_STEP, true},
                                                     {"Attack", 6, 2, MAD_SCIENTIST_ATTACK_STEP}};
inline constexpr double MAD_SCIENTIST_CHARGE_AT = 0.1;
inline constexpr double MAD_SCIENTIST_SHOOT_AT = 0.8;
// His gun: frame 0 at rest, 1-3 the coil glowing brighter, 4 the flash.
inline constexpr SheetLook MAD_SCIENTIST_GUN_SHEET{"Sprites/Enemies/MadScientistGun.png", 5};
inline constexpr double MAD_SCIENTIST_GUN_STEP = 0.2;
inline constexpr ClipFrames MAD_SCIENTIST_GUN_CLIPS[] = {{"Idle", 0, 1, IDLE_STEP, true},
                                                         {"Attack", 0, 5, MAD_SCIENTIST_GUN_STEP}};
// The charge: sparks drawn into the muzzle (frames 1-7), then nothing (frame 0).
inline constexpr SheetLook CHARGING_EFFECT_SHEET{"Sprites/Enemies/ChargingEffect.png", 8};
inline constexpr double CHARGING_EFFECT_FPS = 10.0;  // 0.7 s: it ends as the shot leaves
inline constexpr int CHARGING_EFFECT_FRAMES = 7;
// The walking head: a row of four hopping frames per heading (down, up, right, left).
inline constexpr SheetLook WALKING_HEAD_SHEET{"Sprites/Enemies/WalkingHead.png", 4, 4, {0, -3}};
inline constexpr double WALKING_HEAD_STEP = 0.08;  // quick little steps for the fastest walker
inline constexpr ClipFrames WALKING_HEAD_CLIPS[] = {{"Down", 0, 4, WALKING_HEAD_STEP, true},
                                                    {"Up", 4, 4, WALKING_HEAD_STEP, true},
                                                    {"Right", 8, 4, WALKING_HEAD_STEP, true},
                                                    {"Left", 12, 4, WALKING_HEAD_STEP, true}};
// The frog: two breathing frames, then the leap: crouch, take-off, two frames in the air (the
// spit leaves from the top of the arc), landing and settling. It travels 0.4 s at its leap speed.
inline constexpr SheetLook FROG_SHEET{"Sprites/Enemies/FrogEnemy.png", 8, 1, {0, -6}};
inline constexpr double FROG_JUMP_STEP = 0.1;
inline constexpr ClipFrames FROG_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true}, {"Jump", 2, 6, FROG_JUMP_STEP}};
inline constexpr double FROG_TAKE_OFF_AT = 0.1;
inline constexpr double FROG_SPIT_AT = 0.3;
inline constexpr double FROG_LANDING_AT = 0.5;
// The flamethrower agent, in a silvered fire suit that reads on the woods' dark ground, and his
// flamethrower (its nozzle 13 px ahead of the grip).
inline constexpr SheetLook FLAME_THROWER_AGENT_SHEET{"Sprites/Enemies/FlameThrowerAgent.png", 6, 1, {0, 3}};
inline constexpr ClipFrames FLAME_THROWER_AGENT_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true},
                                                           {"Walk", 2, 4, WALK_STEP * 1.5, true}};  // a heavy plod
inline constexpr SheetLook FLAME_THROWER_GUN_SHEET{"Sprites/Enemies/FlameThrowerGun.png"};
// The penguin agent holds his bubble gun where the agent holds his pistol.
inline constexpr SheetLook PENGUIN_AGENT_SHEET{"Sprites/Enemies/PenguinAgent.png", 6, 1, {0, 1}};
inline constexpr ClipFrames PENGUIN_AGENT_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true}, {"Walk", 2, 4, WALK_STEP, true}};
inline constexpr SheetLook PENGUIN_GUN_SHEET{"Sprites/Enemies/PenguinGun.png", 3};
// The shotgun agent plods at 20 px/s: a slower stride that does not skate.
inline constexpr double SHOTGUN_AGENT_WALK_STEP = 0.18;
inline constexpr SheetLook SHOTGUN_AGENT_SHEET{"Sprites/Enemies/ShotgunAgent.png", 6, 1, {0, 1}};
inline constexpr ClipFrames SHOTGUN_AGENT_CLIPS[] = {{"Stand", 0, 2, IDLE_STEP, true},
                                                     {"Walk", 2, 4, SHOTGUN_AGENT_WALK_STEP, true}};
inline constexpr SheetLook SHOTGUN_GUN_SHEET{"Sprites/Enemies/ShotgunGun.png", 3};
// The big foot is drawn 4 px low so that its mouth sits where its beam starts, 2 px below its
// centre. "OpenMouth" opens the jaws, breathes the beam out on the widest frame and holds the
// glow a little longer than an attack lasts, so it never starts again (and breathes twice)
// within one attack.
inline constexpr SheetLook BIG_FOOT_SHEET{"Sprites/Enemies/BigFoot.png", 9, 1, {0, 4}};
inline constexpr ClipFrames BIG_FOOT_WALK_CLIP{"Walk", 0, 4, 0.14, true};
inline constexpr ClipFrames BIG_FOOT_OPEN_CLIP{"OpenMouth", 4, 3, 0.1};
inline constexpr ClipFrames BIG_FOOT_BREATH_FRAMES{"", 7, 2, 0.08, true};
inline constexpr double BIG_FOOT_OPEN_MOUTH_LENGTH = 3.8;
inline constexpr double BIG_FOOT_LASER_AT = 0.3;  // the third frame: the jaws are wide
// The mini piranha swims with a quick flick of its tail.
inline constexpr SheetLook MINI_PIRANHA_SHEET{"Sprites/Enemies/MiniPiranha.png", 4};
inline constexpr ClipFrames MINI_PIRANHA_CLIP{"Default", 0, 4, 0.09, true};
// The death puffs play their whole strip once ("DeathAnim").
inline constexpr SheetLook DEATH_PUFF_SHEET{"Sprites/Enemies/DeathParticle.png", 6};
inline constexpr SheetLook BOSS_DEATH_PUFF_SHEET{"Sprites/Enemies/BossDeathParticle.png", 7};

// Enemy shots: "Standard" then "Explode" on one strip.
inline constexpr double ENEMY_SHOT_STEP = 0.12;        // a slow shimmer: shots stay readable in a crowd
inline constexpr double ENEMY_SHOT_BURST_STEP = 0.05;  // a burst clears the spot within a fifth of a second
struct EnemyShotLook {
  SheetLook sheet;
  int standard_count;
  int explode_count;
};
inline constexpr EnemyShotLook ENEMY_BULLET_LOOK{{"Sprites/Enemies/Projectiles/EnemyBullet.png", 6}, 2, 4};
inline constexpr EnemyShotLook ICE_BULLET_LOOK{{"Sprites/Enemies/Projectiles/IceBullet.png", 6}, 2, 4};
inline constexpr EnemyShotLook SUPER_BULLET_LOOK{{"Sprites/Enemies/Projectiles/SuperBullet.png", 5}, 4, 1};
inline constexpr EnemyShotLook SCIENCE_BULLET_LOOK{{"Sprites/Enemies/Projectiles/ScienceBullet.png", 8}, 4, 4};
inline constexpr EnemyShotLook BUBBLE_LOOK{{"Sprites/Enemies/Projectiles/Bubble.png", 5}, 2, 3};
inline constexpr EnemyShotLook ICE_BUBBLE_LOOK{{"Sprites/Enemies/Projectiles/IceBubble.png", 5}, 2, 3};

// Bosses.
// The Failed Experiment, 64 x 64 frames, drawn so that its feet stand 6 px below its position.
inline constexpr SheetLook FAILED_EXPERIMENT_SHEET{"Sprites/Bosses/FailedExperiment.png", 8, 5, {0, -18}};
inline constexpr double FE_DASH_STEP = 0.08;     // the crouch before a dash is quick but seen
inline constexpr double FE_SKID_STEP = 0.2;     // the skid from 50 px to a stop takes about 0.55 s
inline constexpr double FE_CHARGE_STEP = 0.14;   // the charge glows long enough to get out of line
inline constexpr int FE_CHARGE_CUE_FRAME = 1;    // the wind-up sound, then...
inline constexpr int FE_LASER_FRAME = 5;         // ...the cross, on the brightest frame
inline constexpr double FE_SPIT_STEP = 0.1;
inline constexpr int FE_SPIRAL_FRAME = 3;        // the spit of the swell
inline constexpr int FE_SMALL_RING_FRAME = 2;
inline constexpr ClipFrames FAILED_EXPERIMENT_CLIPS[] = {
    {"Stand", 0, 4, 0.18, true},
    {"StartRight", 4, 3, FE_DASH_STEP},
    {"StartLeft", 7, 3, FE_DASH_STEP},
    {"Right", 10, 2, FE_DASH_STEP, true},
    {"Left", 12, 2, FE_DASH_STEP, true},
    {"EndRight", 14, 3, FE_SKID_STEP},
    {"EndLeft", 17, 3, FE_SKID_STEP},
    {"ChargedAttack", 20, 8, FE_CHARGE_STEP},
    {"BulletSpiralAttack", 28, 6, FE_SPIT_STEP},
    {"SmallFollowingBulletAttack", 34, 5, FE_SPIT_STEP},
};

// The Disembodied Soul, 48 x 56 frames, and its clones, 32 x 36: ghosts that float, their faint
// shadows well below their heads. Both face right; the game mirrors them.
inline constexpr SheetLook DISEMBODIED_SOUL_SHEET{"Sprites/Bosses/DisembodiedSoul.png", 6, 4, {0, -12}};
inline constexpr double SOUL_FADE_STEP = 0.12;  // 0.72 s out, 0.72 s in: a beat to look for it
inline constexpr ClipFrames DISEMBODIED_SOUL_CLIPS[] = {
    {"Standard", 0, 4, 0.2, true},
    {"FadeOut", 4, 6, SOUL_FADE_STEP},
    {"FadeIn", 10, 6, SOUL_FADE_STEP},
    {"Laughter", 16, 4, 0.12, true},
};
inline constexpr SheetLook DISEMBODIED_SOUL_CLONE_SHEET{"Sprites/Bosses/DisembodiedSoulClone.png", 5, 2, {0, -8}};
inline constexpr ClipFrames DISEMBODIED_SOUL_CLONE_CLIPS[] = {
    {"FadeIn", 0, 5, SOUL_FADE_STEP},  // 0.6 s before it can be hurt to death
    {"Standard", 5, 4, 0.2, true},
};

// The player's shots.
inline constexpr double FLY_STEP = 1.0 / 12.0;     // the flying shimmer: visible, not a flicker
inline constexpr double GLINT_STEP = 1.0 / 16.0;   // the homing glint turns briskly
inline constexpr double SPAWN_STEP = 1.0 / 30.0;   // the split shot's birth flash is over in 0.1 s
inline constexpr double BURST_STEP = 1.0 / 30.0;   // five burst frames in a sixth of a second
inline constexpr double BUBBLE_WOBBLE_STEP = 0.15;  // a slow wobble for a slow drifter
inline constexpr double BUBBLE_POP_STEP = 1.0 / 25.0;
inline constexpr double FUSE_TIME = 1.0;         // rolls about 190 px before it goes off by itself
inline constexpr double FUSE_STEP = 1.0 / 16.0;  // fuse frames 0-3 in turn, frame 4 the white blink
inline constexpr double FUSE_BLINK_FROM = 0.75;  // the last quarter second blinks white: step away
inline constexpr int FUSE_FRAMES = 4, FUSE_BLINK_FRAME = 4;
inline constexpr double BLAST_STEP = 0.05;       // seven frames, a third of a second
inline constexpr int BLAST_DAMAGE_FRAME = 1;     // hurts on the flash's first expansion

inline constexpr SheetLook BULLET_SHEET{"Sprites/Shots/Bullet.png", 7};
inline constexpr ClipFrames BULLET_CLIPS[] = {{"Standard", 0, 2, FLY_STEP, true}, {"Explode", 2, 5, BURST_STEP}};
// Two blobs behind the ball, far one frame 1, near one frame 0.
inline constexpr SheetLook BULLET_TRAIL_SHEET{"Sprites/Shots/BulletTrail.png", 2};
inline constexpr SheetLook SPLIT_SHOT_SHEET{"Sprites/Shots/PlayerSplitShotBullet.png", 10};
inline constexpr ClipFrames SPLIT_SHOT_CLIPS[] = {
    {"Spawn", 0, 3, SPAWN_STEP}, {"Standard", 3, 2, FLY_STEP, true}, {"Explode", 5, 5, BURST_STEP}};
inline constexpr SheetLook HOMING_SHEET{"Sprites/Shots/HomingBullet.png", 9};
inline constexpr ClipFrames HOMING_CLIPS[] = {{"Standard", 0, 4, GLINT_STEP, true}, {"Explode", 4, 5, BURST_STEP}};
inline constexpr SheetLook PLAYER_BUBBLE_SHEET{"Sprites/Shots/PlayerBubble.png", 8};
inline constexpr ClipFrames PLAYER_BUBBLE_CLIPS[] = {{"Standard", 0, 4, BUBBLE_WOBBLE_STEP, true},
                                                     {"Explode", 4, 4, BUBBLE_POP_STEP}};
// Frames 0-4 the fuse (see FUSE_*), then the blast.
inline constexpr SheetLook BOMB_SHEET{"Sprites/Shots/PlayerBomb.png", 12};
inline constexpr ClipFrames BOMB_BLAST_CLIP{"Explode", 5, 7, BLAST_STEP};

// Items.
inline constexpr double KEY_DROP_STEP = 0.06;  // the fall and bounce are quick
inline constexpr double KEY_GLOW_STEP = 0.15;  // a slow glint reads as "pick me up"
inline constexpr double DOOR_LOCKED_STEP = 0.4;
inline constexpr double DOOR_OPENING_STEP = 0.09;
inline constexpr double DOOR_PULSE_STEP = 0.18;
inline constexpr double INDICATOR_STEP = 0.2;

inline constexpr SheetLook KEY_SHADOW_SHEET{"Sprites/Items/KeyShadow.png", 1, 1, {0, 6}};
inline constexpr SheetLook KEY_SHEET{"Sprites/Items/Key.png", 10, 1, {0, -4}};
inline constexpr ClipFrames KEY_CLIPS[] = {{"Drop", 0, 6, KEY_DROP_STEP}, {"Standard", 6, 4, KEY_GLOW_STEP, true}};
inline constexpr SheetLook TRAP_DOOR_SHEET{"Sprites/Items/TrapDoor.png", 12};
inline constexpr ClipFrames TRAP_DOOR_CLIPS[] = {{"Locked", 0, 2, DOOR_LOCKED_STEP, true},
                                                 {"Opening", 2, 6, DOOR_OPENING_STEP},
                                                 {"Opened", 8, 4, DOOR_PULSE_STEP, true}};
// The "locked" sign blinks with the locked door.
inline constexpr SheetLook TRAP_DOOR_TEXT_SHEET{"Sprites/Items/TrapDoorText.png", 2};
inline constexpr ClipFrames TRAP_DOOR_TEXT_LOCKED{"Locked", 0, 2, DOOR_LOCKED_STEP, true};
inline constexpr SheetLook TRAP_DOOR_BAR_SHEET{"Sprites/Items/TrapDoorBar.png"};
inline constexpr SheetLook TRAP_DOOR_BAR_FILL_SHEET{"Sprites/Items/TrapDoorBarFill.png"};
// The key icon and its arrow, drawn beyond the icon on the side it points to, blink together.
inline constexpr SheetLook INDICATOR_SHEET{"Sprites/Items/KeyPickupIndicator.png", 2};
inline constexpr SheetLook INDICATOR_ARROW_SHEET{"Sprites/Items/KeyPickupIndicatorArrow.png", 2, 1, {11, 0}};
inline constexpr ClipFrames INDICATOR_CLIP{"Default", 0, 2, INDICATOR_STEP, true};

// The player. A character's sheet: 24 x 24 frames, 6 columns (idle 0-3, stand-attack 4-5,
// walk 6-11, walk-attack 12-17); its clips are these names after the character's name.
inline constexpr int CHARACTER_SHEET_COLUMNS = 6;
inline constexpr int CHARACTER_SHEET_ROWS = 3;
// The figure stands with its feet near the bottom of the frame; lift it so the body's origin sits
// at the hips and the shadow falls under the feet. The ice and the special's light sit on it.
inline constexpr td::Vec2 CHARACTER_OFFSET{0.0, -4.0};
inline constexpr double CHARACTER_IDLE_STEP = 1.0 / 5.0;           // 5 fps: a calm breath
inline constexpr double CHARACTER_WALK_STEP = 1.0 / 10.0;          // 10 fps: six poses make a brisk stride
inline constexpr double CHARACTER_STAND_ATTACK_STEP = 1.0 / 12.0;  // the muzzle flash flickers with the shots
inline constexpr ClipFrames CHARACTER_CLIPS[] = {
    {"Stand", 0, 4, CHARACTER_IDLE_STEP, true},
    {"Walk", 6, 6, CHARACTER_WALK_STEP, true},
    {"StandAttack", 4, 2, CHARACTER_STAND_ATTACK_STEP, true},
    {"WalkAttack", 12, 6, CHARACTER_WALK_STEP, true},
};
// Shared clips, each on its own strip.
inline constexpr double DEATH_PAUSE_AT = 1.0;  // the burst and the grave have been seen
inline constexpr SheetLook DEATH_SHEET{"Sprites/Player/Death.png", 8};
inline constexpr ClipFrames DEATH_CLIP{"Death", 0, 8, 0.1};
inline constexpr SheetLook PLANE_SHEET{"Sprites/Player/Plane.png", 2};
inline constexpr ClipFrames PLANE_CLIP{"Plane", 0, 2, 1.0 / 15.0, true};  // propeller blur
inline constexpr SheetLook SUBMARINE_SHEET{"Sprites/Player/Submarine.png", 4};
inline constexpr ClipFrames SUBMARINE_CLIP{"Submarine", 0, 4, 1.0 / 8.0, true};
// IceStone (24 x 24): 0 nothing, 1-4 the ice closing, 5-8 the shards flying off.
inline constexpr double ICE_STEP = 0.05;
inline constexpr SheetLook ICE_STONE_SHEET{"Sprites/Player/IceStone.png", 9, 1, CHARACTER_OFFSET};
inline constexpr ClipFrames ICE_CLIPS[] = {
    {"NotFrozen", 0, 1, ICE_STEP}, {"Frozen", 1, 4, ICE_STEP}, {"Break", 5, 4, ICE_STEP, false, 0}};
// SpecialMoveVisualEffect (32 x 32): 0 nothing, 1-6 the special's ring, 7-14 the revive's light.
inline constexpr SheetLook EFFECT_SHEET{"Sprites/Player/SpecialMoveVisualEffect.png", 15, 1, CHARACTER_OFFSET};
inline constexpr ClipFrames EFFECT_CLIPS[] = {
    {"standard", 0, 1, 0.1, true}, {"special", 1, 6, 0.06, false, 0}, {"revive", 7, 8, 0.1, false, 0}};

// Hazards.
inline constexpr double FIRE_STEP = 0.08;  // a quick flicker: it is burning
inline constexpr SheetLook FIRE_SHEET{"Sprites/Enemies/Hazards/Fire.png", 4};
inline constexpr ClipFrames FIRE_CLIPS[] = {{"Standard", 0, 4, FIRE_STEP, true}};
inline constexpr double BEAM_STEP = 0.05;  // the bands run fast along the beam: it reads as live
struct LaserLook {
  SheetLook start, mid, end;
};
inline constexpr LaserLook LASER_LOOK{{"Sprites/Enemies/Hazards/LaserStart.png", 4},
                                      {"Sprites/Enemies/Hazards/LaserMid.png", 4},
                                      {"Sprites/Enemies/Hazards/LaserEnd.png", 4}};
inline constexpr LaserLook LARGE_LASER_LOOK{{"Sprites/Enemies/Hazards/LargeLaserStart.png", 4},
                                            {"Sprites/Enemies/Hazards/LargeLaserMid.png", 4},
                                            {"Sprites/Enemies/Hazards/LargeLaserEnd.png", 4}};
inline constexpr LaserLook ICE_LASER_LOOK{{"Sprites/Enemies/Hazards/IceLaserStart.png", 4},
                                          {"Sprites/Enemies/Hazards/IceLaserMid.png", 4},
                                          {"Sprites/Enemies/Hazards/IceLaserEnd.png", 4}};
// Enemy bombs: frames 0-3 the fuse, 4 its white blink, then the blast.
inline constexpr double ENEMY_FUSE_STEP = 0.1;
inline constexpr double BOMB_FUSE_TIME = 2.0;        // a dropped bomb leaves time to step out of its blast
inline constexpr double SUPER_BOMB_FUSE_TIME = 1.5;  // a thrown one mostly goes off by touch anyway
inline constexpr double ENEMY_FUSE_BLINK_LAST = 0.5; // the last half second blinks white: get away
inline constexpr int ENEMY_FUSE_FRAMES = 4, ENEMY_FUSE_BLINK_FRAME = 4;
inline constexpr double ENEMY_BLAST_STEP = 0.05;     // seven frames, a third of a second
inline constexpr double ENEMY_BLAST_DAMAGE_AT = 0.05; // the flash's first expansion hurts
inline constexpr SheetLook ENEMY_BOMB_SHEET{"Sprites/Enemies/Hazards/Bomb.png", 12};
inline constexpr SheetLook SUPER_BOMB_SHEET{"Sprites/Enemies/Hazards/SuperBomb.png", 12};
inline constexpr ClipFrames ENEMY_BOMB_BLAST_CLIP{"Explode", 5, 7, ENEMY_BLAST_STEP};

// Allies. The chicken and the imp share 24 x 24 frames; the meatball is 10 x 10.
inline constexpr double CHICKEN_IDLE_STEP = 0.25;  // a slow blink
inline constexpr double CHICKEN_WALK_STEP = 0.1;   // quick little steps
inline constexpr double SAUCER_STEP = 0.08;        // the rim lights chase round briskly
inline constexpr SheetLook CHICKEN_SHEET{"Sprites/Allies/ChickenAlly.png", 10, 1, {0, -6}};
inline constexpr ClipFrames CHICKEN_CLIPS[] = {
    {"Stand", 0, 2, CHICKEN_IDLE_STEP, true}, {"Walk", 2, 4, CHICKEN_WALK_STEP, true}, {"UFO", 6, 4, SAUCER_STEP, true}};
inline constexpr double MEATBALL_STEP = 0.09;  // it tumbles as it orbits
inline constexpr SheetLook MEATBALL_SHEET{"Sprites/Allies/FlyingMeatball.png", 4};
inline constexpr ClipFrames MEATBALL_CLIPS[] = {{"Standard", 0, 4, MEATBALL_STEP, true}};
inline constexpr double DEVIL_HOVER_STEP = 0.15;  // wing beats of a small hovering imp
inline constexpr double DEVIL_CAST_STEP = 0.1;    // half a second from raised hands to rest
inline constexpr int DEVIL_SHOOT_FRAME = 2;       // the shot leaves as the spark flares (frame 6 of the sheet)
// Drawn well above its place: it hovers at head height beside the player.
inline constexpr SheetLook DEVIL_SHEET{"Sprites/Allies/DevilsAdvocate.png", 9, 1, {0, -14}};
inline constexpr ClipFrames DEVIL_CLIPS[] = {{"Standard", 0, 4, DEVIL_HOVER_STEP, true}, {"Attack", 4, 5, DEVIL_CAST_STEP}};
// The bonus levels' bosses. The helicopter's rotor spins fast enough to blur; its gun turns about
// its mount, which sits under the nose, and flashes while a burst runs.
inline constexpr SheetLook WAR_HELICOPTER_SHEET{"Sprites/Bosses/WarHelicopter.png", 4};
inline constexpr ClipFrames WAR_HELICOPTER_CLIPS[] = {{"Standard", 0, 4, 0.05, true}};
inline constexpr SheetLook WAR_HELICOPTER_GUN_SHEET{"Sprites/Bosses/WarHelicopterGun.png", 3};
inline constexpr td::Vec2 WAR_HELICOPTER_GUN_AT{-20.0, 10.0};
// The piranha: mouth shut while it swims (0-3), open to rush (4-5); its three attacks hold the
// mouth open, alternating two frames, and let go at the moment of their row.
inline constexpr SheetLook GIANT_PIRANHA_SHEET{"Sprites/Bosses/GiantPiranha.png", 10};
inline constexpr ClipFrames GIANT_PIRANHA_CLIPS[] = {{"ClosedMouth", 0, 4, 0.12, true}, {"OpenMouth", 4, 2, 0.1, true}};
inline constexpr td::Vec2 GIANT_PIRANHA_MOUTH{-20.0, 3.0};  // Body/BulletSpawningPoint
struct HeldMouthClip {
  std::string_view clip;
  int first;         // it alternates this frame and the next
  double step;
  double length;
  double release_at;  // when the clip calls its operation
};
inline constexpr HeldMouthClip GIANT_PIRANHA_SPAWN_MINIONS{"SpawnMinions", 4, 0.1, 1.0, 0.4};
inline constexpr HeldMouthClip GIANT_PIRANHA_SUPER_BULLET{"SuperBulletAttack", 6, 0.08, 0.8, 0.5};
inline constexpr HeldMouthClip GIANT_PIRANHA_SCIENCE{"ScienceAttack", 8, 0.08, 0.8, 0.5};

// The Mecha Agent (64 x 64 frames, 6 columns): 0-3 standing, 4-7 the jump (crouch, launch, two
// rising frames), 8-11 the fall (dropping, impact, dust, settling). Its cannon is its own picture,
// drawn with its grip on the pivot so that it turns about the hand that holds it.
inline constexpr SheetLook AGENT_IN_SUIT_SHEET{"Sprites/Bosses/AgentInSuit.png", 6, 2};
inline constexpr SheetLook AGENT_IN_SUIT_GUN_SHEET{"Sprites/Bosses/AgentInSuitGun.png", 2, 1, {4, 0}};
inline constexpr ClipFrames AGENT_IN_SUIT_STANDARD{"Standard", 0, 4, IDLE_STEP, true};
// "Jump" outlasts the 2 s the jump state holds, so it never starts again in the air; it takes off
// after a short crouch and is off the screen's top before it picks its landing spot.
inline constexpr double AGENT_JUMP_LENGTH = 2.2;
inline constexpr double AGENT_TAKE_OFF_AT = 0.16;     // jump sound, collider off
inline constexpr double AGENT_OUT_OF_SIGHT_AT = 0.7;  // risen RISE px: gone from a 360 px screen
inline constexpr double AGENT_PICK_LANDING_AT = 1.0;  // in the air, unseen
inline constexpr double AGENT_RISE = 360.0;
inline constexpr TimedFrame AGENT_JUMP_FRAMES[] = {{0.0, 4}, {0.16, 5}, {0.26, 6}, {0.34, 7}, {0.42, 6}, {0.5, 7}};
// "Fall" drops from the sky onto the new spot, lands (land sound, collider on) and shakes off.
inline constexpr double AGENT_FALL_LENGTH = 0.72;
inline constexpr double AGENT_TOUCH_DOWN_AT = 0.3;
inline constexpr TimedFrame AGENT_FALL_FRAMES[] = {{0.0, 8}, {0.3, 9}, {0.42, 10}, {0.54, 11}, {0.66, 0}};
inline constexpr double AGENT_SHADOW_SMALLEST = 0.6;  // up high the shadow shrinks, but still shows where it will land
inline constexpr double AGENT_SHADOW_AIR_ALPHA = 0.6;  // and darkens: a spot to step away from
inline constexpr double AGENT_GUN_FLASH_TIME = 0.06;  // the cannon's flash frame after a shot

// The Head Scientist (56 x 64 frames, 5 columns): 0-3 standing, 4-9 the attack (arms up, the brain
// charging), 10-14 blinking out, 15-19 blinking in. The attack is long enough to read and dodge
// from; the blink is quick, so a teleport leaves little time to shoot it.
inline constexpr SheetLook HEAD_SCIENTIST_SHEET{"Sprites/Bosses/HeadScientist.png", 5, 4};
inline constexpr ClipFrames HEAD_SCIENTIST_CLIPS[] = {{"Standard", 0, 4, IDLE_STEP, true},
                                                      {"Attack", 4, 6, 0.12},
                                                      {"Disappear", 10, 5, 0.08},
                                                      {"Appear", 15, 5, 0.08}};

// The Revived Fossil (72 x 72 frames, 7 columns), drawn 14 px low so that its mouth sits 15 px below
// its origin, where the lasers and the fire spiral start: 0-3 floating, 4-5 the eyes flaring for a
// hand strike, 6-9 the jaw opening on a laser charge, 10-13 on fire. Each hand (24 x 24): 0 open,
// 1 drawn back, 2 a fist.
inline constexpr SheetLook REVIVED_FOSSIL_SHEET{"Sprites/Bosses/RevivedFossil.png", 7, 2, {0, 14}};
inline constexpr SheetLook FOSSIL_LEFT_HAND_SHEET{"Sprites/Bosses/RevivedFossilLeftHand.png", 3};
inline constexpr SheetLook FOSSIL_RIGHT_HAND_SHEET{"Sprites/Bosses/RevivedFossilRightHand.png", 3};
inline constexpr td::Vec2 FOSSIL_HAND_REST{28.0, 20.0};  // the right hand; the left one mirrors it
inline constexpr double FOSSIL_HAND_BOB = 3.0;
inline constexpr ClipFrames FOSSIL_STAND{"Stand", 0, 4, IDLE_STEP, true};
// "HandAttack" stays under the 0.6 s of a hand attack, so each entry plays it whole: the hands draw
// back, slam down together on the strike, and float back.
inline constexpr double FOSSIL_HAND_ATTACK_LENGTH = 0.55;
inline constexpr double FOSSIL_STRIKE_AT = 0.3;
inline constexpr TimedFrame FOSSIL_HAND_ATTACK_FRAMES[] = {{0.0, 4}, {0.3, 5}, {0.45, 0}};
inline constexpr TimedFrame FOSSIL_HAND_FRAMES[] = {{0.0, 1}, {0.26, 2}, {0.45, 0}};
inline constexpr td::Vec2 FOSSIL_HAND_DRAWN_BACK{34.0, 6.0};
inline constexpr td::Vec2 FOSSIL_HAND_STRUCK{20.0, 36.0};
// "LaserAttack" ends just before the 3.7 s of its state: charge, then the cross, held open.
inline constexpr double FOSSIL_LASER_LENGTH = 3.6;
inline constexpr double FOSSIL_LASER_AT = 0.3;
inline constexpr TimedFrame FOSSIL_LASER_FRAMES[] = {{0.0, 6}, {0.1, 7}, {0.2, 8}, {0.3, 9}};
// "FireAttack" plays once through the 5.5 s its state lasts, the fire flickering in the jaw.
inline constexpr double FOSSIL_FIRE_LENGTH = 5.4;
inline constexpr double FOSSIL_FIRE_AT = 0.3;
inline constexpr int FOSSIL_FIRE_OPEN_FRAME = 10, FOSSIL_FIRE_FIRST_FLAME = 11, FOSSIL_FIRE_FLAMES = 3;
inline constexpr double FOSSIL_FIRE_FLICKER_STEP = 0.1;

// The Fossil's Skull (48 x 48 frames, 6 columns): 0-3 resting, 4-9 the jaw dropping on the spiral
// and snapping shut, 10-17 a whole turn of the roll; its knock (24 x 24): four frames, then blank.
inline constexpr SheetLook FOSSILS_SKULL_SHEET{"Sprites/Bosses/FossilsSkull.png", 6, 3};
inline constexpr double SKULL_ATTACK_STEP = 0.12;
inline constexpr int SKULL_SPIRAL_FRAME = 3;  // the spiral leaves with the jaw wide open
inline constexpr ClipFrames FOSSILS_SKULL_CLIPS[] = {{"Stand", 0, 4, IDLE_STEP, true},
                                                     {"StopAndAttack", 4, 6, SKULL_ATTACK_STEP},
                                                     {"Rotate", 10, 8, 0.06, true}};
inline constexpr SheetLook SKULL_CONTACT_SHEET{"Sprites/Bosses/SkullContact.png", 5};
inline constexpr ClipFrames SKULL_CONTACT_CLIP{"Hit", 0, 4, 0.05, false, 4};

// Every boss's soft shadow (drawn half transparent); the intro pictures are in the bosses' entries.
inline constexpr SheetLook BOSS_SHADOW_SHEET{"Sprites/Bosses/BossShadow.png"};
inline constexpr double BOSS_SHADOW_ALPHA = 0.35;

}  // namespace clip_frames
}  // namespace game
