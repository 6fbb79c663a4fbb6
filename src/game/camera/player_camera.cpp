#include "game/camera/player_camera.hpp"
#include "game/globals/player_settings.hpp"

#include <string>

#include "engine/animated_sprite.hpp"
#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/hud/boss_health_bar.hpp"
#include "game/camera/dialogue.hpp"
#include "game/camera/player_camera_tuning.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_tuning.hpp"
#include "game/data/level_ids.hpp"

namespace game {

namespace tune = camera_tuning;

namespace {

// Shake strengths, decay rates and freezes of the five starts.
constexpr double TOOK_DAMAGE_STRENGTH = 3.0;
constexpr double DEATH_STRENGTH = 5.0;
constexpr double TOOK_DAMAGE_DECAY = 3.0;
constexpr double TOOK_DAMAGE_FREEZE = 0.075;
constexpr double DEATH_FREEZE = 0.1;
constexpr double FIRE_STRENGTH = 2.5;
constexpr double FIRE_DECAY = 20.0;
constexpr double HEART_BEAT_STRENGTH = 1.5;
constexpr double HEART_BEAT_DECAY = 15.0;
constexpr double BOMB_STRENGTH = 2.5;
constexpr double BOMB_DECAY = 7.0;

constexpr double PAN_FACTOR = 3.0;
constexpr double RETURN_FACTOR = 10.0;
constexpr double RETURNED_WITHIN = 2.0;
constexpr double ZOOM_FACTOR = 3.0;
constexpr double TOOTHLIKE_ZOOM = 0.95;

// Plays a clip on a display element, whichever way it carries its clips: a clip player itself,
// an animated picture, or a clip player among its children.
void play_clip_on(td::Node* n, const std::string& clip) {
  if (!n) return;
  if (auto* ap = dynamic_cast<td::AnimationPlayer*>(n)) {
    if (ap->has_animation(clip)) ap->play(clip);
    return;
  }
  if (auto* as = dynamic_cast<td::AnimatedSprite*>(n)) {
    if (as->animations.count(clip)) as->play(clip);
    return;
  }
  for (const auto& c : n->get_children())
    if (auto* ap = dynamic_cast<td::AnimationPlayer*>(c.get()); ap && ap->has_animation(clip)) {
      ap->play(clip);
      return;
    }
}

}  // namespace

PlayerCamera::PlayerCamera() : td::Camera2D("PlayerCamera") {
  pause_mode = td::PauseMode::Process;
  z_index = tune::DISPLAY_Z;
  current = true;
}

PlayerCamera::~PlayerCamera() = default;

void PlayerCamera::bind_children() {
  if (!on_screen_area) on_screen_area = get_node_as<td::Area2D>("OnScreenArea");
  if (!return_focus_to_player_timer) return_focus_to_player_timer = get_node_as<td::Timer>("ReturnFocusToPlayerTimer");
  if (!hitstun_freeze_timer) hitstun_freeze_timer = get_node_as<td::Timer>("HitstunFreezeTimer");
  if (!boss_intro_animator) boss_intro_animator = get_node_as<td::AnimationPlayer>("BossIntroAnimator/AnimationPlayer");
  if (!boss_name_label) boss_name_label = get_node_as<td::Label>("BossIntroAnimator/BossNameParent/BossNameLabel");
  if (!boss_sprite) boss_sprite = get_node_as<td::Sprite>("BossIntroAnimator/BossSprite");
  if (!boss_1_health) boss_1_health = get_node_as<BossHealthBar>("BossHealthParent/Boss1Health");
  if (!boss_2_health) boss_2_health = get_node_as<BossHealthBar>("BossHealthParent/Boss2Health");
  if (!dialogue) dialogue = get_node_as<Dialogue>("Dialogue");
  if (!level_label) level_label = get_node_as<td::Node2D>("LevelLabel");

  if (td::Timer* t = return_focus_to_player_timer.get())
    t->timeout.connect(this, [this] { _on_ReturnFocusToPlayerTimer_timeout(); });
  if (td::Timer* t = hitstun_freeze_timer.get()) t->timeout.connect(this, [this] { _on_HitstunFreezeTimer_timeout(); });
  if (td::Area2D* a = on_screen_area.get()) {
    a->body_entered.connect(this, [this](td::Node* b) { _on_OnScreenArea_body_entered(b); });
    a->body_exited.connect(this, [this](td::Node* b) { _on_OnScreenArea_body_exited(b); });
  }
}

void PlayerCamera::_ready() {
  bind_children();
  find_player();
  play_clip_on(get_node("HasKeySprite"), "Standard");
  play_clip_on(get_node("AmountOfCoins"), "Standard");
  if (auto* mark = get_node_as<td::Node2D>("MasterModeLabel")) {
    const GlobalSettingsAndConstants* s = globals(*this).global_settings;
    mark->visible = s && s->is_on_master_mode;
  }
  if (const PlayerCharacter* p = player.get()) position = p->global_position();
}

PlayerCharacter* PlayerCamera::find_player() {
  if (PlayerCharacter* p = player.get()) return p;
  // Looked for again while missing, so a camera made before its player still finds it.
  if (get_tree()) player = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  return player.get();
}

void PlayerCamera::_process(double dt) {
  const PlayerCharacter* p = find_player();
  update_display(p);
  closest_enemy = get_closest_enemy_with_a_clear_path_to_it();
  follow(dt, p);
  const bool toothlike = p && p->timer_left_on_toothlike_special > 0.0;
  zoom.x = td::approach(zoom.x, toothlike ? TOOTHLIKE_ZOOM : 1.0, ZOOM_FACTOR * dt);
  zoom.y = td::approach(zoom.y, toothlike ? TOOTHLIKE_ZOOM : 1.0, ZOOM_FACTOR * dt);
  // What the camera carries is scaled by the zoom, which the view divides out again: the
  // display keeps its size on screen while the level zooms in behind it.
  scale = zoom;
  shake(dt);
  // The screen area follows the view; it is a window, not a shot, so it never sweeps the path
  // between two places (a level change moves the camera across the whole cave at once).
  if (td::Area2D* a = on_screen_area.get()) a->reset_physics_sweep();
}

void PlayerCamera::update_display(const PlayerCharacter* p) {
  if (!p) return;
  if (auto* key = get_node_as<td::Node2D>("HasKeySprite")) key->visible = p->has_key;
  if (auto* coins = get_node_as<td::Label>("AmountOfCoinsLabelZIndex/AmountOfCoinsLabel"))
    coins->text = "x " + std::to_string(p->amount_of_coins);
}

void PlayerCamera::follow(double dt, const PlayerCharacter* p) {
  td::Node2D* target = alternative_camera_target.get();
  if (target) {
    if (td::Timer* t = return_focus_to_player_timer.get(); t && t->is_stopped()) t->start(total_timer_length);
    position = td::approach(position, target->global_position(), PAN_FACTOR * dt);
  }
  if (is_returning_focus_to_player) {
    if (p) {
      position = td::approach(position, p->global_position(), RETURN_FACTOR * dt);
      if (position.distance_to(p->global_position()) < RETURNED_WITHIN) is_returning_focus_to_player = false;
    } else {
      is_returning_focus_to_player = false;  // nothing to return to
    }
  }
  // The player may turn the shakes down or off; they are drawn all the same, so the random
  // sequence, and with it the game, does not depend on the setting.
  const PlayerSettings* settings = player_settings(*this);
  const td::Vec2 offsets = (took_damage_shake_offset + fire_shake_offset + heart_beat_shake_offset + bomb_shake_offset) *
                           (settings ? settings->shake_scale() : 1.0);
  const MapGenerator* map = globals(*this).map_generator;
  const int level = map ? map->current_level : 0;
  if (level_ids::is_bonus_level(level)) {
    position = offsets;  // the bonus levels scroll past a camera fixed on the origin
  } else if (!target && !is_returning_focus_to_player && p) {
    position = p->global_position() + offsets;
  }
}

void PlayerCamera::shake(double dt) {
  struct Kind {
    double& strength;
    td::Vec2& offset;
    double decay;
  };
  Kind kinds[] = {{took_damage_shake_strength, took_damage_shake_offset, TOOK_DAMAGE_DECAY},
                  {fire_shake_strength, fire_shake_offset, FIRE_DECAY},
                  {heart_beat_shake_strength, heart_beat_shake_offset, HEART_BEAT_DECAY},
                  {bomb_shake_strength, bomb_shake_offset, BOMB_DECAY}};
  td::Rng& rng = get_tree()->rng;
  for (Kind& k : kinds) {
    const double s = k.strength;
    if (s <= 0.0) continue;
    const double x = rng.randf_range(-s, s);
    const double y = rng.randf_range(-s, s);
    k.offset = {x, y};
    k.strength = s - s * k.decay * dt;
  }
}

void PlayerCamera::freeze_for(double seconds) {
  if (PauseManager* pm = globals(*this).pause_manager) pm->hitstun_freeze_effect = true;
  if (td::Timer* t = hitstun_freeze_timer.get()) {
    t->start(seconds);
  } else {
    _on_HitstunFreezeTimer_timeout();  // without its timer the camera must not leave the game frozen
  }
}

void PlayerCamera::start_took_damage_screenshake() {
  took_damage_shake_strength = TOOK_DAMAGE_STRENGTH;
  freeze_for(TOOK_DAMAGE_FREEZE);
}

void PlayerCamera::start_death_screenshake() {
  took_damage_shake_strength = DEATH_STRENGTH;
  freeze_for(DEATH_FREEZE);
}

void PlayerCamera::start_fire_screenshake() { fire_shake_strength = FIRE_STRENGTH; }
void PlayerCamera::start_heartbeat_screenshake() { heart_beat_shake_strength = HEART_BEAT_STRENGTH; }
void PlayerCamera::start_bomb_screenshake() { bomb_shake_strength = BOMB_STRENGTH; }

void PlayerCamera::_on_ReturnFocusToPlayerTimer_timeout() {
  is_returning_focus_to_player = true;
  alternative_camera_target = nullptr;
}

void PlayerCamera::_on_HitstunFreezeTimer_timeout() {
  if (PauseManager* pm = globals(*this).pause_manager) pm->hitstun_freeze_effect = false;
}

void PlayerCamera::play_change_score() { play_clip_on(find_node("ScoreZIndex"), "ChangeScore"); }

}  // namespace game
