#pragma once
// One entry per enemy kind: the class's name (also the object's name and the last part of its
// template's path), the template's path, the health it starts with, its sheet and its clips. The
// kind's class takes its name and health from here, its template (scenes/) its picture, the scene
// library registers the template under the entry's path, and the level's bands and test mode's
// key name the entry itself, so a misspelt kind fails to compile.
#include <array>
#include <span>
#include <string_view>

#include "game/data/clip_frames.hpp"
#include "game/data/enemy_stats.hpp"

namespace game {

struct EnemyKind {
  std::string_view name;   // "FrogEnemy"
  std::string_view scene;  // "Scenes/Enemies/FrogEnemy"
  int max_health;          // before the world and master-mode raise the level applies
  SheetLook sheet;         // the "Body" sprite's
  std::span<const ClipFrames> clips;  // the body's clips a template builds from rows
};

namespace enemy_kinds {

namespace look = clip_frames;
namespace st = enemy_stats;

inline constexpr EnemyKind SLIME{"Slime", "Scenes/Enemies/Slime", st::SLIME_MAX_HEALTH, look::SLIME_SHEET,
                                 look::SLIME_CLIPS};
inline constexpr EnemyKind SMALL_SLIME{"SmallSlime", "Scenes/Enemies/SmallSlime", st::SMALL_SLIME_MAX_HEALTH,
                                       look::SMALL_SLIME_SHEET, look::SMALL_SLIME_CLIPS};
inline constexpr EnemyKind SKELETON{"Skeleton", "Scenes/Enemies/Skeleton", st::SKELETON_MAX_HEALTH,
                                    look::SKELETON_SHEET, look::SKELETON_CLIPS};
inline constexpr EnemyKind AGENT{"Agent", "Scenes/Enemies/Agent", st::AGENT_MAX_HEALTH, look::AGENT_SHEET,
                                 look::AGENT_CLIPS};
inline constexpr EnemyKind BOMB_MANIAC{"BombManiac", "Scenes/Enemies/BombManiac", st::BOMB_MANIAC_MAX_HEALTH,
                                       look::BOMB_MANIAC_SHEET, look::BOMB_MANIAC_CLIPS};
inline constexpr EnemyKind WALKING_HEAD{"WalkingHead", "Scenes/Enemies/WalkingHead", st::WALKING_HEAD_MAX_HEALTH,
                                        look::WALKING_HEAD_SHEET, look::WALKING_HEAD_CLIPS};
inline constexpr EnemyKind FROG_ENEMY{"FrogEnemy", "Scenes/Enemies/FrogEnemy", st::FROG_MAX_HEALTH,
                                      look::FROG_SHEET, look::FROG_CLIPS};
inline constexpr EnemyKind MAD_SCIENTIST{"MadScientist", "Scenes/Enemies/MadScientist", st::MAD_SCIENTIST_MAX_HEALTH,
                                         look::MAD_SCIENTIST_SHEET, look::MAD_SCIENTIST_CLIPS};
inline constexpr EnemyKind FLAME_THROWER_AGENT{"FlameThrowerAgent", "Scenes/Enemies/FlameThrowerAgent",
                                               st::FLAME_THROWER_AGENT_MAX_HEALTH, look::FLAME_THROWER_AGENT_SHEET,
                                               look::FLAME_THROWER_AGENT_CLIPS};
inline constexpr EnemyKind PENGUIN_AGENT{"PenguinAgent", "Scenes/Enemies/PenguinAgent", st::PENGUIN_AGENT_MAX_HEALTH,
                                         look::PENGUIN_AGENT_SHEET, look::PENGUIN_AGENT_CLIPS};
inline constexpr EnemyKind SHOTGUN_AGENT{"ShotgunAgent", "Scenes/Enemies/ShotgunAgent", st::SHOTGUN_AGENT_MAX_HEALTH,
                                         look::SHOTGUN_AGENT_SHEET, look::SHOTGUN_AGENT_CLIPS};
// Its mouth clip is built from frames and calls in its template; the walk is a row.
inline constexpr EnemyKind BIG_FOOT{"BigFoot", "Scenes/Enemies/BigFoot", st::BIG_FOOT_MAX_HEALTH,
                                    look::BIG_FOOT_SHEET, {&look::BIG_FOOT_WALK_CLIP, 1}};
// The Giant Piranha's schools: never in a level's bands.
inline constexpr EnemyKind MINI_PIRANHA{"MiniPiranha", "Scenes/Enemies/MiniPiranha", st::MINI_PIRANHA_MAX_HEALTH,
                                        look::MINI_PIRANHA_SHEET, {&look::MINI_PIRANHA_CLIP, 1}};

// Every kind, in the order their templates are registered.
inline constexpr std::array<const EnemyKind*, 13> ALL{&SLIME,          &SMALL_SLIME,   &SKELETON,      &AGENT,
                                                      &BOMB_MANIAC,    &WALKING_HEAD,  &FROG_ENEMY,    &MAD_SCIENTIST,
                                                      &FLAME_THROWER_AGENT, &PENGUIN_AGENT, &SHOTGUN_AGENT,
                                                      &BIG_FOOT,       &MINI_PIRANHA};

}  // namespace enemy_kinds

}  // namespace game
