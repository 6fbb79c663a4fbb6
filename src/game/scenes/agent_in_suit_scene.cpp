// The Mecha Agent's template: its shadow, the suit with its cannon and muzzle, the two sound
// timers, and the jump carried by its clips: take-off, the landing search out of sight, touch-down.
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/agent_in_suit.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {
namespace look = clip_frames;


// The rise and the drop ease: slow off the ground, fast out of sight, and the reverse coming down.
std::vector<std::pair<double, double>> eased(double t0, double t1, double from, double to, bool ease_in) {
  constexpr int STEPS = 8;
  std::vector<std::pair<double, double>> keys;
  for (int i = 0; i <= STEPS; ++i) {
    const double u = static_cast<double>(i) / STEPS;
    const double k = ease_in ? u * u : 1.0 - (1.0 - u) * (1.0 - u);
    keys.emplace_back(t0 + (t1 - t0) * u, from + (to - from) * k);
  }
  return keys;
}
}  // namespace

std::unique_ptr<td::Node> make_agent_in_suit() {
  auto boss = std::make_unique<AgentInSuit>();
  td::Sprite* shadow = scene_parts::add_sprite(*boss, "Shadow", look::BOSS_SHADOW_SHEET);
  shadow->position = boss_stats::AGENT_IN_SUIT_SHADOW_AT;
  shadow->modulate.a = look::BOSS_SHADOW_ALPHA;

  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*boss, look::AGENT_IN_SUIT_SHEET,
                                                            std::span(&look::AGENT_IN_SUIT_STANDARD, 1));
  auto* body = boss->get_node_as<td::Sprite>("Body");
  td::Sprite* gun = scene_parts::add_sprite(*body, "GunSprite", look::AGENT_IN_SUIT_GUN_SHEET);
  gun->position = boss_stats::AGENT_GUN_RIGHT;
  gun->make_child<td::Node2D>("BulletSpawnPoint")->position = boss_stats::AGENT_MUZZLE_RIGHT;
  boss->make_child<td::Timer>("PlayBulletFallingOnFloorSound", boss_stats::SHELL_FALL_DELAY, true);
  boss->make_child<td::Timer>("PlayShotgunReload", boss_stats::SHOTGUN_RELOAD_DELAY, true);
  boss_scene_parts::boss_children(*boss, boss_stats::AGENT_IN_SUIT_BODY_RADIUS, boss_stats::AGENT_IN_SUIT_BODY_OFFSET);

  td::Ref<AgentInSuit> self(boss.get());
  td::Ref<td::Sprite> body_ref(body), shadow_ref(shadow);
  auto lift = [body_ref](double y) {
    if (td::Sprite* b = body_ref.get()) b->position.y = y;
  };
  auto shadow_size = [shadow_ref](double s) {
    if (td::Sprite* sh = shadow_ref.get()) sh->scale = {s, s};
  };
  // Smaller but darker up high: the spot it will come down on must read at a glance.
  auto shadow_dark = [shadow_ref](double a) {
    if (td::Sprite* sh = shadow_ref.get()) sh->modulate.a = a;
  };
  const double ground_alpha = look::BOSS_SHADOW_ALPHA, air_alpha = look::AGENT_SHADOW_AIR_ALPHA;

  td::AnimationClip& jump = ap.add_clip("Jump", look::AGENT_JUMP_LENGTH);
  jump.frames("", scene_parts::timed_keys(look::AGENT_JUMP_FRAMES));
  jump.property(lift, eased(look::AGENT_TAKE_OFF_AT, look::AGENT_OUT_OF_SIGHT_AT, 0.0, -look::AGENT_RISE, true));
  jump.property(shadow_size,
                eased(look::AGENT_TAKE_OFF_AT, look::AGENT_OUT_OF_SIGHT_AT, 1.0, look::AGENT_SHADOW_SMALLEST, false));
  jump.property(shadow_dark, {{look::AGENT_TAKE_OFF_AT, ground_alpha}, {look::AGENT_OUT_OF_SIGHT_AT, air_alpha}});
  jump.call(look::AGENT_TAKE_OFF_AT, [self] {
    if (AgentInSuit* a = self.get()) {
      a->play_jump_sound();
      a->deactivate_collider();
    }
  });
  jump.call(look::AGENT_PICK_LANDING_AT, [self] {
    if (AgentInSuit* a = self.get()) a->determine_position_to_land();
  });

  td::AnimationClip& fall = ap.add_clip("Fall", look::AGENT_FALL_LENGTH);
  fall.frames("", scene_parts::timed_keys(look::AGENT_FALL_FRAMES));
  fall.property(lift, eased(0.0, look::AGENT_TOUCH_DOWN_AT, -look::AGENT_RISE, 0.0, true));
  fall.property(shadow_size, eased(0.0, look::AGENT_TOUCH_DOWN_AT, look::AGENT_SHADOW_SMALLEST, 1.0, true));
  fall.property(shadow_dark, {{0.0, air_alpha}, {look::AGENT_TOUCH_DOWN_AT, ground_alpha}});
  fall.call(look::AGENT_TOUCH_DOWN_AT, [self] {
    if (AgentInSuit* a = self.get()) {
      a->play_land_sound();
      a->activate_collider();
    }
  });
  // Any other clip stands the suit on the ground with its full shadow.
  td::AnimationClip& standard = ap.clips["Standard"];
  standard.property(lift, {{0.0, 0.0}}, false);
  standard.property(shadow_size, {{0.0, 1.0}}, false);
  standard.property(shadow_dark, {{0.0, ground_alpha}}, false);
  return boss;
}

}  // namespace game
