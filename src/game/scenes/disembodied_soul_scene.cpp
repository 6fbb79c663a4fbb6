// The Disembodied Soul's template and its clone's: bodies and clips, the soul's fade sound, and
// the shapes the player's shots meet (neither touches walls: both drift through them).
#include <memory>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/bosses/disembodied_soul.hpp"
#include "game/enemies/bosses/disembodied_soul_clone.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/hazard_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace look = clip_frames;

namespace {
// Ghosts float above the others in the room and over the walls they pass through.
constexpr int GHOST_Z = 2;
constexpr double FADE_VOLUME_DB = -4.0;
}  // namespace

// The soul stores only the paths of its clone and bubble templates, so neither has to be built
// here.
std::unique_ptr<td::Node> make_disembodied_soul() {
  auto soul = std::make_unique<DisembodiedSoul>();
  soul->clone_scene = std::string(boss_scene_paths::DISEMBODIED_SOUL_CLONE);
  soul->bubble_scene = std::string(enemy_scene_paths::BUBBLE);
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*soul, look::DISEMBODIED_SOUL_SHEET, look::DISEMBODIED_SOUL_CLIPS);
  // The call key holds this handle instead of a raw pointer and tests it when it fires, so a soul
  // that is gone is skipped.
  td::Ref<DisembodiedSoul> self(soul.get());
  // Time 0.0 puts the sound at the very start of the fade. The key comes after add_boss_body
  // because that call adds the clips.
  ap.clips["FadeOut"].call(0.0, [self] {
    if (DisembodiedSoul* s = self.get()) s->play_fade_sound();
  });
  soul->z_index = GHOST_Z;
  soul->make_child<td::AudioStreamPlayer>("FadeSound", "Sounds/SoulFade.wav")->volume_db = FADE_VOLUME_DB;
  boss_scene_parts::boss_children(*soul, boss_stats::DISEMBODIED_SOUL_BODY_RADIUS, {0, -20});
  // Has to follow boss_children, which sets a mask of walls, player, crates and merchant; placed
  // earlier, this zero would be overwritten.
  soul->collision_mask = 0;  // it is moved directly and pushes nothing
  return soul;
}

// Sets up by hand the parts enemy_children would give, but with an empty mask so that the clone
// drifts through everything. A change to the shared timer or touch area in enemy_children has to
// be repeated here.
std::unique_ptr<td::Node> make_disembodied_soul_clone() {
  auto clone = std::make_unique<DisembodiedSoulClone>();
  clone->bubble_scene = std::string(enemy_scene_paths::BUBBLE);
  clone->fire_scene = std::string(hazard_scene_paths::FIRE);
  clone->super_bullet = std::string(enemy_scene_paths::SUPER_BULLET);
  td::Sprite* body = add_enemy_body(*clone, look::DISEMBODIED_SOUL_CLONE_SHEET);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  scene_parts::add_clips(*ap, look::DISEMBODIED_SOUL_CLONE_CLIPS);
  clone->animation_player = ap;
  clone->z_index = GHOST_Z;
  const double r = boss_stats::DISEMBODIED_SOUL_CLONE_BODY_RADIUS;
  // One offset serves both the body and the touch circle, which keeps them concentric.
  const td::Vec2 at{0, -14};
  clone->shape = td::Shape2D::circle(r, at);
  clone->collision_layer = layers::ENEMY;
  clone->collision_mask = 0;
  clone->red_sprite_timer = clone->make_child<td::Timer>("RedSpriteTimer", enemy_stats::RED_FLASH_TIME, true);
  auto* hitbox = clone->make_child<td::Area2D>("TouchHitbox");
  clone->touch_hitbox = hitbox;
  hitbox->shape = td::Shape2D::circle(r + enemy_stats::TOUCH_MARGIN, at);
  hitbox->collision_layer = 0;
  // The touch area still looks for the player and allies, so the clone's empty body mask does not
  // stop it from detecting them.
  hitbox->collision_mask = layers::PLAYER | layers::ALLY;
  hitbox->monitorable = false;
  return clone;
}

}  // namespace game
