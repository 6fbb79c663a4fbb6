#include "game/touch/special_button.hpp"

#include "engine/animation_player.hpp"
#include "engine/ring_progress.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/player_camera_tuning.hpp"
#include "game/player/player_character.hpp"
#include "game/data/special_meter.hpp"

namespace game {

namespace {
constexpr double SPECIAL_REACH = 32.0;
const td::Color RING_FULL = td::Color::hex("#f4f4f8");
const td::Color RING_FILLING = td::Color::hex("#14101e");
}  // namespace

SpecialButton::SpecialButton() : TouchButton("SpecialButton", SPECIAL_REACH) {
  unpressed_texture = camera_tuning::SPECIAL_BUTTON_PICTURE;
  pressed_texture = camera_tuning::SPECIAL_BUTTON_PRESSED_PICTURE;
}

void SpecialButton::_ready() {
  TouchButton::_ready();
  if (!special_ring) special_ring = get_node_as<td::RingProgress>("SpecialRing");
  if (!animation_player) animation_player = get_node_as<td::AnimationPlayer>("AnimationPlayer");
}

PlayerCharacter* SpecialButton::player() const {
  const PlayerCamera* cam = player_camera.get();
  return cam ? cam->player.get() : nullptr;
}

void SpecialButton::try_special_move() {
  PlayerCharacter* p = player();
  if (!p || p->is_dead) return;
  Globals g = globals(*this);
  // The button runs during pause to keep its ring up to date, but the move itself belongs to the
  // game: not under a menu, a dialogue, the death screen or the final fade. A hit's short freeze
  // does not swallow the press.
  if (const PauseManager* pm = g.pause_manager;
      pm && (pm->showing_menu_on_screen || pm->after_death_pause || pm->screen_fading_to_white_pause_effect ||
             pm->showing_dialogue))
    return;
  const bool test_mode = g.global_settings && g.global_settings->is_on_test_mode;
  if (p->current_special == special_meter::FULL || test_mode) p->special_move();
}

void SpecialButton::_process(double dt) {
  TouchButton::_process(dt);
  const PlayerCharacter* p = player();
  const double meter = p ? p->current_special : 0.0;
  const bool full = meter == special_meter::FULL;
  if (td::RingProgress* ring = special_ring.get()) {
    ring->ratio = meter / special_meter::FULL;
    ring->fill_color = full ? RING_FULL : RING_FILLING;
  }
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(full ? "Full" : "Default");
  if (get_tree() && get_tree()->input.is_action_just_pressed("special")) try_special_move();
}

void SpecialButton::on_held(const td::InputEvent& /*event*/) { try_special_move(); }

}  // namespace game
