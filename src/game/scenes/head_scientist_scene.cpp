// The Head Scientist's template: its shadow, the figure with its four clips, the timer of the
// second spiral. Its attacks leave as "Attack" ends, which its clip-end handler sees.
#include <memory>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/head_scientist.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

std::unique_ptr<td::Node> make_head_scientist() {
  namespace look = clip_frames;
  auto boss = std::make_unique<HeadScientist>();
  td::Sprite* shadow = scene_parts::add_sprite(*boss, "Shadow", look::BOSS_SHADOW_SHEET);
  shadow->position = boss_stats::HEAD_SCIENTIST_SHADOW_AT;
  shadow->modulate.a = look::BOSS_SHADOW_ALPHA;
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*boss, look::HEAD_SCIENTIST_SHEET, look::HEAD_SCIENTIST_CLIPS);
  // The shadow goes and comes back with the figure.
  td::Ref<td::Sprite> shadow_ref(shadow);
  auto shade = [shadow_ref](double a) {
    if (td::Sprite* sh = shadow_ref.get()) sh->modulate.a = a;
  };
  const double alpha = look::BOSS_SHADOW_ALPHA;
  for (const char* clip : {"Standard", "Attack"}) ap.clips[clip].property(shade, {{0.0, alpha}}, false);
  td::AnimationClip& vanish = ap.clips["Disappear"];
  vanish.property(shade, {{0.0, alpha}, {vanish.length, 0.0}});
  td::AnimationClip& show = ap.clips["Appear"];
  show.property(shade, {{0.0, 0.0}, {show.length, alpha}});
  boss->make_child<td::Timer>("TimerToThrowSecondSpiral", boss_stats::SECOND_SPIRAL_DELAY, true);
  boss_scene_parts::boss_children(*boss, boss_stats::HEAD_SCIENTIST_BODY_RADIUS, boss_stats::HEAD_SCIENTIST_BODY_OFFSET);
  return boss;
}

}  // namespace game
