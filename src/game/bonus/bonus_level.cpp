#include "game/bonus/bonus_level.hpp"

#include <memory>
#include <numbers>

#include "engine/same_math.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/items/run_flow.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/player/player_character.hpp"
#include "game/player/run_record.hpp"

namespace game {

namespace {

// The boss's kind is the last part of its template's path ("Scenes/Bosses/WarHelicopter").
std::string kind_of(const std::string& scene) {
  const size_t slash = scene.rfind('/');
  return slash == std::string::npos ? scene : scene.substr(slash + 1);
}

}  // namespace

BonusLevel::BonusLevel(std::string name) : td::Node2D(std::move(name)) {}

void BonusLevel::_ready() {
  scenery = get_node_as<td::Node2D>("Scenery");
  // The loader started the level's music; the level starts in silence until the boss's intro.
  if (AudioManager* am = globals(*this).audio_manager) am->stop_music();
  create_boss();
  create_coin_rain();
}

void BonusLevel::create_boss() {
  td::SceneTree* tree = get_tree();
  td::Node* layer = tree ? tree->find_node("EntityLayer") : nullptr;
  if (!layer) return;
  Globals g = globals(*this);
  std::unique_ptr<Boss> boss = tree->scenes.instance_as<Boss>(boss_template());
  if (!boss) {
    // Without its boss the level cannot be won: it scrolls on and is left by the pause menu.
    tree->console.printerr(std::string(NO_BOSS_LINE) + kind_of(boss_template()));
    return;
  }
  if (g.global_settings && g.global_settings->is_on_master_mode)
    boss->max_health = static_cast<int>(boss->max_health * BOSS_MASTER_MODE_HEALTH);
  if (g.map_generator) g.map_generator->boss_intro_text = boss->boss_name;
  has_a_boss_ = true;
  boss->position = BOSS_START;
  boss_reference = td::Ref<td::Node2D>(boss.get());
  layer->add_child_deferred(std::move(boss));
}

void BonusLevel::create_coin_rain() {
  td::SceneTree* tree = get_tree();
  td::Node* layer = tree ? tree->find_node("EntityLayer") : nullptr;
  if (!layer) return;
  for (int c = -1; c <= 1; ++c) {
    for (int r = 0; r < RAIN_ROWS; ++r) {
      std::unique_ptr<td::Node> sack = tree->scenes.instance(sack_of_coins_scene);
      auto* s = dynamic_cast<td::Node2D*>(sack.get());
      if (!s) return;
      s->position = {RAIN_COLUMN_SPACING * c + RAIN_WAVE * td::sin(2.0 * r / std::numbers::pi),
                     -(RAIN_ROW_SPACING * r) - RAIN_TOP};
      layer->add_child_deferred(std::move(sack));
    }
  }
}

void BonusLevel::scroll(double dt) {
  td::Node2D* far = scenery.get();
  if (!far) return;
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  far->position.x -= (gs ? gs->scrolling_speed_for_scrolling_levels : 0.0) * dt;
  if (far->position.x < -SCENERY_PERIOD) far->position.x += SCENERY_PERIOD;
}

void BonusLevel::_process(double dt) {
  scroll(dt);
  if (!has_a_boss_ || boss_reference.get()) return;
  // A boss finished in the player's death clip (by an ally, a shot in the air) ends nothing: the
  // run ended with the death, and the death menu has the screen.
  if (!has_started_fading_to_white_flag && player_has_died()) return;
  timer_to_load_end_credits -= dt;
  if (!has_started_fading_to_white_flag) begin_ending();
  if (timer_to_load_end_credits <= 0.0) open_tally();
}

bool BonusLevel::player_has_died() const {
  const MapGenerator* mg = globals(*this).map_generator;
  const PlayerCharacter* p = mg ? mg->player.get() : nullptr;
  return p && p->is_dead;
}

void BonusLevel::begin_ending() {
  Globals g = globals(*this);
  PlayerCharacter* p = g.map_generator ? g.map_generator->player.get() : nullptr;
  if (!p) return;
  has_started_fading_to_white_flag = true;
  fade_player_screen_to_victory(*p);
  if (g.audio_manager) {
    g.audio_manager->stop_music();
    g.audio_manager->play_high_pitch_sound2();
  }
  // The boss has just handed over its unlock condition, if it was not yet met.
  if (g.game_saver) g.game_saver->record_victory(*p);
  const GlobalSettingsAndConstants* gs = g.global_settings;
  if (gs && gs->is_mobile_version && g.ad_service) g.ad_service->show_interstitial();
}

void BonusLevel::open_tally() {
  if (has_opened_tally_) return;
  has_opened_tally_ = true;
  td::SceneTree* tree = get_tree();
  Globals g = globals(*this);
  const PlayerCharacter* p = g.map_generator ? g.map_generator->player.get() : nullptr;
  if (p && tree) record_run_end(*tree, *p, RunEnd::Won);
  if (g.game_saver && p) {
    g.game_saver->close_victory(*p);
  } else if (g.game_saver) {
    g.game_saver->coins_collected_on_last_run = 0;
    g.game_saver->clear_run_data();
  }
  if (g.audio_manager) g.audio_manager->stop_music();
  if (tree) open_coin_tally(*tree, RunEnd::Won, coin_earner_scene);
  queue_free();
}

void BonusLevel::_exit_tree() {
  if (td::Node2D* boss = boss_reference.get()) boss->queue_free();
}

}  // namespace game
