// The camera's boss services: the intro, the boss music it starts and the two health bars.
#include <string>

#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/hud/boss_health_bar.hpp"
#include "game/camera/player_camera.hpp"

namespace game {

// Name and picture are filled in before the clip starts, so it never opens on those of an earlier
// boss. A missing child skips only its own step.
void PlayerCamera::play_boss_intro_animation(const std::string& boss_name, const std::string& boss_sprite_path) {
  if (td::Label* l = boss_name_label.get()) l->text = boss_name;
  if (td::Sprite* s = boss_sprite.get()) s->set_texture(boss_sprite_path);
  if (td::AnimationPlayer* ap = boss_intro_animator.get()) ap->play("ShowUp");
}

int PlayerCamera::get_boss_music_index(int c_level) {
  switch (c_level) {
    case 8: return 2;
    case 12: return 3;
    default: return 1;  // level 4 and any other level
  }
}

// An id other than 1 or 2 prints an error and leaves both bars as they were.
void PlayerCamera::set_boss_to_boss_health_bar(Enemy* boss, int bar_id) {
  if (bar_id != 1 && bar_id != 2) {
    if (td::SceneTree* t = get_tree())
      t->console.printerr("bar_id vale " + std::to_string(bar_id) + ", mas tem que valer ou 1 ou 2");
    return;
  }
  if (BossHealthBar* bar = (bar_id == 1 ? boss_1_health : boss_2_health).get()) bar->boss = boss;
}

// Raises the pause manager's menu flag. The clip that calls this runs on through the pause, so it
// can reach the matching unpause_game.
void PlayerCamera::pause_game() {
  if (PauseManager* pm = globals(*this).pause_manager) pm->showing_menu_on_screen = true;
}

// The flag is a plain bool, not a count: one call ends the hold however many times pause_game ran.
void PlayerCamera::unpause_game() {
  if (PauseManager* pm = globals(*this).pause_manager) pm->showing_menu_on_screen = false;
}

void PlayerCamera::play_enter_boss_intro_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_enter_boss_intro();
}

void PlayerCamera::play_exit_boss_intro_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_exit_boss_intro();
}

// The track follows the current level: level 8 gives index 2, level 12 gives 3. With no map
// generator the level counts as 0, which falls to the default index 1.
void PlayerCamera::play_boss_music() {
  Globals g = globals(*this);
  if (!g.audio_manager) return;
  const int level = g.map_generator ? g.map_generator->current_level : 0;
  g.audio_manager->play_boss_music(get_boss_music_index(level));
}

}  // namespace game
