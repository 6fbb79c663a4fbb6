#pragma once
// Templates of the enemy subsystem: the ordinary enemies of the three worlds, every enemy shot and the death
// puffs, each built with its named children, clips and collision settings.
#include "game/scenes/scene_parts.hpp"
#include <string_view>

#include "engine/math.hpp"

namespace td {
class SceneLibrary;
}

namespace game {

// The enemy kinds' templates are registered under their entries' paths (data/enemy_kinds.hpp).
namespace enemy_scene_paths {
inline constexpr std::string_view ENEMY_BULLET = "Scenes/Enemies/EnemyBullet";
inline constexpr std::string_view ICE_BULLET = "Scenes/Enemies/IceBullet";
inline constexpr std::string_view SUPER_BULLET = "Scenes/Enemies/SuperBullet";
inline constexpr std::string_view SCIENCE_BULLET = "Scenes/Enemies/ScienceBullet";
inline constexpr std::string_view BUBBLE = "Scenes/Enemies/Bubble";
inline constexpr std::string_view ICE_BUBBLE = "Scenes/Enemies/IceBubble";
inline constexpr std::string_view ENEMY_BULLET_SPIRAL = "Scenes/Enemies/EnemyBulletSpiral";
inline constexpr std::string_view DEATH_PARTICLE = "Scenes/DeathParticle";
inline constexpr std::string_view BOSS_DEATH_PARTICLE = "Scenes/BossDeathParticle";
}  // namespace enemy_scene_paths

class Enemy;

// Registers every enemy template, those of other_enemy_scenes.hpp included.
void register_enemy_scenes(td::SceneLibrary& library);

// What every enemy carries: its body shape and layers, the flash timer, the touch area; the enemy
// is handed the timer and the area ("RedSpriteTimer", "TouchHitbox").
void enemy_children(Enemy& e, double radius, td::Vec2 shape_offset);
// The enemy's "Body" sprite cut from `sheet`, handed to the enemy as its body.
td::Sprite* add_enemy_body(Enemy& e, const SheetLook& sheet);

struct GunPlacement;
// A gunman's "Body" sprite and its clip player, which starts on "Stand".
td::AnimationPlayer* add_gunman_body(Enemy& e, const SheetLook& sheet, std::span<const ClipFrames> clips);
// A gunman's "GunSprite" held where the placement says, with its "BulletSpawnPoint" for a right
// aim; the gunman is handed both (its gun_sprite and bullet_spawn_point).
struct GunmanGun {
  td::Sprite* gun_sprite;
  td::Node2D* bullet_spawn_point;
};
GunmanGun add_gunman_gun_parts(td::Node& e, const SheetLook& sheet, const GunPlacement& at);
template <class Gunman>
td::Sprite* add_gunman_gun(Gunman& e, const SheetLook& sheet, const GunPlacement& at) {
  const GunmanGun parts = add_gunman_gun_parts(e, sheet, at);
  e.gun_sprite = parts.gun_sprite;
  e.bullet_spawn_point = parts.bullet_spawn_point;
  return parts.gun_sprite;
}

}  // namespace game
