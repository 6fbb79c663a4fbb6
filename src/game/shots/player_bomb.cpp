/*
 * Runs a bomb through two clips. "Standard" is the fuse, and either its end or a touch leads to
 * explode(), which starts "Explode"; the end of that clip frees the bomb. Meanwhile the blast
 * area's enter and exit signals keep a list of the bodies in reach, which
 * damage_bodies_inside_blast_radius() reads when a clip calls it. The player found in _ready()
 * supplies the attack damage and decides whether split shots are released.
 */
#include "game/shots/player_bomb.hpp"
#include "game/data/power_up_catalogue.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/camera_services.hpp"
#include "game/shots/shot_rules.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/bullet.hpp"
#include "game/data/level_ids.hpp"

namespace game {

namespace rules = shot_rules;

PlayerBomb::PlayerBomb(std::string name) : Shot(std::move(name)) {
  speed = 430.0;
  // It rolls to a stop; it stays when the level changes, its fuse being its clock.
  motion.flight = ShotMotion::Flight::Slowing;
  motion.rate = ROLL_STOP_RATE;
  ends_with_level = false;
}

void PlayerBomb::_ready() {
  // This has to come first: it stores the map generator and the player that current_level() and
  // run_player() read below.
  Shot::_ready();
  blast_radius = get_node_as<td::Area2D>("BlastRadius");
  bomb_fuse = get_node_as<td::AudioStreamPlayer>("BombFuse");
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerBomb_body_entered(n); });
  if (td::Area2D* blast = blast_radius.get()) {
    blast->body_entered.connect(this, [this](td::Node* n) { _on_BlastRadius_body_entered(n); });
    blast->body_exited.connect(this, [this](td::Node* n) { _on_BlastRadius_body_exited(n); });
  }
  if (current_level() >= level_ids::DESERT_LEVEL) {
    vertical_speed = 70.0;
    vertical_acceleration = -180.0;
  }
  // The camera's player is the object named "PlayerCharacter", which the map generator also holds.
  player = run_player();
}

void PlayerBomb::after_move(double dt) {
  // Subtracting moves the bomb up, as y grows downward. The step uses the speed from before this
  // frame's change: starting at 70 with -180, a frame of 0.1 s lifts it 7 pixels and leaves 52.
  // The rise ends after about 0.39 s, then the bomb falls.
  position.y -= vertical_speed * dt;
  vertical_speed += vertical_acceleration * dt;
  // On a bonus level it keeps one speed: the slowing of the move is undone.
  if (current_level() >= level_ids::DESERT_LEVEL) speed = BONUS_SPEED;
}

void PlayerBomb::explode() {
  play("Explode");
  const PlayerCharacter* p = player.get();
  if (p && p->has_split_shot) release_split_shots();
}

void PlayerBomb::release_split_shots() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return;
  const double offset = tree->rng.randf_range(0.0, td::TAU);
  // The shots become siblings of the bomb, so they outlive it, and its position can be handed over
  // unchanged because both share the parent's frame.
  release_shots_in_star(*parent, normal_bullet_scene, position, RELEASED_SHOTS, offset, Bullet::RELEASED_SPEED);
}

void PlayerBomb::_on_PlayerBomb_body_entered(td::Node* body) {
  const td::AnimationPlayer* ap = animation_player.get();
  // Only a bomb whose fuse clip is still playing can be set off by touch, so further contacts
  // during the blast do not start it again or release more shots.
  if (!ap || ap->current_animation() != "Standard" || rules::is_player(body)) return;
  speed = 0.0;
  if (CameraServices* cam = camera()) cam->start_took_damage_screenshake();
  explode();
}

void PlayerBomb::_on_BlastRadius_body_entered(td::Node* body) {
  if (!rules::is_player(body) && !rules::as_enemy(body)) return;
  // A body is listed once at most, so one walk over the list hurts it once.
  for (const td::Ref<td::Node>& r : bodies_in_blast_radius)
    if (r.get() == body) return;
  bodies_in_blast_radius.emplace_back(body);
}

void PlayerBomb::_on_BlastRadius_body_exited(td::Node* body) {
  // Entries whose node no longer exists are dropped along with the body that left.
  std::erase_if(bodies_in_blast_radius, [body](const td::Ref<td::Node>& r) { return !r.get() || r.get() == body; });
}

void PlayerBomb::damage_bodies_inside_blast_radius() {
  const PlayerCharacter* owner = player.get();
  // With an attack damage of 3 each enemy takes 21; with no player to read it from, 7.
  const int enemy_damage = DAMAGE_FACTOR * (owner ? owner->attack_damage : 1);
  AudioManager* am = globals(*this).audio_manager;
  // A copy: a hurt body may leave the blast (and the list) while the list is walked.
  const std::vector<td::Ref<td::Node>> inside = bodies_in_blast_radius;
  for (const td::Ref<td::Node>& r : inside) {
    td::Node* body = r.get();
    if (auto* p = dynamic_cast<PlayerCharacter*>(body)) {
      const auto& ups = p->collected_power_ups;
      // The power-up skips the hurt sound as well as the damage, and the walk goes on to the next
      // body.
      if (std::find(ups.begin(), ups.end(), power_up::SELF_LOVE) != ups.end()) continue;
      p->take_damage(1, false);
      if (am) am->play_player_self_hurt();
    } else if (Enemy* e = rules::as_enemy(body)) {
      e->take_damage(enemy_damage, global_position());
    }
  }
}

void PlayerBomb::play_bomb_fuse_sound() {
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->play();
}

void PlayerBomb::play_bomb_explosion_sound() {
  // A touch can set the bomb off before the fuse has burnt down, so its sound may still be
  // running.
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->stop();
  if (AudioManager* am = globals(*this).audio_manager) am->play_bomb_explosion();
}

void PlayerBomb::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Standard") {
    if (CameraServices* cam = camera()) cam->start_bomb_screenshake();
    // This switches to "Explode", so the next clip to finish takes the other branch and frees the
    // bomb.
    explode();
  } else {
    queue_free();
  }
}

}  // namespace game
