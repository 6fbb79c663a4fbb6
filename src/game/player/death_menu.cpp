/*
 * Watches the player each frame and, once health and lives are both gone, shows the way out and
 * settles the run. The settling happens on the one frame that starts the fade, while showing the
 * button and stopping the music repeat every frame. Return, by button or by key, then closes the
 * death and opens the coin tally, after which the per-frame work stops except for binding and
 * following the camera.
 */
#include "game/player/death_menu.hpp"

#include "engine/camera2d.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/run_summary.hpp"
#include "game/player/run_record.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/player/player_character.hpp"

namespace game {

DeathMenu::DeathMenu() : td::Node2D("DeathMenu") { pause_mode = td::PauseMode::Process; }

// Called at ready and again every frame. Only empty references are looked up, so a node that was
// not there at first is picked up later and one set from outside is kept.
void DeathMenu::bind() {
  if (!player) player = dynamic_cast<PlayerCharacter*>(get_parent());
  if (!fade_to_black_node) {
    if (td::Node* p = get_parent()) fade_to_black_node = p->get_node_as<ScreenFadingNode>("ScreenFadingNode");
  }
  if (!return_button) return_button = get_node_as<MenuButton>("Layer/Return");
  if (!title) title = get_node_as<td::Node2D>("Layer/Title");
}

void DeathMenu::_ready() {
  bind();
  if (MenuButton* b = return_button.get()) {
    b->visible = false;
    b->on_released = [this] { _on_Return_pressed(); };
  }
}

bool DeathMenu::is_showing_return() const {
  const MenuButton* b = return_button.get();
  return b && b->visible;
}

// Without a tree or a current camera the menu keeps its last position.
void DeathMenu::keep_on_camera() {
  if (const td::SceneTree* tree = get_tree())
    if (const td::Camera2D* cam = td::current_camera(*tree)) set_global_position(cam->get_camera_screen_center());
}

void DeathMenu::_process(double /*dt*/) {
  bind();
  keep_on_camera();
  PlayerCharacter* p = player.get();
  if (!p || has_returned_) return;
  Globals g = globals(*this);
  // Both must be spent: zero health with a life left is not the end of the run.
  if (p->current_health <= 0 && p->amount_of_lives <= 0) {
    if (MenuButton* b = return_button.get()) b->visible = true;
    if (td::Node2D* t = title.get()) t->visible = true;
    ScreenFadingNode* fade = fade_to_black_node.get();
    // The fade's visibility is the once-only mark. Starting the fade comes first, so later frames
    // find it visible and do not bank the coins or record the run again.
    if (fade && !fade->visible) {
      fade->start_fade_to_black();
      if (g.game_saver) g.game_saver->bank_coins_at_death(*p);
      record_run_end(*get_tree(), *p, RunEnd::Lost);
      // Must follow the recording above, since the summary is read from the history's last run.
      show_summary();
      const bool phone = g.global_settings && g.global_settings->is_mobile_version;
      if (phone && g.ad_service) g.ad_service->show_interstitial();
    }
    if (g.audio_manager) g.audio_manager->stop_music();
  }
  if (!is_showing_return()) return;
  td::Input& in = get_tree()->input;
  // There is a single button, so any direction selects it. The loop ends at the first match, and
  // two directions pressed in one frame play one sound.
  for (const char* a : {"ui_left", "ui_down", "ui_right", "ui_up"}) {
    if (!in.is_action_just_pressed(a)) continue;
    if (g.audio_manager) g.audio_manager->play_ui_sound_2();
    return_is_selected = true;
    if (MenuButton* b = return_button.get()) tint_button(*b, true);
    break;
  }
  // Works without selecting the button first.
  if (in.is_action_just_pressed("attack")) _on_Return_pressed();
}

void DeathMenu::show_summary() {
  const RunHistory* history = run_history(*this);
  if (!history || !history->last_run) return;
  const std::vector<std::string> lines = summary_lines(*history->last_run);
  for (size_t i = 0; i < lines.size(); ++i)
    if (auto* l = get_node_as<td::Label>("Layer/Title/Summary" + std::to_string(i + 1))) l->text = lines[i];
}

void DeathMenu::_on_Return_pressed() {
  td::SceneTree* tree = get_tree();
  // The key and the button both lead here, and the button's callback can come at any time, so the
  // checks are made again.
  if (has_returned_ || !tree || !is_showing_return()) return;
  has_returned_ = true;
  Globals g = globals(*this);
  if (g.audio_manager) g.audio_manager->play_ui_sound_1();
  // Lifts the death pause before the tally opens.
  if (g.pause_manager) g.pause_manager->after_death_pause = false;
  if (PlayerCharacter* p = player.get(); p && g.game_saver) g.game_saver->close_death(*p);
  open_coin_tally(*tree, RunEnd::Lost, coin_earner_scene);
}

}  // namespace game
