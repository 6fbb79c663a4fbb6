// The eight special moves of PlayerCharacter; the roster says whose is which.
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/roster.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/camera_services.hpp"
#include "game/player/player_character.hpp"
#include "game/player/powerup_screen.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {

constexpr int SPECIAL_SHOT_COUNT = 16;
constexpr double HOMING_SPECIAL_START_AGE = -4.0;  // seven seconds of flight instead of three
// In radians, and more than a full turn of 6.28, so shots can leave in every direction; turns from
// 0 to 3.72 come up twice as often as the rest.
constexpr double HOMING_SPECIAL_TURN_RANGE = 10.0;
constexpr int BUBBLE_SPECIAL_DAMAGE = 3;
// 30 degrees to each side of the aim, a cone of 60.
constexpr double BUBBLE_SPECIAL_SPREAD = std::numbers::pi / 6.0;
constexpr double TOOTHLIKE_SPECIAL_TIME = 5.0;
constexpr double THREE_EYES_SPECIAL_TIME = 15.0;
constexpr int COINLIKE_SPECIAL_COINS = 4;

}  // namespace

// Does not check the meter; that is up to the caller, as use_special_without_camera does. An
// immovable player is refused before anything is spent. After that the meter is emptied whatever
// follows, even when the name is not in the roster or the move has nothing to add.
void PlayerCharacter::special_move() {
  if (is_immovable) return;
  if (td::AnimationPlayer* fx = special_effect_player.get()) fx->play("special");
  current_special = 0.0;

  const std::optional<size_t> who = roster_index(character_name);
  if (!who) return;
  AudioManager* am = globals(*this).audio_manager;
  switch (ROSTER[*who].special) {
    case SpecialMove::HomingShots:
      fire_homing_special();
      if (am) am->play_player_attack();
      break;
    case SpecialMove::RecoverHeart:
      // At full health no heart is added, though the meter is spent and the sound still plays.
      if (current_health < max_health) current_health += 1;
      if (am) am->play_recover_heart();
      break;
    case SpecialMove::FreePowerUp:
      // Without a PowerUpMenu child the cast gives null and only the sound remains.
      if (auto* menu = dynamic_cast<PowerUpScreen*>(get_node("PowerUpMenu"))) menu->show_powerup_screen();
      if (am) am->play_open_chest();
      break;
    case SpecialMove::SlowEnemyBullets:
      // Set, not added: using it again with 6 seconds left gives 15, not 21.
      timer_left_on_3eyes_special = THREE_EYES_SPECIAL_TIME;
      if (am) am->play_recover_heart();
      break;
    case SpecialMove::FourCoins:
      // The money printer counts here too: 4 coins become 8.
      earn_coins(COINLIKE_SPECIAL_COINS);
      if (am) am->play_coin_pickup();
      break;
    case SpecialMove::Berserk:
      // For these 5 seconds hurt ignores hits and fire waits 0.6 of the usual cooldown.
      timer_left_on_toothlike_special = TOOTHLIKE_SPECIAL_TIME;
      if (am) am->play_toothlike_special();
      break;
    case SpecialMove::ExtraLife:
      amount_of_lives += 1;
      if (am) am->play_recover_heart();
      break;
    case SpecialMove::Bubbles:
      fire_bubble_special();
      if (am) am->play_bubble_sound();
      break;
  }
}

// A null target is allowed: the shots are still launched, each with the attack_damage of this
// moment.
void PlayerCharacter::fire_homing_special() {
  td::SceneTree* tree = get_tree();
  CameraServices* cam = camera();
  // One look for all sixteen: asking again would count the same enemy coming into view again.
  Enemy* target = cam ? cam->get_closest_enemy_with_a_clear_path_to_it() : nullptr;
  for (int i = 0; i < SPECIAL_SHOT_COUNT && tree && get_parent(); ++i) {
    const double turn = tree->rng.randf_range(0.0, HOMING_SPECIAL_TURN_RANGE);
    const ShotLaunch homing{.position = position,
                            .direction = td::Vec2{0.0, -1.0}.rotated(turn),
                            .damage = attack_damage,
                            .source = this,
                            .target = target,
                            .age = HOMING_SPECIAL_START_AGE,
                            .from_special = true};
    // All sixteen use the same scene, so the first failure ends the loop instead of repeating it.
    if (!spawn_shot(get_parent(), homing_bullet_scene, homing)) break;
  }
}

// The aim is taken once and each bubble is turned from it at random. Damage is a fixed 3, so
// attack power-ups do not strengthen this move.
void PlayerCharacter::fire_bubble_special() {
  td::SceneTree* tree = get_tree();
  td::Vec2 toward = looking_target - global_position();
  toward = toward.length() > 0.0 ? toward.normalized() : td::Vec2{1.0, 0.0};
  for (int i = 0; i < SPECIAL_SHOT_COUNT && tree && get_parent(); ++i) {
    const double turn = tree->rng.randf_range(-BUBBLE_SPECIAL_SPREAD, BUBBLE_SPECIAL_SPREAD);
    const ShotLaunch bubble{.position = position, .direction = toward.rotated(turn), .damage = BUBBLE_SPECIAL_DAMAGE};
    if (!spawn_shot(get_parent(), player_bubble, bubble)) break;
  }
}

}  // namespace game
