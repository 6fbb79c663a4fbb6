/*
 * Sets up a player shot that slows to a drift, and ends it by touch or by lifetime. The starting
 * speed is settled in _ready(), after any launch values are in. Both endings start the "Explode"
 * clip, but only burst() also stops the movement.
 */
#include "game/shots/player_bubble.hpp"

#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

PlayerBubble::PlayerBubble(std::string name) : Shot(std::move(name)) {
  motion.flight = ShotMotion::Flight::Slowing;
  motion.rate = SLOW_DOWN_RATE;
  motion.floor = DRIFT_SPEED;
  motion.shed = ShotMotion::Shed::TowardZero;
  hit.side = ShotHit::Side::Player;
  hit.breaks_crates = false;
}

void PlayerBubble::_ready() {
  Shot::_ready();
  // Zero stands for a speed nobody set; one given by the launch is kept.
  if (bullet_speed == 0.0 && get_tree()) bullet_speed = get_tree()->rng.randf_range(MIN_START_SPEED, MAX_START_SPEED);
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerBubble_body_entered(n); });
}

void PlayerBubble::after_move(double dt) {
  time_to_pop -= dt;
  // Asking for the burst already playing lets it run on.
  if (time_to_pop < 0.0) play("Explode");
}

void PlayerBubble::_on_PlayerBubble_body_entered(td::Node* body) {
  if (!shot_rules::is_player(body) && !is_bursting()) burst();
  if (Enemy* e = shot_rules::as_enemy(body)) {
    // A bubble already popping from old age skipped the burst above and is still drifting; this
    // call stops it. The enemy is hurt in that case too.
    burst();
    const PlayerCharacter* p = run_player();
    e->take_damage_without_recovering_mana(damage, p ? p->global_position() : global_position());
  }
}

}  // namespace game
