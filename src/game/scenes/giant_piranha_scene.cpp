/*
 * Builds the Giant Piranha, whose three attacks are open-mouth clips generated in code. Each one
 * flips between two frames and calls its attack at a set time.
 */
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/giant_piranha.hpp"
#include "game/scenes/boss_scenes.hpp"

namespace game {

namespace {

// A clip that holds the mouth open, alternating two frames, and calls `release` at its moment.
template <class F>
void add_held_mouth_clip(td::AnimationPlayer& ap, const clip_frames::HeldMouthClip& row, F release) {
  std::vector<std::pair<double, int>> keys;
  // Keys stop short of the clip's end; the small tolerance keeps rounding from adding one there.
  // With step 0.2 and length 1.0, keys fall at 0 to 0.8 and show first, first+1, first, first+1,
  // first. The step must be above zero or the loop never ends.
  for (int i = 0; i * row.step < row.length - 1e-9; ++i) keys.emplace_back(i * row.step, row.first + i % 2);
  td::AnimationClip& c = ap.add_clip(std::string(row.clip), row.length, false);
  c.frames("", keys);
  c.call(row.release_at, std::move(release));
}

}  // namespace

std::unique_ptr<td::Node> make_giant_piranha() {
  namespace look = clip_frames;
  auto fish = std::make_unique<GiantPiranha>();
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*fish, look::GIANT_PIRANHA_SHEET, look::GIANT_PIRANHA_CLIPS);
  // Placed under "Body", which add_boss_body has just made, so the mouth point follows the sprite.
  fish->get_node("Body")->make_child<td::Node2D>("BulletSpawningPoint")->position = look::GIANT_PIRANHA_MOUTH;
  td::Ref<GiantPiranha> self(fish.get());
  add_held_mouth_clip(ap, look::GIANT_PIRANHA_SPAWN_MINIONS, [self] {
    if (GiantPiranha* p = self.get()) {
      p->spawn_small_piranha();
      p->spawn_piranha_sound();
    }
  });
  add_held_mouth_clip(ap, look::GIANT_PIRANHA_SUPER_BULLET, [self] {
    if (GiantPiranha* p = self.get()) p->shoot_super_bullet();
  });
  add_held_mouth_clip(ap, look::GIANT_PIRANHA_SCIENCE, [self] {
    if (GiantPiranha* p = self.get()) p->shoot_science_bullet();
  });
  boss_scene_parts::boss_children(*fish, boss_stats::GIANT_PIRANHA_BODY_RADIUS, {0.0, 0.0});
  return fish;
}

}  // namespace game
