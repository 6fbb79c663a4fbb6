// The Fossil's Skull's template: its shadow, the skull with its three clips (the spiral leaves as
// the jaw opens wide in "StopAndAttack"), and "SkullContact", the knock shown and heard where the
// rolling skull strikes.
#include <memory>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/fossils_skull.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

std::unique_ptr<td::Node> make_fossils_skull() {
  namespace look = clip_frames;
  auto boss = std::make_unique<FossilsSkull>();
  td::Sprite* shadow = scene_parts::add_sprite(*boss, "Shadow", look::BOSS_SHADOW_SHEET);
  shadow->position = boss_stats::FOSSILS_SKULL_SHADOW_AT;
  shadow->modulate.a = look::BOSS_SHADOW_ALPHA;
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*boss, look::FOSSILS_SKULL_SHEET, look::FOSSILS_SKULL_CLIPS);
  td::Ref<FossilsSkull> self(boss.get());
  ap.clips["StopAndAttack"].call(look::SKULL_ATTACK_STEP * look::SKULL_SPIRAL_FRAME, [self] {
    if (FossilsSkull* s = self.get()) s->attack();
  });

  td::Sprite* contact = scene_parts::add_sprite(*boss, "SkullContact", look::SKULL_CONTACT_SHEET);
  contact->frame = look::SKULL_CONTACT_CLIP.then;  // blank until the first knock
  contact->z_index = 1;
  scene_parts::add_clip(*contact->make_child<td::AnimationPlayer>("AnimationPlayer"), look::SKULL_CONTACT_CLIP);
  contact->make_child<td::AudioStreamPlayer>("Knock", "Sounds/SkullContact.wav");
  boss_scene_parts::boss_children(*boss, boss_stats::FOSSILS_SKULL_BODY_RADIUS, boss_stats::FOSSILS_SKULL_BODY_OFFSET);
  return boss;
}

}  // namespace game
