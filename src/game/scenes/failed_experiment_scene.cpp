// The Failed Experiment's template: its body and clips with their call keys, the point its shots
// leave from (its mouth) and the sound of its laser cross.
#include <memory>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/failed_experiment.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/hazard_scenes.hpp"

namespace game {

namespace look = clip_frames;

namespace {
constexpr double DASH_VOLUME_DB = -5.0;  // it comes with every dash: under the attacks' cues
}  // namespace

std::unique_ptr<td::Node> make_failed_experiment() {
  auto boss = std::make_unique<FailedExperiment>();
  boss->bullet_spiral_scene = std::string(enemy_scene_paths::ENEMY_BULLET_SPIRAL);
  boss->laser_scene = std::string(hazard_scene_paths::LASER);
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*boss, look::FAILED_EXPERIMENT_SHEET, look::FAILED_EXPERIMENT_CLIPS);
  td::Ref<FailedExperiment> self(boss.get());
  ap.clips["ChargedAttack"].call(look::FE_CHARGE_STEP * look::FE_CHARGE_CUE_FRAME, [self] {
    if (FailedExperiment* b = self.get()) b->play_charge_sound();
  });
  ap.clips["ChargedAttack"].call(look::FE_CHARGE_STEP * look::FE_LASER_FRAME, [self] {
    if (FailedExperiment* b = self.get()) b->spawn_lasers();
  });
  ap.clips["BulletSpiralAttack"].call(look::FE_SPIT_STEP * look::FE_SPIRAL_FRAME, [self] {
    if (FailedExperiment* b = self.get()) b->spawn_bullet_spiral();
  });
  ap.clips["SmallFollowingBulletAttack"].call(look::FE_SPIT_STEP * look::FE_SMALL_RING_FRAME, [self] {
    if (FailedExperiment* b = self.get()) b->spawn_small_following_spiral();
  });
  boss->make_child<td::Node2D>("BulletSpawnPoint")->position = {0, -4};  // the mouth
  boss->make_child<td::AudioStreamPlayer>("LaserSound", "Sounds/LaserCross.wav");
  // The push-off of each dash, heard as the crouch ends.
  auto* dash = boss->make_child<td::AudioStreamPlayer>("DashSound", "Sounds/ExperimentDash.wav");
  dash->volume_db = DASH_VOLUME_DB;
  td::Ref<td::AudioStreamPlayer> dash_ref(dash);
  for (const char* start : {"StartRight", "StartLeft"}) {
    ap.clips[start].call(look::FE_DASH_STEP * 2, [dash_ref] {
      if (td::AudioStreamPlayer* s = dash_ref.get()) s->play();
    });
  }
  boss_scene_parts::boss_children(*boss, boss_stats::FAILED_EXPERIMENT_BODY_RADIUS, {0, -10});
  return boss;
}

}  // namespace game
