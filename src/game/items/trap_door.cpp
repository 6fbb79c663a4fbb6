/*
 * Runs the exit door as a small state machine driven by body events, clip endings and the frame
 * step. Stepping on with the key starts the opening clip, and the end of that clip marks the door
 * open. From then on each frame fills or empties the bar, and a full bar either builds the next
 * level or starts the victory. The victory has two halves: start_victory begins the fade and its
 * timer, and the timer's timeout records the run and opens the coin tally.
 */
#include "game/items/trap_door.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/items/run_flow.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/player/camera_services.hpp"
#include "game/camera/player_camera.hpp"
#include "game/player/player_character.hpp"
#include "game/data/level_ids.hpp"
#include "game/player/run_record.hpp"

namespace game {

namespace {

// A boss intro or any other pan of the camera away from the player.
bool camera_is_cut_away(const CameraServices& services) {
  const auto* cam = dynamic_cast<const PlayerCamera*>(&services);
  return cam && cam->alternative_camera_target.get() != nullptr;
}

}  // namespace

// The door keeps processing while the tree is paused, so is_interrupted has to test the pause
// itself; otherwise the bar would fill during one.
TrapDoor::TrapDoor() : td::Area2D("TrapDoor") { pause_mode = td::PauseMode::Process; }

void TrapDoor::bind_children() {
  if (!animation_player) animation_player = get_node_as<td::AnimationPlayer>("AnimationPlayer");
  if (!text_sprite) text_sprite = get_node_as<td::Sprite>("TextSprite");
  if (!background_bar) background_bar = get_node_as<td::Node2D>("BackgroundBar");
  if (!fill) fill = get_node_as<td::Node2D>("BackgroundBar/Fill");
  if (!end_game_timer) end_game_timer = get_node_as<td::Timer>("EndGameTimer");
}

void TrapDoor::_ready() {
  bind_children();
  if (get_tree()) player = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  body_entered.connect(this, [this](td::Node* b) { _on_TrapDoor_body_entered(b); });
  body_exited.connect(this, [this](td::Node* b) { _on_TrapDoor_body_exited(b); });
  if (td::AnimationPlayer* ap = animation_player.get())
    ap->animation_finished.connect(this, [this](const std::string& n) { _on_AnimationPlayer_animation_finished(n); });
  if (td::Timer* t = end_game_timer.get()) {
    // The timeout closes the run and opens the tally, so it must fire once per start.
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_EndGameTimer_timeout(); });
  }
}

void TrapDoor::open() {
  // This only starts the clip. is_open stays false until the clip's end is reported, so the bar
  // cannot fill while the door is still moving.
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Opening");
  if (AudioManager* am = globals(*this).audio_manager) am->play_door_lock();
}

void TrapDoor::close() {
  // Puts back everything an earlier opening changed, so a door reused for the next level starts
  // locked with an empty bar. StoryLevelPopulation calls this both after placing enemies and at
  // teardown.
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Locked");
  is_open = false;
  ratio = 0.0;
}

void TrapDoor::play_chain_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_chain();
}

void TrapDoor::_on_AnimationPlayer_animation_finished(const std::string& name) {
  // The other clips' endings must not mark the door open.
  if (name != "Opening") return;
  is_open = true;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Opened");
}

void TrapDoor::_on_TrapDoor_body_entered(td::Node* body) {
  auto* p = dynamic_cast<PlayerCharacter*>(body);
  if (!p) return;
  player_is_on_trapdoor = true;
  const td::AnimationPlayer* ap = animation_player.get();
  // During the opening clip is_open is still false, so without this test stepping off and on again
  // could spend a second key.
  const bool opening = ap && ap->current_animation() == "Opening";
  if (!is_open && !opening && p->has_key) {
    open();
    p->has_key = false;
  }
}

void TrapDoor::_on_TrapDoor_body_exited(td::Node* body) {
  // Only the player's own leaving counts: an enemy or ally crossing the door while the player
  // stands still on it must not stop the bar.
  if (dynamic_cast<PlayerCharacter*>(body)) player_is_on_trapdoor = false;
}

// Any reason found here empties the bar in _process instead of holding it, so the player has to
// stand the full time again afterwards.
bool TrapDoor::is_interrupted() const {
  const PlayerCharacter* p = player.get();
  // A player dying on the door must not leave the level during the death clip.
  if (!p || p->is_dead || p->is_making_deal) return true;
  if (const CameraServices* cam = p->camera(); cam && camera_is_cut_away(*cam)) return true;
  return get_tree() && get_tree()->paused;
}

void TrapDoor::_process(double dt) {
  if (!player.get() && get_tree()) player = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  const PlayerCharacter* p = player.get();
  const bool dealing = p && p->is_making_deal;
  if (td::Sprite* t = text_sprite.get()) t->visible = !is_open;
  if (td::Node2D* bar = background_bar.get()) bar->visible = player_is_on_trapdoor && is_open && !dealing;

  // A frame of 1/60 s adds 0.0125, so a full bar takes about 80 undisturbed frames.
  if (player_is_on_trapdoor && is_open && !is_interrupted()) ratio += FILL_RATE * dt;
  else ratio = 0.0;
  ratio = std::clamp(ratio, 0.0, 1.0);

  if (td::Node2D* f = fill.get()) {
    // Moves the centre as the bar scales so its left edge stays put: at ratio 0.5 the centre is at
    // -7.5 and the half width is 7.5, which leaves the edge at -15.
    f->position.x = ratio * FILL_HALF_WIDTH - FILL_HALF_WIDTH;
    f->scale = {ratio, 1.0};
  }

  if (ratio < 1.0) return;
  if (PlayerCharacter* pc = player.get()) pc->add_to_score(LEAVE_SCORE);
  MapGenerator* mg = globals(*this).map_generator;
  if (mg && mg->current_level >= level_ids::LAST_STORY_LEVEL) {
    // The bar may still be full on later frames of the fade; the flag keeps the timer, sound and
    // victory record from starting again.
    if (!has_started_timer) start_victory();
  } else {
    leave_level();
  }
}

void TrapDoor::leave_level() {
  Globals g = globals(*this);
  MapGenerator* mg = g.map_generator;
  if (!mg) return;
  mg->destroy_map();
  // The number rises after the old map is gone and before the save and the generation, so both of
  // those work with the new level.
  mg->current_level += 1;
  if (PlayerCharacter* p = player.get()) {
    p->make_invulnerable_for(LEVEL_CHANGE_GRACE);
    p->time_since_level_loaded = 0.0;
  }
  if (g.game_saver) g.game_saver->save_game();
  mg->generate_map();
  show_level_sign(*this);
}

void TrapDoor::start_victory() {
  Globals g = globals(*this);
  // Stays set for the whole fade; _on_EndGameTimer_timeout clears it.
  if (g.pause_manager) g.pause_manager->screen_fading_to_white_pause_effect = true;
  has_started_timer = true;
  PlayerCharacter* p = player.get();
  if (p) fade_player_screen_to_victory(*p);
  if (td::Timer* t = end_game_timer.get()) t->start(VICTORY_FADE_TIME);
  if (g.audio_manager) g.audio_manager->play_high_pitch_sound2();
  if (g.game_saver && p) g.game_saver->record_victory(*p);
  const GlobalSettingsAndConstants* gs = g.global_settings;
  if (gs && gs->is_mobile_version && g.ad_service) g.ad_service->show_interstitial();
}

void TrapDoor::_on_EndGameTimer_timeout() {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  Globals g = globals(*this);
  const PlayerCharacter* p = player.get();
  if (p) record_run_end(*tree, *p, RunEnd::Won);
  if (g.game_saver && p) {
    g.game_saver->close_victory(*p);
  } else if (g.game_saver) {
    g.game_saver->coins_collected_on_last_run = 0;
    g.game_saver->clear_run_data();
  }
  if (g.audio_manager) g.audio_manager->stop_music();
  // Cleared before the tally opens, so the fade's pause effect does not carry over into that
  // screen.
  if (g.pause_manager) g.pause_manager->screen_fading_to_white_pause_effect = false;
  open_coin_tally(*tree, RunEnd::Won, coin_earner_scene);
}

}  // namespace game
