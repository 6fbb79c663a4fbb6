/*
 * Runs a deal that costs the player health in exchange for chests and later offers a passage to
 * the depths. Standing on the trigger fills a bar in _process, which then marks the deal as made
 * and starts the damage timer. That timer's handler restarts it step by step, then hands over to
 * the chest timer, which ends the deal after the last chest. The area handlers only set flags for
 * _process to read. Once the run has enough deals and this one is over, _process starts the timer
 * that opens the depths area.
 */
#include "game/merchants/dealer.hpp"

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/player/camera_services.hpp"
#include "game/data/merchant_goods.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/merchants/merchant_parts.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"

namespace game {

namespace {

namespace goods = merchant_goods;
namespace parts = merchant_parts;

const std::string GREETING = "let's make a deal, shall we?";

}  // namespace

Dealer::Dealer() : td::StaticBody2D("Dealer") {}

// Looks the player up again only while the reference is empty; a dead player stays referenced and
// gives null.
PlayerCharacter* Dealer::living_player() {
  if (!player.get())
    if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
  PlayerCharacter* p = player.get();
  return p && !p->is_dead ? p : nullptr;
}

void Dealer::bind_children() {
  trigger_ = get_node_as<td::Node2D>("Trigger");
  deal_label_ = get_node_as<td::Node2D>("Trigger/DealLabel");
  deal_bar_ = get_node_as<td::Node2D>("BackgroundBar");
  deal_fill_ = get_node_as<td::Node2D>("BackgroundBar/Fill");
  depths_bar_ = get_node_as<td::Node2D>("DepthsArea/DepthsBar");
  depths_fill_ = get_node_as<td::Node2D>("DepthsArea/DepthsBar/Fill");
  depths_portal_ = get_node_as<td::Node2D>("DepthsArea/Portal");
  timer_to_play_sound_ = get_node_as<td::Timer>("TimerToPlaySound");
  timer_to_take_damage_ = get_node_as<td::Timer>("TimerToTakeDamage");
  timer_to_drop_chest_ = get_node_as<td::Timer>("TimerToDropChest");
  timer_to_start_depths_dialogue_ = get_node_as<td::Timer>("TimerToStartDepthsDialogue");
}

void Dealer::_ready() {
  // First, because the timer connections below go through the references it fills.
  bind_children();
  if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
  if (auto* trigger = get_node_as<td::Area2D>("Trigger")) {
    trigger->body_entered.connect(this, [this](td::Node* b) { _on_Trigger_body_entered(b); });
    trigger->body_exited.connect(this, [this](td::Node* b) { _on_Trigger_body_exited(b); });
  }
  if (auto* area = get_node_as<td::Area2D>("DepthsArea")) {
    area->body_entered.connect(this, [this](td::Node* b) { _on_DepthsArea_body_entered(b); });
    area->body_exited.connect(this, [this](td::Node* b) { _on_DepthsArea_body_exited(b); });
  }
  if (td::Timer* t = timer_to_play_sound_.get()) t->timeout.connect(this, [this] { _on_TimerToPlaySound_timeout(); });
  if (td::Timer* t = timer_to_take_damage_.get()) t->timeout.connect(this, [this] { _on_TimerToTakeDamage_timeout(); });
  if (td::Timer* t = timer_to_drop_chest_.get()) t->timeout.connect(this, [this] { _on_TimerToDropChest_timeout(); });
  if (td::Timer* t = timer_to_start_depths_dialogue_.get())
    t->timeout.connect(this, [this] { _on_TimerToStartDepthsDialogue_timeout(); });

  if (auto* ap = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer")) {
    td::Ref<td::AnimationPlayer> self(ap);
    // Only the end of "Spawn" leads on to "Standard"; the animation player is reached through a
    // Ref that is tested when the signal fires.
    ap->animation_finished.connect(ap, [self](const std::string& clip) {
      if (td::AnimationPlayer* a = self.get(); a && clip == "Spawn") a->play("Standard");
    });
    ap->play("Spawn");
  }
  if (td::SceneTree* tree = get_tree()) {
    std::unique_ptr<td::Node> puff = tree->scenes.instance(boss_death_particles);
    if (puff && get_parent()) {
      // The puff is added beside the dealer under the same parent, so the dealer's local position
      // fits it unchanged.
      if (auto* p2 = dynamic_cast<td::Node2D*>(puff.get())) p2->position = position;
      get_parent()->add_child_deferred(std::move(puff));
    }
  }
  if (td::Timer* t = timer_to_play_sound_.get()) t->start(TIME_TO_GREET);
}

void Dealer::_on_TimerToPlaySound_timeout() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_dealer_sound();
  if (PlayerCharacter* p = living_player()) parts::speak(*p, *this, GREETING, goods::GREETING_SECONDS);
  // Set even if no living player heard the greeting, since _process holds the depths offer back
  // until then.
  has_dealer_said_first_dialogue = true;
}

void Dealer::_on_TimerToStartDepthsDialogue_timeout() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_dealer_sound();
  if (PlayerCharacter* p = living_player())
    parts::speak(*p, *this, std::string(goods::SECRET_PLACE_TEXT), goods::OFFER_SECONDS);
  is_depths_area_active = true;
}

void Dealer::_on_TimerToTakeDamage_timeout() {
  PlayerCharacter* p = living_player();
  // Steps below the limit go through the power-up menu; one more takes the final point and starts
  // the chests. With the count starting at 0 and a limit of 3, the timeouts at 0, 1 and 2 take the
  // first branch and the one at 3 the second. The timers are restarted without a living player
  // too, so the steps still run to their end.
  if (amount_of_damage_taken < MAX_HEALTH_TAKEN) {
    if (PowerUpMenu* menu = p ? p->get_node_as<PowerUpMenu>("PowerUpMenu") : nullptr) menu->deal_with_the_devil();
    if (AudioManager* am = globals(*this).audio_manager) am->play_player_hurt();
    if (CameraServices* cam = p ? p->camera() : nullptr) cam->start_took_damage_screenshake();
    if (td::Timer* t = timer_to_take_damage_.get()) t->start(DEAL_STEP);
  } else {
    // The last point of health is never taken: the deal cannot kill.
    if (p && p->current_health > 1) p->take_damage_without_losing_points(1, false);
    if (td::Timer* t = timer_to_drop_chest_.get()) t->start(DEAL_STEP);
  }
  amount_of_damage_taken += 1;
}

void Dealer::_on_TimerToDropChest_timeout() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_drop_chest();
  PlayerCharacter* p = living_player();
  td::SceneTree* tree = get_tree();
  std::unique_ptr<td::Node> chest = tree ? tree->scenes.instance(chest_scene) : nullptr;
  if (auto* c = dynamic_cast<td::Node2D*>(chest.get()); c && get_parent()) {
    // The chest falls where the player stands, or at the dealer when there is no living player.
    c->position = p ? p->global_position() : global_position();
    if (MapGenerator* mg = globals(*this).map_generator) mg->pickup_references.emplace_back(c);
    get_parent()->add_child_deferred(std::move(chest));
  }
  // Counted even when no chest could be made, so the chain of timers still ends.
  amount_of_chest_dropped += 1;
  if (amount_of_chest_dropped < CHESTS_GIVEN) {
    if (td::Timer* t = timer_to_drop_chest_.get()) t->start(DEAL_STEP);
  } else if (p) {
    // Clearing this lets _process go on to the depths offer.
    p->is_making_deal = false;
  }
}

void Dealer::_on_Trigger_body_entered(td::Node* body) {
  if (dynamic_cast<PlayerCharacter*>(body)) is_player_on_trigger = true;
}

void Dealer::_on_Trigger_body_exited(td::Node* body) {
  if (dynamic_cast<PlayerCharacter*>(body)) is_player_on_trigger = false;
}

void Dealer::_on_DepthsArea_body_entered(td::Node* body) {
  if (!dynamic_cast<PlayerCharacter*>(body)) return;
  // Only a step into an area already on offer counts: standing there when it opens does not.
  if (is_depths_area_active) is_player_on_depths_area = true;
}

void Dealer::_on_DepthsArea_body_exited(td::Node* body) {
  if (dynamic_cast<PlayerCharacter*>(body)) is_player_on_depths_area = false;
}

void Dealer::_process(double dt) {
  PlayerCharacter* p = living_player();
  const bool camera_away = parts::camera_is_away(p);

  // The offer waits until this dealer's deal is made and finished, as the run's count already
  // rises when a deal starts. The started flag keeps the timer from being started again each
  // frame.
  if (has_dealer_said_first_dialogue && parts::dialogue_has_finished(p) && p && !p->is_making_deal && has_made_deal &&
      p->amount_of_deals_made_on_this_run >= AMOUNT_OF_DEALS_TO_GO_TO_DEPTHS && !has_dealer_started_depths_timer) {
    has_dealer_started_depths_timer = true;
    if (td::Timer* t = timer_to_start_depths_dialogue_.get()) t->start(goods::OFFER_DELAY);
  }
  if (td::Node2D* portal = depths_portal_.get()) portal->visible = is_depths_area_active;

  const bool depths_shown = is_player_on_depths_area && !camera_away;
  // A full depths bar loads the level and returns, so no deal can begin in the same frame.
  if (parts::step_bar(depths_bar_ratio, depths_shown, true, dt, depths_bar_.get(), depths_fill_.get())) {
    if (MapGenerator* mg = globals(*this).map_generator) mg->load_depths_level();
    return;
  }

  if (td::Node2D* label = deal_label_.get()) {
    const td::Node2D* circle = trigger_.get();
    label->visible = !has_made_deal && circle && parts::player_is_near(p, *circle, goods::LABEL_REACH);
  }
  const bool deal_shown = is_player_on_trigger && !has_made_deal;
  // step_bar stands first in the condition so that it still runs after the deal is made or with no
  // player; behind the other tests it would be skipped and the bar left as it was. Those tests
  // then keep a second deal from starting.
  if (parts::step_bar(ratio, deal_shown, !camera_away, dt, deal_bar_.get(), deal_fill_.get()) && !has_made_deal && p) {
    p->amount_of_deals_made_on_this_run += 1;
    has_made_deal = true;
    p->is_making_deal = true;
    if (td::Timer* t = timer_to_take_damage_.get()) t->start(DEAL_STEP);
  }
}

}  // namespace game
