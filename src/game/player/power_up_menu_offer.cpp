// The choice of PowerUpMenu: the offer draw, the selection by keys and touch, and the slide.
#include <algorithm>

#include "engine/camera2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"

namespace game {

namespace {

// With motor_skills still missing, collected counts of 2, 6, 10 and so on put it forward: 6 % 4 is
// 2, while 4 % 4 is 0 and leaves the draw to chance.
constexpr int FORCED_MOTOR_SKILLS_EVERY = 4;
constexpr int FORCED_MOTOR_SKILLS_REMAINDER = 2;
constexpr int MAX_HEALTH_FOR_ADENINE = 10;
constexpr int MAX_FLYING_MEATBALLS = 3;

int draw_index(td::SceneTree& tree) { return static_cast<int>(tree.rng.randi() % static_cast<uint32_t>(POWER_UP_COUNT)); }

}  // namespace

// Calling this while the menu is already open restarts the slide and the press guard and draws a
// new offer. The pause flag goes up here at once, without waiting for the next slide.
void PowerUpMenu::show_powerup_screen() {
  is_showing = true;
  time_since_started_showing = 0.0;
  if (td::Node2D* o = power_up_outline.get()) o->visible = false;
  current_animation = "Appear";
  animation_timer = 0.0;
  visible = true;
  if (PauseManager* pm = globals(*this).pause_manager) pm->showing_menu_on_screen = true;
  draw_offer();
}

// showing_power_ups holds just the slots filled so far in this draw, so the first test keeps the
// three choices different. Without a player the health and meatball caps are skipped.
bool PowerUpMenu::is_refused(int index) {
  const std::string& id = every_power_up_name[static_cast<size_t>(index)];
  if (std::find(showing_power_ups.begin(), showing_power_ups.end(), id) != showing_power_ups.end()) return true;
  const auto& uniques = power_ups_that_cant_be_duplicates;
  if (std::find(uniques.begin(), uniques.end(), id) != uniques.end() && has_collected(id)) return true;
  const auto& never = power_ups_that_cant_drop_from_chest;
  if (std::find(never.begin(), never.end(), id) != never.end()) return true;
  const PlayerCharacter* p = the_player();
  if (id == power_up::ADENINE && p && p->max_health >= MAX_HEALTH_FOR_ADENINE) return true;
  if (id == power_up::FLYING_MEATBALL && p && p->amount_of_flying_meatballs >= MAX_FLYING_MEATBALLS) return true;
  if (id == power_up::CHICKEN_HORMONES && !has_collected(power_up::CHICKEN_ALLY)) return true;
  if (id == power_up::SELF_LOVE && !has_collected(power_up::EXPLOSIVE_CHYME)) return true;
  return false;
}

void PowerUpMenu::draw_offer() {
  showing_power_ups.clear();
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  const PlayerCharacter* p = the_player();
  const size_t count = p ? p->collected_power_ups.size() : 0;
  for (size_t k = 0; k < choice_buttons.size(); ++k) {
    int index = draw_index(*tree);
    // The forced index is the first candidate for every slot: at count 2 slot 0 normally takes
    // motor_skills, then slots 1 and 2 find it already showing and redraw at random. self_love
    // needs an odd count and motor_skills an even one, so the two never compete.
    if (!has_collected(power_up::MOTOR_SKILLS) && count % FORCED_MOTOR_SKILLS_EVERY == FORCED_MOTOR_SKILLS_REMAINDER)
      index = MOTOR_SKILLS_INDEX;
    else if (has_collected(power_up::EXPLOSIVE_CHYME) && !has_collected(power_up::SELF_LOVE) && count % 2 == 1)
      index = SELF_LOVE_INDEX;
    // "steroids", "anxiety", "heart_eater" and "lock_picker" are never refused, so this ends.
    while (is_refused(index)) index = draw_index(*tree);
    const std::string& id = every_power_up_name[static_cast<size_t>(index)];
    showing_power_ups.push_back(id);
    // A missing button still uses up its slot, which keeps showing_power_ups[k] matched to
    // choice_buttons[k] for press_slot.
    if (ChoiceButton* b = choice_buttons[k].get()) b->show_power_up(id);
  }
}

void PowerUpMenu::hide_powerup_screen() {
  is_showing = false;
  time_since_started_showing = 0.0;
  current_animation = "Disappear";
  animation_timer = 0.0;
  if (AudioManager* am = globals(*this).audio_manager) am->play_sheet_of_paper();
  if (td::Node2D* o = power_up_outline.get()) o->visible = false;
}

// A press inside the guard time leaves the menu open. Hiding zeroes the clock, which runs only
// while the menu shows, so a second press during the slide out is refused too and one opening
// grants once. A slot past the offer closes the menu without a grant.
void PowerUpMenu::press_slot(size_t slot) {
  if (time_since_started_showing < PRESS_GUARD_TIME) return;
  if (slot < showing_power_ups.size()) {
    const std::string id = showing_power_ups[slot];  // the grant may not change the offer under us
    grant(id);
  }
  hide_powerup_screen();
}

void PowerUpMenu::_on_ChoiceButton_pressed() { press_slot(0); }
void PowerUpMenu::_on_ChoiceButton2_pressed() { press_slot(1); }
void PowerUpMenu::_on_ChoiceButton3_pressed() { press_slot(2); }

void PowerUpMenu::move_selection(bool to_left) {
  ChoiceButton* current = current_selected_powerup.get();
  size_t next = 0;
  if (!current) {
    next = to_left ? 0 : 2;
  } else {
    size_t at = 0;
    while (at < choice_buttons.size() && choice_buttons[at].get() != current) ++at;
    // Wraps round the row: left from 0 gives (0 + 3 - 1) % 3 = 2, right from 2 gives 3 % 3 = 0.
    // Adding the size first keeps the unsigned index from going below zero.
    next = to_left ? (at + choice_buttons.size() - 1) % choice_buttons.size() : (at + 1) % choice_buttons.size();
  }
  current_selected_powerup = choice_buttons[next];
  td::Node2D* outline = power_up_outline.get();
  if (ChoiceButton* b = current_selected_powerup.get(); b && outline) {
    outline->visible = true;
    outline->set_global_position(b->global_position());
  }
}

void PowerUpMenu::_process(double dt) {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  const td::Input& in = tree->input;
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_on_test_mode && in.is_action_just_pressed("ui_focus_next")) show_powerup_screen();

  if (is_showing) {
    time_since_started_showing += dt;
    AudioManager* am = globals(*this).audio_manager;
    if (in.is_action_just_pressed("ui_left")) {
      if (am) am->play_ui_sound_2();
      move_selection(true);
    }
    if (in.is_action_just_pressed("ui_right")) {
      if (am) am->play_ui_sound_2();
      move_selection(false);
    }
    if (in.is_action_just_pressed("attack")) {
      if (ChoiceButton* chosen = current_selected_powerup.get()) {
        size_t slot = 0;
        while (slot < choice_buttons.size() && choice_buttons[slot].get() != chosen) ++slot;
        current_selected_powerup = td::Ref<ChoiceButton>();
        press_slot(slot);
      }
    }
  }
  // Runs even when nothing is showing, because the exit and the unpausing happen after is_showing
  // has gone false.
  slide(dt);
}

void PowerUpMenu::slide(double dt) {
  const PlayerCharacter* p = the_player();
  const td::Node2D* cam = p ? p->player_camera.get() : nullptr;
  const td::Vec2 c = cam ? cam->global_position() : (p ? p->global_position() : td::Vec2{});
  // Pixel for pixel on screen whatever the view's zoom, as the display the camera carries.
  if (const auto* view = dynamic_cast<const td::Camera2D*>(cam)) scale = view->zoom;
  const double t = animation_timer;
  PauseManager* pm = globals(*this).pause_manager;
  if (current_animation == "Appear") {
    if (pm) pm->showing_menu_on_screen = true;
    const td::Vec2 from = c + APPEAR_FROM;
    set_global_position(from + (c - from) * std::min(APPEAR_RATE * t, 1.0));
    visible = true;
  } else if (current_animation == "Disappear") {
    const td::Vec2 to = c + DISAPPEAR_TO;
    set_global_position(c + (to - c) * std::min(DISAPPEAR_RATE * t, 1.0));
    if (t > DISAPPEAR_TIME) {
      visible = false;
      if (pm) pm->showing_menu_on_screen = false;
      // Leaving "Disappear" makes the release happen once; otherwise the flag would be cleared
      // every frame, even when something else had raised it.
      current_animation = "Invisible";
    }
  }
  animation_timer += dt;
}

}  // namespace game
