/*
 * Gives bosses their common body parts and registers their templates with the scene library. A
 * boss's make function calls add_boss_body, hangs its call keys on the returned player's clips and
 * calls boss_children for the collision parts.
 */
#include "game/scenes/boss_scenes.hpp"

#include <string>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace boss_scene_parts {

void boss_children(Boss& boss, double radius, td::Vec2 shape_offset) {
  boss.shape = td::Shape2D::circle(radius, shape_offset);
  boss.collision_layer = layers::ENEMY;
  // ENEMY is left out, unlike in enemy_children, so other enemies do not block a boss's own
  // movement; they still meet the boss, which sits on that layer.
  boss.collision_mask = layers::WALL | layers::PLAYER | layers::CRATE | layers::MERCHANT;
  boss.red_sprite_timer = boss.make_child<td::Timer>("RedSpriteTimer", enemy_stats::RED_FLASH_TIME, true);
  auto* hitbox = boss.make_child<td::Area2D>("TouchHitbox");
  boss.touch_hitbox = hitbox;
  // Wider than the solid body, so a touch registers although the bodies keep each other apart:
  // radius 10 with margin 2 would give 12.
  hitbox->shape = td::Shape2D::circle(radius + enemy_stats::TOUCH_MARGIN, shape_offset);
  hitbox->collision_layer = 0;
  hitbox->collision_mask = layers::PLAYER | layers::ALLY;
  hitbox->monitorable = false;
}

td::AnimationPlayer& add_boss_body(Boss& boss, const SheetLook& sheet, std::span<const ClipFrames> clips) {
  td::Sprite* body = add_enemy_body(boss, sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  scene_parts::add_clips(*ap, clips);
  boss.animation_player = ap;
  return *ap;
}

}  // namespace boss_scene_parts

void register_boss_scenes(td::SceneLibrary& library) {
  library.add(boss_kinds::FAILED_EXPERIMENT.scene, make_failed_experiment);
  library.add(boss_kinds::DISEMBODIED_SOUL.scene, make_disembodied_soul);
  // The same constant fills the soul's clone_scene, so the path asked for and the one registered
  // agree.
  library.add(boss_scene_paths::DISEMBODIED_SOUL_CLONE, make_disembodied_soul_clone);
  library.add(boss_kinds::WAR_HELICOPTER.scene, make_war_helicopter);
  library.add(boss_kinds::GIANT_PIRANHA.scene, make_giant_piranha);
  library.add(boss_kinds::AGENT_IN_SUIT.scene, make_agent_in_suit);
  library.add(boss_kinds::HEAD_SCIENTIST.scene, make_head_scientist);
  library.add(boss_kinds::REVIVED_FOSSIL.scene, make_revived_fossil);
  library.add(boss_kinds::FOSSILS_SKULL.scene, make_fossils_skull);
}

}  // namespace game
