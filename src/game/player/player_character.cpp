/*
 * Runs the player from frame to frame. _ready copies the chosen character's statistics, then lets
 * the saver load over them; _process settles health and lives, then aims, fires and picks the body
 * clip; _physics_process moves the body at the speed _process last worked out. Damage lowers
 * current_health in hurt, and the next _process turns an empty health into a lost life. The fire
 * cooldown, invulnerability and the body tint are set here and taken back by timer timeouts, so
 * those timers must be bound before use.
 */
#include "game/player/player_character.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "game/globals/player_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/roster.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/camera_services.hpp"
#include "game/globals/character_choice.hpp"
#include "game/player/player_tuning.hpp"
#include "game/shots/shot.hpp"
#include "game/data/level_ids.hpp"
#include "game/data/special_meter.hpp"
#include "game/enemies/hazards/test_mode_hazards.hpp"
#include "game/enemies/test_mode_enemies.hpp"

namespace game {

namespace tune = player_tuning;

PlayerCharacter::PlayerCharacter() : td::KinematicBody2D("PlayerCharacter") {
  shape = td::Shape2D::circle(tune::BODY_RADIUS, tune::BODY_OFFSET);
  collision_layer = layers::PLAYER;
  collision_mask = layers::WALL | layers::MERCHANT;
}

PlayerCharacter::~PlayerCharacter() = default;

// Fills just the handles that are still empty, so children bound by the template are kept. The
// connections have no such check: a second call would connect each handler twice, so _ready is the
// one caller.
void PlayerCharacter::bind_children() {
  if (!body) body = get_node_as<td::Sprite>("Body");
  if (!player_animation_player) player_animation_player = get_node_as<td::AnimationPlayer>("Body/PlayerAnimationPlayer");
  if (!ice_stone_player) ice_stone_player = get_node_as<td::AnimationPlayer>("IceStone/AnimationPlayer");
  if (!special_effect_player)
    special_effect_player = get_node_as<td::AnimationPlayer>("SpecialMoveVisualEffect/AnimationPlayer");
  if (!fire_cooldown_timer) fire_cooldown_timer = get_node_as<td::Timer>("FireCooldownTimer");
  if (!invulnerable_timer) invulnerable_timer = get_node_as<td::Timer>("InvulnerableTimer");
  if (!immovable_timer) immovable_timer = get_node_as<td::Timer>("ImmovableTimer");
  if (!color_sprite_timer) color_sprite_timer = get_node_as<td::Timer>("ColorSpriteTimer");

  if (td::Timer* t = fire_cooldown_timer.get()) t->timeout.connect(this, [this] { _on_FireCooldownTimer_timeout(); });
  if (td::Timer* t = invulnerable_timer.get()) t->timeout.connect(this, [this] { _on_InvulnerableTimer_timeout(); });
  if (td::Timer* t = immovable_timer.get()) t->timeout.connect(this, [this] { _on_ImmovableTimer_timeout(); });
  if (td::Timer* t = color_sprite_timer.get()) t->timeout.connect(this, [this] { _on_ColorSpriteTimer_timeout(); });
  if (td::AnimationPlayer* fx = special_effect_player.get())
    fx->animation_finished.connect(
        this, [this](const std::string& clip) { _on_SpecialMoveVisualEffect_animation_finished(clip); });
}

// The order counts: children are bound first because make_invulnerable_for and the clips at the
// end need them, and max_health is copied before current_health is filled from it.
void PlayerCharacter::_ready() {
  bind_children();
  Globals g = globals(*this);
  // Without a CharacterStats the defaults of the class stay, such as one heart and a cooldown of
  // 0.2.
  if (CharacterStats* cs = g.character_stats) {
    // A world opened before any character was chosen plays the first of the roster rather than
    // starting with no hearts and dying at once.
    if (cs->character_name.empty()) write_character_stats(*cs, ROSTER[0].char_name);
    character_name = cs->character_name;
    max_health = cs->base_max_health;
    max_walk_speed = cs->base_max_walk_speed;
    attack_damage = cs->base_attack_damage;
    fire_cooldown = cs->base_fire_cooldown;
    greed_level = cs->base_greed;
    special_recover_multiplier = cs->special_recover_multiplier;
  }
  camera();  // finds "PlayerCamera" and its stick
  current_health = max_health;
  make_invulnerable_for(1.0);
  if (GameSaver* saver = g.game_saver) {
    // The saver gets its player before the load is asked for, and the load comes after the
    // starting values so that these cannot overwrite what it restores.
    saver->player = this;
    if (saver->is_loading_existing_save) saver->load_player_stats();
  }
  if (td::AnimationPlayer* ice = ice_stone_player.get()) ice->play("NotFrozen");
  if (td::AnimationPlayer* fx = special_effect_player.get()) fx->play("standard");
}

CameraServices* PlayerCharacter::camera() const {
  // Found at creation; looked for again while missing, so a camera (or a stick) added after the
  // player works. The lookup only fills the handles, so it is allowed from const callers.
  auto* self = const_cast<PlayerCharacter*>(this);
  td::Node2D* cam = player_camera.get();
  if (!cam && get_tree()) {
    cam = dynamic_cast<td::Node2D*>(get_tree()->find_node("PlayerCamera"));
    self->player_camera = cam;
  }
  if (cam && !analog) self->analog = cam->get_node("AnalogBase");
  // The cast runs from the node to its service interface. A missing camera and a node of that name
  // without the interface both give null, so callers test the result.
  return dynamic_cast<CameraServices*>(cam);
}

// Gives a usable source even with no stick, which spares callers a null test. The stick is known
// only once camera() has found it, and the reference is meant for use at once, not for keeping.
const DirectionSource& PlayerCharacter::stick() const {
  if (const auto* s = dynamic_cast<const DirectionSource*>(analog.get())) return *s;
  return keyboard_direction_;
}

void PlayerCharacter::read_keyboard_direction() {
  if (!get_tree() || dynamic_cast<const DirectionSource*>(analog.get())) return;
  // Keys give whole steps, so a diagonal is brought back to full speed; a gamepad stick's partial
  // push stays partial.
  td::Vec2 v = get_tree()->input.get_vector("ui_left", "ui_right", "ui_up", "ui_down");
  // Right and down together, read as (1, 1) with length 1.41, become about (0.71, 0.71). A half
  // push of length 0.5 is left alone.
  if (v.length() > 1.0) v = v.normalized();
  keyboard_direction_.direction_input = v;
  // Releasing the keys zeroes direction_input but keeps this value, so aim_and_face still has a
  // direction while the player stands still.
  if (v.length() > 0.0) keyboard_direction_.last_non_zero_direction_input = keyboard_direction_.direction_input;
}

// The tint itself is the frozen state; there is no separate flag. The comparison is exact, so
// writing another colour to Body ends the freeze, and BODY_FROZEN must be stored unaltered.
bool PlayerCharacter::is_frozen() const {
  const td::Sprite* b = body.get();
  return b && b->modulate == tune::BODY_FROZEN;
}

void PlayerCharacter::play_body_clip(const std::string& name) {
  // A name outside the roster (a damaged save) keeps the last picture instead of asking for a
  // missing clip every frame.
  td::AnimationPlayer* ap = player_animation_player.get();
  if (ap && ap->has_animation(name)) ap->play(name);
}

// Steps depend on those before them: fields are clamped before health is judged, and the aim is
// set before a shot reads it. The clocks at the top run on while the player is dead, immovable or
// frozen; the steps after those returns, the two special timers included, wait.
void PlayerCharacter::_process(double dt) {
  const Globals g = globals(*this);
  read_keyboard_direction();
  time_since_game_started += dt;
  if (g.map_generator) g.map_generator->run_time_played += dt;
  time_since_level_loaded += dt;
  keep_fields_in_range();
  use_special_without_camera(g);
  if (!lose_a_life_at_no_health(g)) return;
  hide_body_while_reviving();
  if (is_dead || is_immovable) return;
  if (is_frozen()) {
    play_body_clip("Stand");
    return;
  }
  aim_and_face(g);
  fire_while_attack_held();
  // Worked out after firing, so a shot slows the walk in the same frame: 130 * 0.25 = 32.5 until
  // the cooldown ends.
  current_walk_speed = is_on_fire_cooldown ? max_walk_speed * attacking_speed_multiplier : max_walk_speed;
  play_movement_clip(g);
  beat_heart_on_the_last_heart(g, dt);
  // Counts until it has passed zero once and then rests slightly below it. Code that asks whether
  // the special is running therefore tests for more than 0.0.
  if (timer_left_on_toothlike_special >= 0.0) timer_left_on_toothlike_special -= dt;
  if (timer_left_on_3eyes_special >= 0.0) timer_left_on_3eyes_special -= dt;
  stay_on_the_bonus_screen(g);
  read_test_mode_level_keys(g);
}

// Cutting the meter to exactly FULL is what lets use_special_without_camera compare with ==. The
// health cap takes effect after max_health was lowered: 3 of 2 becomes 2 of 2. Health below zero
// is left for the life check that follows.
void PlayerCharacter::keep_fields_in_range() {
  current_special = std::clamp(current_special, 0.0, special_meter::FULL);
  if (current_health > max_health) current_health = max_health;
  if (attack_damage <= 0) attack_damage = 1;
}

void PlayerCharacter::use_special_without_camera(const Globals& g) {
  // The special button reads the "special" action while a camera carries it; a player without one
  // (a bare level, tools) reads it here so the move stays at hand.
  if (!camera() && !is_dead && get_tree() && get_tree()->input.is_action_just_pressed("special") &&
      (current_special == special_meter::FULL || (g.global_settings && g.global_settings->is_on_test_mode)))
    special_move();
}

// With two lives, running out of health leaves one life and 2 health, and the frame goes on. With
// one life the count reaches 0, the death clip starts once and false ends the frame. A player
// already dead gets true, so that no second life is taken; the caller's own is_dead test stops the
// frame.
bool PlayerCharacter::lose_a_life_at_no_health(const Globals& g) {
  if (current_health > 0 || is_dead) return true;
  amount_of_lives -= 1;
  if (amount_of_lives <= 0) {
    is_dead = true;
    play_body_clip("Death");
    // Clears a hurt or frozen tint, so the death clip shows in its own colours.
    if (td::Sprite* b = body.get()) b->modulate = tune::BODY_NORMAL;
    if (g.game_saver) g.game_saver->clear_run_data();
    return false;
  }
  current_health = 2;
  if (g.audio_manager) g.audio_manager->play_revive_sound();
  if (td::AnimationPlayer* fx = special_effect_player.get()) fx->play("revive");
  return true;
}

// Visibility is rewritten every frame from the assigned effect clip, so a value set elsewhere does
// not last. The body returns once the finished handler has put "standard" in place of "revive".
void PlayerCharacter::hide_body_while_reviving() {
  if (td::Sprite* b = body.get()) {
    const td::AnimationPlayer* fx = special_effect_player.get();
    b->visible = !(fx && fx->assigned_animation() == "revive");
  }
}

// Leaves a global point in looking_target, which the shooting methods turn into a direction. A
// bonus level aims right; otherwise a living enemy chosen by the camera wins over the last walking
// direction.
void PlayerCharacter::aim_and_face(const Globals& g) {
  const MapGenerator* map = g.map_generator;
  const td::Vec2 here = global_position();
  CameraServices* cam = camera();
  if (map && map->is_on_bonus_level) {
    looking_target = here + td::Vec2{5.0, 0.0};
  } else if (const Enemy* e = cam ? cam->closest_enemy.get() : nullptr; e && !e->has_died) {
    // The camera chose it earlier this frame or last frame; one that has died since is no target.
    looking_target = e->global_position();
  } else {
    // A far point stands in for a direction: from (50, 20) facing left, (-1, 0), the target is
    // (-9950, 20). If no direction was given yet the target is the player's own place, and firing
    // falls back to the right.
    looking_target = here + stick().last_non_zero_direction_input * 10000.0;
  }
  if (td::Sprite* b = body.get()) {
    // A target within 0.1 to either side changes nothing, so an enemy straight above or below does
    // not make the figure flip back and forth.
    if (looking_target.x > here.x + 0.1)
      b->flip_h = false;
    else if (looking_target.x < here.x - 0.1)
      b->flip_h = true;
  }
}

// The attack action, the camera's button and the auto-fire setting are equal sources. Whichever
// asks, the cooldown flag sets the rate.
void PlayerCharacter::fire_while_attack_held() {
  const CameraServices* cam = camera();
  const PlayerSettings* settings = player_settings(*this);
  const bool fire_held = (get_tree() && get_tree()->input.is_action_pressed("attack")) ||
                         (cam && cam->is_fire_button_pressed) || (settings && settings->auto_fire());
  if (fire_held && !is_on_fire_cooldown) fire();
}

void PlayerCharacter::play_movement_clip(const Globals& g) {
  const int level = g.map_generator ? g.map_generator->current_level : 0;
  if (level == level_ids::DESERT_LEVEL) {
    play_body_clip("Plane");
  } else if (level == level_ids::DEPTHS_LEVEL) {
    play_body_clip("Submarine");
  } else {
    // The clip is the character's name plus a suffix. The cooldown, not the button, picks the
    // attack pictures, so they last as long as the wait between shots.
    const bool still = stick().direction_input.length() == 0.0;
    std::string clip = character_name;
    if (is_on_fire_cooldown)
      clip += still ? "StandAttack" : "WalkAttack";
    else
      clip += still ? "Stand" : "Walk";
    play_body_clip(clip);
  }
}

// A character whose max_health is 1 is left out, as the warning would otherwise never stop.
void PlayerCharacter::beat_heart_on_the_last_heart(const Globals& g, double dt) {
  if (current_health != 1 || max_health == 1) return;
  heart_beat_timer -= dt;
  if (heart_beat_timer <= 0.0) {
    if (g.audio_manager) g.audio_manager->play_heart_beat();
    if (CameraServices* cam = camera()) cam->start_heartbeat_screenshake();
    // Set anew rather than added to, so one long frame gives a single beat and not several to
    // catch up.
    heart_beat_timer = 1.0;
  }
}

void PlayerCharacter::stay_on_the_bonus_screen(const Globals& g) {
  if (!g.map_generator || !g.map_generator->is_on_bonus_level) return;
  // Bounds the place relative to the parent, whose origin is taken as the middle of the screen: x
  // = 333 becomes 320.
  position.x = std::clamp(position.x, -tune::BONUS_HALF_WIDTH, tune::BONUS_HALF_WIDTH);
  position.y = std::clamp(position.y, -tune::BONUS_HALF_HEIGHT, tune::BONUS_HALF_HEIGHT);
}

void PlayerCharacter::read_test_mode_level_keys(const Globals& g) {
  if (!g.global_settings || !g.global_settings->is_on_test_mode || !g.map_generator || !get_tree()) return;
  if (get_tree()->input.is_action_just_pressed("load_depths")) g.map_generator->load_depths_level();
  if (get_tree()->input.is_action_just_pressed("load_desert")) g.map_generator->load_desert_level();
  // The counter is passed on before it grows: the first press hands over 0, the next 1.
  if (get_tree()->input.is_action_just_pressed("test_hazard")) place_test_mode_hazard(*this, test_hazards_placed++);
  if (get_tree()->input.is_action_just_pressed("test_enemy")) place_test_mode_enemy(*this, test_enemies_placed++);
}

// Uses the looking_target set earlier in the frame. A target on the player itself has no direction
// and would not normalize, hence the fallback to the right.
void PlayerCharacter::fire() {
  Globals g = globals(*this);
  const int level = g.map_generator ? g.map_generator->current_level : 0;
  if (has_multishot) {
    shoot_multishot();
  } else {
    td::Vec2 d = looking_target - global_position();
    shoot(d.length() > 0.0 ? d.normalized() : td::Vec2{1.0, 0.0});
  }
  // Called here and not in shoot, so a multishot releases one bubble, not one for each of its
  // shots.
  if (level == level_ids::DEPTHS_LEVEL) release_depths_bubble();

  is_on_fire_cooldown = true;
  // While the toothlike special runs, a cooldown of 0.2 becomes 0.12. fire_cooldown itself is
  // untouched, so nothing has to be restored afterwards.
  const double wait = timer_left_on_toothlike_special > 0.0 ? fire_cooldown * 0.6 : fire_cooldown;
  // A timer started with no time would fall back to its default wait: keep it a real, tiny wait.
  if (td::Timer* t = fire_cooldown_timer.get()) t->start(std::max(wait, 1e-6));
  if (CameraServices* cam = camera()) cam->start_fire_screenshake();
  if (g.audio_manager) {
    if (level == level_ids::DEPTHS_LEVEL)
      g.audio_manager->play_underwater_player_attack();
    else
      g.audio_manager->play_player_attack();
  }
}

void PlayerCharacter::release_depths_bubble() {
  td::Node* parent = get_parent();
  if (!parent || !get_tree()) return;
  std::unique_ptr<td::Node> bubble = get_tree()->scenes.instance(depths_bubble);
  // Looks into the new node without taking ownership. If it is missing or is no Node2D, the return
  // lets the unique_ptr clean up; otherwise the position must be set before the move hands it to
  // the parent.
  auto* b = dynamic_cast<td::Node2D*>(bubble.get());
  if (!b) return;
  b->position = position;
  parent->add_child_deferred(std::move(bubble));
}

// Explosive chyme takes precedence over split shot when both are owned. Needs a player inside the
// tree, whose random source turns each shot by up to 0.07 radians, about 4 degrees, either way.
// The local position serves because the shot joins the same parent.
void PlayerCharacter::shoot(td::Vec2 direction) {
  const std::string& scene =
      has_explosive_chyme ? player_bomb_scene : (has_split_shot ? split_shot_bullet_scene : bullet_scene);
  const double spread = get_tree()->rng.randf_range(-bullet_imprecision_range, bullet_imprecision_range);
  spawn_shot(get_parent(), scene, {.position = position, .direction = direction.rotated(spread)});
}

// With r = 0.07, plain shots leave at -0.105, 0 and 0.105 radians; split shots and bombs leave as
// a pair at -0.07 and 0.07. shoot then adds its own random turn to each.
void PlayerCharacter::shoot_multishot() {
  td::Vec2 d = looking_target - global_position();
  d = d.length() > 0.0 ? d.normalized() : td::Vec2{1.0, 0.0};
  const double r = bullet_imprecision_range;
  if (has_split_shot || has_explosive_chyme) {
    shoot(d.rotated(-r));
    shoot(d.rotated(r));
  } else {
    for (int i = 0; i < 3; ++i) shoot(d.rotated(1.5 * (-r + r * i)));
  }
}

// Master mode enlarges losses as well as gains: 5 gives 5 + 2 = 7, and -10 gives -10 - 5 = -15.
// The floor at 0 comes last, after both parts are counted.
void PlayerCharacter::add_to_score(int amount) {
  score += amount;
  if (CameraServices* cam = camera()) cam->play_change_score();
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_on_master_mode) score += amount / 2;  // whole-number division cuts toward zero
  if (score < 0) score = 0;
}

void PlayerCharacter::make_invulnerable_for(double time) {
  is_invulnerable = true;
  // No time left means "ends at once": the timer runs out on its next update.
  if (td::Timer* t = invulnerable_timer.get()) t->start(std::max(time, 1e-9));
}

// Owning the money printer repeats the whole gain, however many copies are in the list: 3 coins
// become 6. Each pass scores apart, so master mode rounds twice: 15 + 7 = 22 points per pass, 44
// in all.
void PlayerCharacter::earn_coins(int amount) {
  const bool printer = std::find(collected_power_ups.begin(), collected_power_ups.end(), power_up::MONEY_PRINTER) !=
                       collected_power_ups.end();
  for (int i = 0; i < (printer ? 2 : 1); ++i) {
    amount_of_coins += amount;
    add_to_score(amount * 5);
  }
  if (AudioManager* am = globals(*this).audio_manager) am->play_coin_pickup();
}

void PlayerCharacter::take_damage(int damage, bool freezing_attack) { hurt(damage, freezing_attack, true); }

void PlayerCharacter::take_damage_without_losing_points(int damage, bool freezing_attack) {
  hurt(damage, freezing_attack, false);
}

// Both public damage calls end here and differ only in the lost points. A hit that gets past the
// guards raises invulnerability at once, so another hit in the same frame does nothing. The frozen
// test matters after that: the ice lasts 2 seconds, the invulnerability 1.
void PlayerCharacter::hurt(int damage, bool freezing_attack, bool loses_points) {
  if (is_invulnerable || is_frozen() || timer_left_on_toothlike_special > 0.0) return;
  make_invulnerable_for(1.0);
  AudioManager* am = globals(*this).audio_manager;
  td::Sprite* b = body.get();
  if (freezing_attack) {
    // Unlike the hurt tint, this one does not pass through the settings, because is_frozen looks
    // for exactly this colour.
    if (b) b->modulate = tune::BODY_FROZEN;
    if (td::Timer* t = color_sprite_timer.get()) t->start(2.0);
    if (td::AnimationPlayer* ice = ice_stone_player.get()) ice->play("Frozen");
    if (am) am->play_freeze_damage();
  } else {
    const PlayerSettings* settings = player_settings(*this);
    if (b) b->modulate = settings ? settings->tint(tune::BODY_HURT) : tune::BODY_HURT;
    if (td::Timer* t = color_sprite_timer.get()) t->start(0.2);
    if (am) am->play_player_hurt();
  }
  if (loses_points) add_to_score(-10);
  // No life is taken here; lose_a_life_at_no_health does that in _process and also accepts values
  // below zero.
  current_health -= damage;
  if (CameraServices* cam = camera()) {
    if (current_health == 0)
      cam->start_death_screenshake();
    else
      cam->start_took_damage_screenshake();
  }
}

void PlayerCharacter::_physics_process(double /*dt*/) {
  if (is_dead) return;
  // Reads the keys again, so the movement does not depend on _process having run first.
  read_keyboard_direction();
  move_and_slide(stick().direction_input * current_walk_speed);
}

void PlayerCharacter::_on_FireCooldownTimer_timeout() { is_on_fire_cooldown = false; }
void PlayerCharacter::_on_InvulnerableTimer_timeout() { is_invulnerable = false; }
void PlayerCharacter::_on_ImmovableTimer_timeout() { is_immovable = false; }

// One timer serves both tints: after a hurt it only restores the colour, after a freeze it also
// breaks the ice. Restoring the colour is what ends is_frozen(). "Break" then replaces "Frozen" as
// the assigned clip, so a later hurt does not break the ice again.
void PlayerCharacter::_on_ColorSpriteTimer_timeout() {
  td::AnimationPlayer* ice = ice_stone_player.get();
  if (ice && ice->assigned_animation() == "Frozen") {
    ice->play("Break");
    if (AudioManager* am = globals(*this).audio_manager) am->play_break_ice_sound();
  }
  if (td::Sprite* b = body.get()) b->modulate = tune::BODY_NORMAL;
}

void PlayerCharacter::_on_SpecialMoveVisualEffect_animation_finished(const std::string& /*name*/) {
  if (td::AnimationPlayer* fx = special_effect_player.get()) fx->play("standard");
}

// Only raises the flag; this call itself pauses nothing.
void PlayerCharacter::pause_game_after_death() {
  if (PauseManager* pm = globals(*this).pause_manager) pm->after_death_pause = true;
}

}  // namespace game
