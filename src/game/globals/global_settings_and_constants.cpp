#include "game/globals/global_settings_and_constants.hpp"
#include "game/data/power_up_catalogue.hpp"

#include <algorithm>

#include "engine/scene_tree.hpp"
#include "engine/window_control.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
constexpr double THREE_EYES_TARGET = 0.3;
constexpr double THREE_EYES_FALL_RATE = 3.0;
constexpr double THREE_EYES_RECOVER_RATE = 0.5;
constexpr double EXTREME_FOCUS_FACTOR = 0.85;
}  // namespace

GlobalSettingsAndConstants::GlobalSettingsAndConstants() : td::Node("GlobalSettingsAndConstants") {
  // Stops during a pause: neither the bullet factor nor the fullscreen toggle moves then.
  pause_mode = td::PauseMode::Stop;
}

void GlobalSettingsAndConstants::_process(double dt) {
  update_enemy_bullet_speed_multiplier(dt);
  check_fullscreen_toggle();
}

void GlobalSettingsAndConstants::update_enemy_bullet_speed_multiplier(double dt) {
  MapGenerator* map_generator = globals(*this).map_generator;
  if (!map_generator) return;
  const PlayerCharacter* player = map_generator->player.get();
  // Without a living player both factors keep their last values, also across runs.
  if (!player || player->is_dead) return;

  // Unclamped on purpose: a long frame overshoots the target, as the formula gives.
  if (player->timer_left_on_3eyes_special > 0.0) {
    three_eyes_multiplier += (THREE_EYES_TARGET - three_eyes_multiplier) * THREE_EYES_FALL_RATE * dt;
  } else {
    three_eyes_multiplier += (1.0 - three_eyes_multiplier) * THREE_EYES_RECOVER_RATE * dt;
  }

  double factor = three_eyes_multiplier;
  const auto& ups = player->collected_power_ups;
  if (std::find(ups.begin(), ups.end(), power_up::EXTREME_FOCUS) != ups.end()) factor *= EXTREME_FOCUS_FACTOR;
  if (is_on_master_mode) factor *= hard_mode_speed_multiplier;
  enemy_bullet_speed_multiplier = factor;
}

void GlobalSettingsAndConstants::check_fullscreen_toggle() {
  td::SceneTree* tree = get_tree();
  if (!tree || !tree->window) return;
  td::WindowControl* window = tree->window;
  // Alt is read from the Enter key's own press as well: in a quick chord Alt is let go within the
  // same frame, and its held state is gone by the time this runs.
  const td::Input& in = tree->input;
  const bool alt = in.is_action_pressed("alt") || (in.action_press_modifiers("enter") & td::InputEvent::MOD_ALT);
  if (!alt || !in.is_action_just_pressed("enter")) return;
  if (window->is_fullscreen()) {
    window->set_fullscreen(false);
    window->set_mouse_captured(false);
  } else {
    window->set_fullscreen(true);
    window->set_mouse_captured(true);
  }
}

}  // namespace game
