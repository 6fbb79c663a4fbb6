/*
 * Assembles the war helicopter boss from the shared boss pieces, adding a separate gun sprite and
 * a laser sound player.
 */
#include <memory>

#include "engine/audio_stream_player.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/war_helicopter.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {
constexpr const char* GIANT_LASER_SOUND = "Sounds/GiantLaser.wav";
}

std::unique_ptr<td::Node> make_war_helicopter() {
  namespace look = clip_frames;
  auto heli = std::make_unique<WarHelicopter>();
  // The gun hangs from the boss and not from the body sprite, so turning or moving one sprite
  // leaves the other alone.
  boss_scene_parts::add_boss_body(*heli, look::WAR_HELICOPTER_SHEET, look::WAR_HELICOPTER_CLIPS);
  // The gun is drawn over the fuselage, turning about its mount under the nose.
  scene_parts::add_sprite(*heli, "GunSprite", look::WAR_HELICOPTER_GUN_SHEET)->position = look::WAR_HELICOPTER_GUN_AT;
  heli->make_child<td::AudioStreamPlayer>("LaserSound", GIANT_LASER_SOUND);
  // The last argument shifts the body shape two pixels down from the boss's origin.
  boss_scene_parts::boss_children(*heli, boss_stats::WAR_HELICOPTER_BODY_RADIUS, {0.0, 2.0});
  return heli;
}

}  // namespace game
