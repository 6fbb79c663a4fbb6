/*
 * Runs the selection screen from the wiring of its buttons to the start of a run. _ready binds the
 * children, routes their callbacks to the handlers and draws once; after that _process refreshes
 * the display and turns keys into the same release handlers the pointer uses. char_selection_index
 * decides which entry the portrait, rank, price and lock are taken from, while ranks and coins are
 * read from the game saver each time. Play and Return both set left_, which keeps a second
 * departure from starting before the queued removal takes effect.
 */
#include "game/menus/character_selection_screen.hpp"

#include <algorithm>
#include <cctype>

#include "engine/animation_player.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/data/seed_code.hpp"
#include "game/data/upgrade_ranks.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/character_attributes_ui.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_scene_parts.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/globals/character_choice.hpp"

namespace game {

CharacterSelectionScreen::CharacterSelectionScreen() : td::CanvasLayer("CharacterSelectionScreen", 1) {}

void CharacterSelectionScreen::bind_children() {
  selected_character = get_node_as<td::Sprite>("SelectedCharacter");
  keylock_sprite = get_node_as<td::Sprite>("KeylockSprite");
  rank = get_node_as<td::Node2D>("Rank");
  name_label = get_node_as<td::Label>("CharacterName");
  previous_character = get_node_as<MenuButton>("PreviousCharacter");
  next_character = get_node_as<MenuButton>("NextCharacter");
  upgrade_button = get_node_as<MenuButton>("UpgradeButton");
  play_button = get_node_as<MenuButton>("PlayButton");
  master_mode_button = get_node_as<MenuButton>("MasterModeButton");
  return_button = get_node_as<MenuButton>("ReturnButton");
  cost_label = get_node_as<td::Label>("UpgradeButton/CostLabel");
  master_mode_state = get_node_as<td::Label>("MasterModeButton/State");
  start_from_label = get_node_as<td::Node2D>("StartFromLabel");
  start_from = get_node_as<td::Label>("StartFromLabel/StartFrom");
  seed_field = get_node_as<MenuButton>("SeedField");
  if (MenuButton* b = seed_field.get()) {
    // The seed field acts on release only.
    b->on_pressed = [] {};
    b->on_released = [this] { _on_SeedField_released(); };
  }
  swipe_detector = get_node_as<SwipeDetector>("SwipeDetector");
  character_attributes_ui = get_node_as<CharacterAttributesUI>("CharacterAttributesUI");
  // One row ties a button to its two handlers; a null release handler means that letting go only
  // puts the label back.
  struct Wiring {
    td::Ref<MenuButton>& button;
    void (CharacterSelectionScreen::*pressed)();
    void (CharacterSelectionScreen::*released)();
  };
  const Wiring wiring[] = {
      {previous_character, &CharacterSelectionScreen::_on_PreviousCharacter_pressed,
       &CharacterSelectionScreen::_on_PreviousCharacter_released},
      {next_character, &CharacterSelectionScreen::_on_NextCharacter_pressed, &CharacterSelectionScreen::_on_NextCharacter_released},
      {upgrade_button, &CharacterSelectionScreen::_on_UpgradeButton_pressed, &CharacterSelectionScreen::_on_UpgradeButton_released},
      {play_button, &CharacterSelectionScreen::_on_PlayButton_pressed, &CharacterSelectionScreen::_on_PlayButton_released},
      {return_button, &CharacterSelectionScreen::_on_ReturnButton_pressed, &CharacterSelectionScreen::_on_ReturnButton_released},
      // The switch acts on touch, not on release.
      {master_mode_button, &CharacterSelectionScreen::_on_MasterModeButton_pressed, nullptr},
  };
  for (const Wiring& w : wiring) {
    MenuButton* b = w.button.get();
    if (!b) continue;
    // Copied out of the table because the callbacks outlive it: wiring is gone once this function
    // returns, so capturing w by reference would dangle.
    auto pressed = w.pressed;
    auto released = w.released;
    b->on_pressed = [this, pressed] { (this->*pressed)(); };
    b->on_released = [this, released, b] {
      if (released) (this->*released)();
      else b->put_label_back();
    };
    b->on_hovered = [this, b] { hover(b); };
  }
  if (upgrade_button && cost_label) upgrade_button->pushed_nodes = {upgrade_button->get_node_as<td::Node2D>("Label"), cost_label.get()};
}

void CharacterSelectionScreen::_ready() {
  bind_children();
  for (MenuButton* b : {previous_character.get(), next_character.get(), upgrade_button.get(), play_button.get()})
    if (auto* clips = b ? b->get_node_as<td::AnimationPlayer>("AnimationPlayer") : nullptr) clips->play("Default");
  Globals g = globals(*this);
  // Without a game saver master mode counts as locked and its switch stays hidden.
  const bool unlocked = g.game_saver && g.game_saver->check_if_master_mode_is_unlocked();
  if (MenuButton* b = master_mode_button.get()) b->visible = unlocked;
  if (td::Sprite* k = keylock_sprite.get()) k->visible = false;
  if (g.audio_manager) g.audio_manager->play_menu_music();
  if (td::SceneTree* tree = get_tree()) {
    game_world_scene = tree->scenes.get(game_world_scene_path);
    main_menu_scene = tree->scenes.get("Scenes/MainMenu");
  }
  load_selected_char_texture();
  // A seed chosen on the Runs screen comes in typed, to be played or changed.
  if (g.map_generator && g.map_generator->next_run_seed) {
    typed_seed = seed_code(*g.map_generator->next_run_seed);
    // The typed text now owns the seed. Were it left in the generator too, emptying the field
    // would not bring back a random run.
    g.map_generator->next_run_seed.reset();
  }
  show_seed();
  const bool test_mode = g.global_settings && g.global_settings->is_on_test_mode;
  const bool phone = g.global_settings && g.global_settings->is_mobile_version;
  if (td::Node2D* s = start_from_label.get()) s->visible = test_mode;
  if (MenuButton* b = return_button.get()) b->visible = phone;
  show_master_mode_state();
  // Pips start at zero size, so those of the current rank grow in over the first frames.
  if (rank)
    for (const auto& pip : rank->get_children())
      if (auto* p = dynamic_cast<td::Node2D*>(pip.get())) p->scale = {0.0, 0.0};
  // The screen is drawn once before its first update: it must already show its character.
  refresh_display(0.0);
  if (CharacterAttributesUI* ui = character_attributes_ui.get()) ui->_process(0.0);
}

void CharacterSelectionScreen::show_master_mode_state() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  const bool on = gs && gs->is_on_master_mode;
  if (MenuButton* b = master_mode_button.get()) b->set_texture(on ? master_mode_on_switch : master_mode_off_switch);
  if (td::Label* l = master_mode_state.get()) l->text = on ? SWITCH_ON_TEXT : SWITCH_OFF_TEXT;
}

// Puts the shown character's picture and name on screen. browse calls it directly only when there
// is no animation player to run a clip.
void CharacterSelectionScreen::load_selected_char_texture() {
  if (td::Sprite* s = selected_character.get()) s->set_texture(shown().image);
  if (td::Label* l = name_label.get()) l->text = std::string(shown().char_name);
}

int CharacterSelectionScreen::shown_rank() const {
  const GameSaver* saver = globals(*this).game_saver;
  return saver ? saver->character_rank(shown().char_name) : FIRST_RANK;
}

// Locking goes by position, so the roster order is also the unlock order. Two characters are open
// from the start: with 1 more unlocked, indices 0 to 2 are playable and 3 is locked.
bool CharacterSelectionScreen::shown_is_locked() const {
  const GameSaver* saver = globals(*this).game_saver;
  const int unlocked = 2 + (saver ? saver->get_amount_of_unlocked_characters() : 0);
  return char_selection_index >= unlocked;
}

// 1 and 2 choose the two interface sounds; any other number, 0 by convention here, is the refusal
// sound.
void CharacterSelectionScreen::cue(int which) {
  AudioManager* am = globals(*this).audio_manager;
  if (!am) return;
  if (which == 1) am->play_ui_sound_1();
  else if (which == 2) am->play_ui_sound_2();
  else am->play_error_sound();
}

void CharacterSelectionScreen::stop_swipe() {
  if (SwipeDetector* s = swipe_detector.get()) s->is_detecting = false;
}

// Shares selected_button with the keyboard, so arrows go on from the button last hovered. Hovering
// the selected button again is ignored, which keeps the sound to one per change.
void CharacterSelectionScreen::hover(MenuButton* b) {
  if (!b || b == selected_button.get()) return;
  selected_button = b;
  cue(2);
}

// Pressing only pushes the label in; the action waits for the release. The next four handlers do
// the same for their buttons.
void CharacterSelectionScreen::_on_PlayButton_pressed() {
  stop_swipe();
  if (MenuButton* b = play_button.get()) b->push_label();
}
void CharacterSelectionScreen::_on_NextCharacter_pressed() {
  stop_swipe();
  if (MenuButton* b = next_character.get()) b->push_label();
}
void CharacterSelectionScreen::_on_PreviousCharacter_pressed() {
  stop_swipe();
  if (MenuButton* b = previous_character.get()) b->push_label();
}
void CharacterSelectionScreen::_on_UpgradeButton_pressed() {
  stop_swipe();
  if (MenuButton* b = upgrade_button.get()) b->push_label();
}
void CharacterSelectionScreen::_on_ReturnButton_pressed() {
  stop_swipe();
  if (MenuButton* b = return_button.get()) b->push_label();
}

// Moves the selection by step, which is +1 or -1 here. Calls made while the slide clip still plays
// are dropped without a sound, so the index cannot run ahead of the animation.
void CharacterSelectionScreen::browse(int step, const char* clip) {
  td::Sprite* image = selected_character.get();
  auto* clips = image ? image->get_node_as<td::AnimationPlayer>("AnimationPlayer") : nullptr;
  if (clips && clips->is_playing()) return;
  cue(1);
  const int n = static_cast<int>(characters.size());
  // The remainder of a negative number is negative in C++, hence the added n: with 5 characters,
  // index 0 and step -1 give -1, then 4. Index 4 and step +1 give 5, then 0.
  char_selection_index = ((char_selection_index + step) % n + n) % n;
  // Changes at once with the index. refresh_display and the attributes panel take their locked
  // look from this sprite, not from the index.
  if (td::Sprite* k = keylock_sprite.get()) k->visible = shown_is_locked();
  if (CharacterStats* stats = globals(*this).character_stats) stats->character_name = std::string(shown().char_name);
  if (clips) clips->play(clip);
  else load_selected_char_texture();
}

// Also reached without a press, through the arrow table or the browse_next key.
void CharacterSelectionScreen::_on_NextCharacter_released() {
  stop_swipe();
  if (MenuButton* b = next_character.get()) b->put_label_back();
  browse(+1, "GoRight");
}

void CharacterSelectionScreen::_on_PreviousCharacter_released() {
  stop_swipe();
  if (MenuButton* b = previous_character.get()) b->put_label_back();
  browse(-1, "GoLeft");
}

// Buys one rank for the shown character. Lock, top rank and price are checked in turn, and nothing
// is written until all have passed.
void CharacterSelectionScreen::_on_UpgradeButton_released() {
  stop_swipe();
  if (MenuButton* b = upgrade_button.get()) b->put_label_back();
  if (shown_is_locked()) {
    cue(0);
    return;
  }
  cue(1);
  GameSaver* saver = globals(*this).game_saver;
  if (!saver) return;
  const int current = shown_rank();
  if (current >= MAX_RANK) {
    if (td::SceneTree* tree = get_tree()) tree->console.printerr("já está no nivel maximo");
    cue(0);
    return;
  }
  const int cost = calculate_upgrade_cost(current);
  const bool banked = saver->config.has_section_key("persistent", "coin_amount");
  const std::int64_t coins = saver->banked_coins();
  // Coins equal to the cost are enough and leave a balance of 0.
  if (!banked || coins < cost) {
    cue(0);
    return;
  }
  saver->config.set_value("persistent", "coin_amount", coins - cost);
  if (AudioManager* am = globals(*this).audio_manager) am->play_character_upgrade_sound();
  const std::string name(shown().char_name);
  // A character without a stored profile fails the first attempt; the profile is created and the
  // upgrade tried once more. The new rank needs no redraw call, since the next refresh reads it
  // from the saver.
  if (!saver->upgrade_character(name)) {
    saver->create_character_profile(name);
    saver->upgrade_character(name);
  }
}

// Flips the shared setting itself, which the drop-distance draws also read. Without a saver,
// settings or the unlock it does nothing and stays silent.
void CharacterSelectionScreen::_on_MasterModeButton_pressed() {
  stop_swipe();
  Globals g = globals(*this);
  if (!g.game_saver || !g.game_saver->check_if_master_mode_is_unlocked() || !g.global_settings) return;
  cue(2);
  g.global_settings->is_on_master_mode = !g.global_settings->is_on_master_mode;
  show_master_mode_state();
}

int CharacterSelectionScreen::start_level() const {
  const td::Label* field = start_from.get();
  if (!field || field->text.empty()) return 1;
  // The number the text reads as: its digits in order, negative with a leading minus; text
  // without digits reads as 0. Nothing below the first level can be played.
  long long value = 0;
  bool any = false;
  for (char c : field->text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    any = true;
    // The cap keeps a long row of digits from overflowing: the largest intermediate value is
    // 10,000,009. "07" reads as 0, then 7.
    value = std::min<long long>(value * 10 + (c - '0'), 1'000'000);
  }
  if (!any || field->text.front() == '-') return 1;
  return std::max<int>(1, static_cast<int>(value));
}

// Text goes to one field at a time: to the seed while it is being edited, otherwise to the start
// field if that is visible.
void CharacterSelectionScreen::_input(const td::InputEvent& event) {
  if (editing_seed) {
    if (event.type != td::InputEvent::Type::Text) return;
    for (char c : event.action) {
      // Backspace arrives as a character within the text, so one event may mix typing and
      // deleting.
      if (c == '\b' && !typed_seed.empty()) typed_seed.pop_back();
      else if (seed_code_symbol_value(c) >= 0 && typed_seed.size() < SEED_CODE_MAX_SYMBOLS)
        typed_seed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    show_seed();
    return;
  }
  td::Label* field = start_from.get();
  const td::Node2D* shown = start_from_label.get();
  if (event.type != td::InputEvent::Type::Text || !field || !shown || !shown->is_visible_in_tree()) return;
  for (char c : event.action) {
    if (c == '\b' && !field->text.empty()) field->text.pop_back();
    else if (std::isdigit(static_cast<unsigned char>(c)) && field->text.size() < START_FROM_DIGITS) field->text += c;
  }
}

// Empty both when nothing was typed and when the text does not parse; Play then sets no seed of
// its own.
std::optional<uint64_t> CharacterSelectionScreen::chosen_seed() const {
  if (typed_seed.empty()) return std::nullopt;
  return parse_seed_code(typed_seed);
}

void CharacterSelectionScreen::show_seed() {
  MenuButton* b = seed_field.get();
  auto* code = b ? b->get_node_as<td::Label>("Code") : nullptr;
  if (!code) return;
  const bool empty = typed_seed.empty();
  // Once typed, the code shows in its groups, as the run's screens will show it.
  const std::optional<uint64_t> chosen = chosen_seed();
  // While editing, the raw text shows with a trailing underscore as cursor. Otherwise a code that
  // parses shows in its formatted form, and anything else shows the random text.
  code->text = editing_seed ? typed_seed + "_" : chosen ? seed_code(*chosen) : RANDOM_SEED_TEXT;
  code->color = empty && !editing_seed ? menu_look::TEXT_DIM : menu_look::TEXT_WARM;
  // b is certainly set here, as code could only be found through it.
  tint_button(*b, editing_seed);
}

// Opens and closes the field alike, for the pointer and for the enter key in _process.
void CharacterSelectionScreen::_on_SeedField_released() {
  stop_swipe();
  if (left_) return;
  cue(2);
  editing_seed = !editing_seed;
  show_seed();
}

// Starts the run in a fixed order: statistics, old run data, master mode, seed, world, drop
// distances. Each later step reads what an earlier one settled.
void CharacterSelectionScreen::_on_PlayButton_released() {
  stop_swipe();
  if (left_) return;
  if (MenuButton* b = play_button.get()) b->put_label_back();
  if (shown_is_locked()) {
    cue(0);
    return;
  }
  cue(1);
  Globals g = globals(*this);
  td::SceneTree* tree = get_tree();
  // Leaving here keeps left_ false, so the screen goes on working.
  if (!tree || !g.map_generator) return;
  // A reference, so the ranked figures overwrite this screen's own entry. That happens once only,
  // because left_ blocks another Play; applying them again would stack the rank effects.
  RosterEntry& entry = characters[static_cast<size_t>(char_selection_index)];
  if (g.game_saver && g.game_saver->config.has_section_key("persistent", entry.char_name))
    entry = apply_rank_effects(entry, shown_rank());
  if (g.character_stats) write_character_stats(*g.character_stats, entry);
  if (g.game_saver) {
    g.game_saver->is_loading_existing_save = false;
    g.game_saver->clear_run_data();
  }
  // Only the switch, shown once master mode is unlocked, turns it on: a mode left on by a continued
  // run or the command line does not carry over into a run started here.
  if (g.global_settings && !(g.game_saver && g.game_saver->check_if_master_mode_is_unlocked()))
    g.global_settings->is_on_master_mode = false;
  // Before the drop distances below: they are the run's first draws.
  if (std::optional<uint64_t> seed = chosen_seed()) g.map_generator->next_run_seed = seed;
  // Called with or without a typed seed.
  g.map_generator->begin_run_seed();
  if (game_world_scene) {
    // Set before the world is added, because generation follows from the next call.
    g.map_generator->current_level = start_level();
    add_world_then_generate(*tree, game_world_scene.instance());
  }
  // Both draws add 2 in master mode, so they must come after the setting has been settled above.
  g.map_generator->reset_heart_drop_count();
  g.map_generator->reset_powerup_drop_count();
  // The object outlives this call: keyboard_selection still reads left_ after the handler returns.
  left_ = true;
  queue_free();
}

void CharacterSelectionScreen::_on_ReturnButton_released() {
  stop_swipe();
  if (left_) return;
  if (MenuButton* b = return_button.get()) b->put_label_back();
  cue(1);
  // Deferred, since this handler can run from within the tree's own update.
  if (td::SceneTree* tree = get_tree(); tree && main_menu_scene) tree->root()->add_child_deferred(main_menu_scene.instance());
  left_ = true;
  queue_free();
}

void CharacterSelectionScreen::update_rank_pips(double dt) {
  td::Node2D* row = rank.get();
  if (!row) return;
  const int r = shown_rank();
  int i = 0;
  for (const auto& child : row->get_children()) {
    auto* pip = dynamic_cast<td::Node2D*>(child.get());
    if (!pip) continue;
    const bool shown_pip = i < r;
    const double target = shown_pip ? 1.0 : 0.0;
    pip->visible = shown_pip;
    // Covers a share of the remaining gap each frame: with dt 0.02 the share is 0.2, so a new pip
    // goes 0, 0.2, 0.36 and on toward 1. A dt of 0 changes nothing, which suits the call from
    // _ready.
    pip->scale += (td::Vec2{target, target} - pip->scale) * (PIP_GROWTH * dt);
    ++i;
  }
}

// The display is refreshed before any key is read, so it keeps moving while a seed is typed.
void CharacterSelectionScreen::_process(double dt) {
  if (left_) return;
  refresh_display(dt);
  const td::SceneTree* tree = get_tree();
  if (tree && tree->input.is_action_just_pressed("enter") && !tree->input.is_action_pressed("alt")) {
    _on_SeedField_released();
    // Ends the frame here so that the same key press is not also taken as another command.
    return;
  }
  // Past this point keys are commands; letters of a code must not reach them.
  if (editing_seed) return;
  // Works whether or not the return button is visible.
  if (tree && tree->input.is_action_just_pressed("special")) {
    _on_ReturnButton_released();
    return;
  }
  // Direct browsing, wherever the selection stands.
  if (tree && tree->input.is_action_just_pressed("browse_previous")) _on_PreviousCharacter_released();
  else if (tree && tree->input.is_action_just_pressed("browse_next")) _on_NextCharacter_released();
  keyboard_selection();
}

void CharacterSelectionScreen::refresh_display(double dt) {
  update_rank_pips(dt);
  const bool padlocked = keylock_sprite && keylock_sprite->visible;
  if (auto* hint = get_node_as<td::Label>("LockedHint")) hint->visible = padlocked;
  // A character still to be unlocked stands in shadow behind its padlock.
  if (td::Sprite* image = selected_character.get()) image->self_modulate = padlocked ? LOCKED_TINT : td::Color{};
  if (auto* coins = get_node_as<td::Label>("MenuCoinCounter/Label")) coins->text = MainMenu::coin_counter_text(globals(*this).game_saver);
  if (td::Label* cost = cost_label.get()) {
    // The price is for the next rank; at the top rank or on a locked character a dash text
    // replaces it.
    const int r = shown_rank();
    cost->text = r < MAX_RANK && !shown_is_locked() ? "cost:" + std::to_string(calculate_upgrade_cost(r)) : "cost = ---";
  }
}

}  // namespace game
