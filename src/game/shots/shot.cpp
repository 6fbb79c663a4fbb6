/*
 * Carries a shot through its whole life. spawn_shot() makes it from a template, launch() fills in
 * its flight values, and _ready() then finds the run's objects and starts the first clip. Each
 * frame _process() frees it after a level change or runs steer(), move() and after_move() in that
 * order, the outer two being hooks for the kinds. Hits lead to burst(), whose "Explode" clip frees
 * the shot when it ends, and a split goes back through spawn_shot() for the new shots.
 */
#include "game/shots/shot.hpp"

#include <memory>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/player/camera_services.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

Shot::Shot(std::string name, std::string first_clip)
    : td::Area2D(std::move(name)), first_clip_(std::move(first_clip)) {}

void Shot::launch(const ShotLaunch& l) {
  position = l.position;
  direction = l.direction;
  // Damage and speed are optional, and leaving them out keeps what the constructor set. The other
  // fields are overwritten on each launch.
  if (l.damage) damage = *l.damage;
  if (l.speed) speed = *l.speed;
  source = l.source;
  target = l.target;
  time_since_was_shot = l.age;
  was_spawned_from_player_special_move = l.from_special;
  // The hook runs last so that a kind can count on the common fields being filled in.
  take_launch(l);
}

void Shot::_ready() {
  Globals g = globals(*this);
  map_generator_ = g.map_generator;
  settings_ = g.global_settings;
  level_is_which_has_spawned = g.map_generator ? g.map_generator->current_level : 0;
  PlayerCharacter* p = g.map_generator ? g.map_generator->player.get() : nullptr;
  if (!p && get_tree()) p = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  player_ = p;

  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) {
    // Connected before the first clip starts, so that its end is heard.
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play(first_clip_);
  }
}

void Shot::_process(double dt) {
  // The check comes before any movement, so a shot left over from another level does not steer or
  // move again while it waits to be freed.
  if (ends_with_level && level_has_changed()) {
    queue_free();
    return;
  }
  steer(dt);
  move(dt);
  after_move(dt);
}

void Shot::move(double dt) {
  using Flight = ShotMotion::Flight;
  if (motion.flight == Flight::Still) return;
  // The step uses the speed from before this frame's change; speeding up or slowing down shows
  // from the next frame.
  position += direction * (motion.enemy_factor ? speed * dt * speed_multiplier() : speed * dt);
  if (motion.flight == Flight::Accelerating) {
    speed += motion.rate * dt;
  } else if (motion.flight == Flight::Slowing && speed > motion.floor) {
    // Both forms give the same result apart from rounding: 430 at rate 2 with a frame of 0.05 s
    // becomes 387 either way. The floor is tested before the step, so the last one may land
    // slightly below it.
    if (motion.shed == ShotMotion::Shed::KeepFraction)
      speed = speed * (1.0 - motion.rate * dt);
    else
      speed += (0.0 - speed) * (motion.rate * dt);
  }
}

void Shot::attract_toward(td::Vec2 point, double rate, double dt) {
  const td::Vec2 to = point - global_position();
  // On the exact point there is no direction to normalise; a zero pull merely shrinks the heading.
  const td::Vec2 toward = to.length() > 0.0 ? to.normalized() : td::Vec2{};
  // The heading closes a fraction of the gap and is not scaled back to unit length. Flying right
  // at (1, 0) with the point straight behind, rate 2 and a frame of 0.05 s give (0.8, 0), so the
  // shot slows before it turns round.
  direction += (toward - direction) * (rate * dt);
}

bool Shot::is_bursting() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->assigned_animation() == "Explode";
}

// May be called repeatedly: the clip request and the stop are applied again, but has_burst_ lets
// the split happen only once.
void Shot::burst() {
  // This kind of shot shows no explosion clip; it is replaced by its split shots at once. The flag
  // is needed because the node lives on until the queued deletion and could be hit again.
  if (hit.freed_on_split && hit.split_count > 0) {
    if (has_burst_) return;
    has_burst_ = true;
    split();
    queue_free();
    return;
  }
  play("Explode");
  speed = 0.0;
  if (has_burst_) return;
  has_burst_ = true;
  split();
}

void Shot::split() {
  if (hit.split_count <= 0) return;
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return;
  const double offset = hit.split_turns_at_random ? tree->rng.randf_range(0.0, td::TAU) : 0.0;
  // The new shots join the same parent, so this shot's local position is valid for them. Burst()
  // clears the speed but not the heading, which is still needed here to step back.
  release_shots_in_star(*parent, hit.split_scene, position - direction * hit.split_behind, hit.split_count, offset,
                        hit.split_speed);
}

void Shot::hit_body(td::Node* body) {
  const bool player_side = hit.side == ShotHit::Side::Player;
  const bool passes = player_side ? shot_rules::is_player(body) : shot_rules::is_enemy(body);
  // A bursting shot does not burst again, yet the crate and damage rules below still apply to what
  // it touches.
  if (!passes && !is_bursting()) burst();
  if (hit.breaks_crates) shot_rules::break_crate_if_offered(body);
  if (player_side) {
    // The player may be null here; the damage rule is given the pointer as it is.
    if (Enemy* e = shot_rules::as_enemy(body)) shot_rules::damage_by_gated_rule(*e, run_player());
  } else {
    shot_rules::hurt_if_player(body, hit.freezes);
  }
}

void Shot::hit_area(td::Node* area) {
  if (hit.burst_by_meatball && shot_rules::is_flying_meatball(area) && !is_bursting()) burst();
}

void Shot::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

void Shot::play(std::string_view clip) {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip);
}

bool Shot::level_has_changed() const {
  const MapGenerator* mg = map_generator_.get();
  return mg && mg->current_level != level_is_which_has_spawned;
}

int Shot::current_level() const {
  const MapGenerator* mg = map_generator_.get();
  // Without a generator the shot's own recorded level is the best answer left.
  return mg ? mg->current_level : level_is_which_has_spawned;
}

PlayerCharacter* Shot::run_player() const { return player_.get(); }
MapGenerator* Shot::map_generator() const { return map_generator_.get(); }

double Shot::speed_multiplier() const {
  const GlobalSettingsAndConstants* gs = settings_.get();
  return gs ? gs->enemy_bullet_speed_multiplier : 1.0;
}

td::Node* Shot::camera_node() const {
  // Looked up on first use and kept; while no camera is found, each call searches again.
  if (!camera_.get() && get_tree()) camera_ = td::Ref<td::Node>(get_tree()->find_node("PlayerCamera"));
  return camera_.get();
}

CameraServices* Shot::camera() const { return dynamic_cast<CameraServices*>(camera_node()); }

void release_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset,
                           std::optional<double> speed) {
  for (int i = 0; i < count; ++i) {
    // Spreads the shots evenly over a full turn, starting from straight up. Four shots with offset
    // 0 turn by 0, 90, 180 and 270 degrees: up, right, down, left. A count of zero skips the loop,
    // so nothing is divided by it.
    const double turn = td::TAU * static_cast<double>(i) / static_cast<double>(count) + offset;
    const ShotLaunch star{.position = at, .direction = td::Vec2{0.0, -1.0}.rotated(turn), .speed = speed};
    if (!spawn_shot(&parent, scene, star)) return;  // the library has already reported the missing template
  }
}

Shot* spawn_shot(td::Node* parent, std::string_view scene, const ShotLaunch& launch, AddShot when) {
  td::SceneTree* tree = parent ? parent->get_tree() : nullptr;
  if (!tree) return nullptr;
  std::unique_ptr<Shot> shot = tree->scenes.instance_as<Shot>(scene);
  if (!shot) return nullptr;
  // Launching has to come before adding, because _ready() may depend on the values: a player
  // bubble draws a random speed if it still finds zero.
  shot->launch(launch);
  // Taken before the move hands ownership to the parent. The caller gets a plain pointer that it
  // must not delete, and after a deferred add the shot may not have entered the tree yet.
  Shot* raw = shot.get();
  if (when == AddShot::Now)
    parent->add_child(std::move(shot));
  else
    parent->add_child_deferred(std::move(shot));
  return raw;
}

}  // namespace game
