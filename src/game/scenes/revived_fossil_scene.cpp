// The Revived Fossil's template: its shadow far below (it floats), the skeleton with its two
// hands as children of the body, the laser roar, and the clips that move the hands and call the
// hand strike, the laser cross and the fire spiral.
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/revived_fossil.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {
namespace look = clip_frames;


// A hand's position track: `side` -1 for the left hand (mirrored across the body), +1 the right.
void hand_track(td::AnimationClip& clip, const td::Ref<td::Sprite>& hand, double side,
                std::vector<std::pair<double, td::Vec2>> keys) {
  std::vector<std::pair<double, double>> xs, ys;
  for (const auto& [t, p] : keys) {
    xs.emplace_back(t, side * p.x);
    ys.emplace_back(t, p.y);
  }
  clip.property([hand](double x) { if (td::Sprite* h = hand.get()) h->position.x = x; }, std::move(xs));
  clip.property([hand](double y) { if (td::Sprite* h = hand.get()) h->position.y = y; }, std::move(ys));
}
}  // namespace

std::unique_ptr<td::Node> make_revived_fossil() {
  auto boss = std::make_unique<RevivedFossil>();
  td::Sprite* shadow = scene_parts::add_sprite(*boss, "Shadow", look::BOSS_SHADOW_SHEET);
  shadow->position = boss_stats::REVIVED_FOSSIL_SHADOW_AT;
  shadow->modulate.a = look::BOSS_SHADOW_ALPHA;
  td::AnimationPlayer& ap = boss_scene_parts::add_boss_body(*boss, look::REVIVED_FOSSIL_SHEET, std::span(&look::FOSSIL_STAND, 1));
  auto* body = boss->get_node_as<td::Sprite>("Body");
  td::Sprite* left = scene_parts::add_sprite(*body, "LeftHand", look::FOSSIL_LEFT_HAND_SHEET);
  td::Sprite* right = scene_parts::add_sprite(*body, "RightHand", look::FOSSIL_RIGHT_HAND_SHEET);
  const td::Vec2 rest = look::FOSSIL_HAND_REST;
  left->position = {-rest.x, rest.y};
  right->position = rest;
  boss->make_child<td::AudioStreamPlayer>("LaserSound", "Sounds/FossilLaserRoar.wav");
  boss_scene_parts::boss_children(*boss, boss_stats::REVIVED_FOSSIL_BODY_RADIUS, boss_stats::REVIVED_FOSSIL_BODY_OFFSET);

  td::Ref<RevivedFossil> self(boss.get());
  td::Ref<td::Sprite> l(left), r(right);
  const td::Vec2 up = rest - td::Vec2{0.0, look::FOSSIL_HAND_BOB};
  const td::Vec2 down = rest + td::Vec2{0.0, look::FOSSIL_HAND_BOB};
  const double stand_length = look::FOSSIL_STAND.step * look::FOSSIL_STAND.count;

  // Floating: the hands bob out of step with each other, open.
  td::AnimationClip& stand = ap.clips["Stand"];
  hand_track(stand, l, -1.0, {{0.0, rest}, {stand_length * 0.25, up}, {stand_length * 0.75, down}, {stand_length, rest}});
  hand_track(stand, r, 1.0, {{0.0, rest}, {stand_length * 0.25, down}, {stand_length * 0.75, up}, {stand_length, rest}});
  stand.frames(l, {{0.0, 0}});
  stand.frames(r, {{0.0, 0}});

  // A strike: drawn back, slammed down together, floated back.
  td::AnimationClip& hands = ap.add_clip("HandAttack", look::FOSSIL_HAND_ATTACK_LENGTH);
  hands.frames("", scene_parts::timed_keys(look::FOSSIL_HAND_ATTACK_FRAMES));
  const std::vector<std::pair<double, td::Vec2>> strike{{0.0, rest},
                                                        {0.2, look::FOSSIL_HAND_DRAWN_BACK},
                                                        {look::FOSSIL_STRIKE_AT, look::FOSSIL_HAND_STRUCK},
                                                        {0.4, look::FOSSIL_HAND_STRUCK},
                                                        {look::FOSSIL_HAND_ATTACK_LENGTH, rest}};
  hand_track(hands, l, -1.0, strike);
  hand_track(hands, r, 1.0, strike);
  hands.frames(l, scene_parts::timed_keys(look::FOSSIL_HAND_FRAMES));
  hands.frames(r, scene_parts::timed_keys(look::FOSSIL_HAND_FRAMES));
  hands.call(look::FOSSIL_STRIKE_AT, [self] {
    if (RevivedFossil* f = self.get()) f->do_a_random_hand_attack();
  });

  // The laser cross and the fire: the jaw opens, the hands spread wide and hold.
  const std::vector<std::pair<double, td::Vec2>> spread{{0.0, rest}, {0.25, look::FOSSIL_HAND_DRAWN_BACK}};
  td::AnimationClip& laser = ap.add_clip("LaserAttack", look::FOSSIL_LASER_LENGTH);
  laser.frames("", scene_parts::timed_keys(look::FOSSIL_LASER_FRAMES));
  hand_track(laser, l, -1.0, spread);
  hand_track(laser, r, 1.0, spread);
  laser.frames(l, {{0.0, 0}});
  laser.frames(r, {{0.0, 0}});
  laser.call(look::FOSSIL_LASER_AT, [self] {
    if (RevivedFossil* f = self.get()) f->laser_attack();
  });

  td::AnimationClip& fire = ap.add_clip("FireAttack", look::FOSSIL_FIRE_LENGTH);
  std::vector<std::pair<double, int>> flicker{{0.0, look::FOSSIL_FIRE_OPEN_FRAME}};
  int i = 0;
  for (double t = look::FOSSIL_FIRE_AT; t < look::FOSSIL_FIRE_LENGTH; t += look::FOSSIL_FIRE_FLICKER_STEP, ++i)
    flicker.emplace_back(t, look::FOSSIL_FIRE_FIRST_FLAME + i % look::FOSSIL_FIRE_FLAMES);
  fire.frames("", std::move(flicker));
  hand_track(fire, l, -1.0, spread);
  hand_track(fire, r, 1.0, spread);
  fire.frames(l, {{0.0, 0}});
  fire.frames(r, {{0.0, 0}});
  fire.call(look::FOSSIL_FIRE_AT, [self] {
    if (RevivedFossil* f = self.get()) f->fire_spiral_attack();
  });
  return boss;
}

}  // namespace game
