/*
 * Steers one fish of a school: each update blends a push away from listed neighbours with a pull
 * toward the player, eases the heading toward the result and slides along it. The neighbour list
 * is kept by the detector signals connected in start-up and purged just before steering. The boss
 * is touched only in the death routine, where its count drops by one.
 */
#include "game/enemies/mini_piranha.hpp"

#include <algorithm>

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/bosses/giant_piranha.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

MiniPiranha::MiniPiranha() : Enemy(enemy_kinds::MINI_PIRANHA) {}

void MiniPiranha::start_up() {
  walk_speed = get_tree()->rng.randf_range(60.0, 85.0);
  current_direction = {-1.0, 0.0};
  if (const MapGenerator* mg = map_generator()) level_when_released_ = mg->current_level;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Default");
  if (td::Area2D* d = other_fish_detector.get()) {
    d->body_entered.connect(this, [this](td::Node* n) { _on_OtherFishDetector_body_entered(n); });
    d->body_exited.connect(this, [this](td::Node* n) { _on_OtherFishDetector_body_exited(n); });
  }
}

void MiniPiranha::check_if_close_by_fish_died() {
  std::erase_if(other_fish_close_by, [](const td::Ref<MiniPiranha>& f) { return !f.get(); });
}

void MiniPiranha::_on_OtherFishDetector_body_entered(td::Node* b) {
  auto* fish = dynamic_cast<MiniPiranha*>(b);
  if (!fish || fish == this) return;
  // The detector may report a fish already listed; a second entry would double its push.
  const td::Ref<MiniPiranha> ref(fish);
  if (std::find(other_fish_close_by.begin(), other_fish_close_by.end(), ref) == other_fish_close_by.end())
    other_fish_close_by.push_back(ref);
}

void MiniPiranha::_on_OtherFishDetector_body_exited(td::Node* b) {
  auto* fish = dynamic_cast<MiniPiranha*>(b);
  if (fish) std::erase(other_fish_close_by, td::Ref<MiniPiranha>(fish));
}

td::Vec2 MiniPiranha::desired_direction() const {
  const td::Vec2 here = global_position();
  td::Vec2 sum;
  for (const td::Ref<MiniPiranha>& r : other_fish_close_by) {
    const MiniPiranha* fish = r.get();
    if (!fish) continue;
    const td::Vec2 away = here - fish->global_position();
    // A neighbour at exactly 10 px still pushes with 3. With one 8 px to the left and the player
    // to the right, the sum is 3 + 5 to the right, which normalizing cuts to 1.
    sum += away.normalized() * (away.length() > CLOSE ? PUSH_FAR : PUSH_CLOSE);
  }
  if (const PlayerCharacter* p = player.get()) sum += (p->global_position() - here).normalized() * PULL_TO_PLAYER;
  return sum.normalized();
}

void MiniPiranha::_physics_process(double dt) {
  if (has_died) return;
  // A fish belongs to the level it was let go in.
  if (const MapGenerator* mg = map_generator(); mg && mg->current_level != level_when_released_) {
    // Leaving with the level skips the death routine: no particle, no sound, and the boss's count
    // stays as it is.
    queue_free();
    return;
  }
  check_if_close_by_fish_died();
  // Closes a share dt of the gap per update: at 1/60 s, a turn from x = -1 toward x = 1 first
  // reaches about -0.97. The heading shortens on the way through, so the fish slows as it turns
  // round.
  current_direction = current_direction + (desired_direction() - current_direction) * dt;
  move_and_slide(current_direction * walk_speed);
  // The picture faces left; it turns round when the fish swims right.
  if (td::Sprite* b = body.get()) {
    if (current_direction.x > 0.0) b->flip_h = true;
    else if (current_direction.x < 0.0) b->flip_h = false;
  }
  knockback_step(dt);
  death_check();
}

void MiniPiranha::run_death_routine() {
  if (GiantPiranha* boss = giant_piranha.get()) --boss->amount_of_spawned_mini_piranhas;
  instantiate_death_particle();
  if (AudioManager* am = audio_manager()) am->play_enemy_death();
  queue_free();
}

}  // namespace game
