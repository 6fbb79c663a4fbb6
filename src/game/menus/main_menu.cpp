/*
 * Binds the buttons by node name and lays them out once, depending on the saved run and the
 * platform. Each frame it then refreshes the score labels, reads the keys and tints the selected
 * button. Pointer, touch and keyboard share selected_button and the same release handlers. A
 * handler that leaves for another screen sets left_ and frees the menu; one that gives up early
 * leaves the menu usable.
 */
#include "game/menus/main_menu.hpp"

#include "engine/animation_player.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/level_names.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/saved_run.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/screen_flow.hpp"

namespace game {

namespace {
// Both texts open with the spaces that centre them.
constexpr const char* NEW_CHARACTER_TEXT = "          You unlocked a new character";
constexpr const char* MASTER_MODE_TEXT = "            You unlocked master mode";
}  // namespace

MainMenu::MainMenu() : td::CanvasLayer("MainMenu", 1) {}

// Has to run before the refs are used. Settings and Runs get no on_pressed, so MenuButton::press
// falls back to pushing their labels itself. The lambdas look their button up when they are
// called, and select ignores a null one.
void MainMenu::bind_children() {
  new_game = get_node_as<MenuButton>("NewGame");
  load_button = get_node_as<MenuButton>("LoadButton");
  quit_button = get_node_as<MenuButton>("QuitButton");
  settings_button = get_node_as<MenuButton>("SettingsButton");
  runs_button = get_node_as<MenuButton>("RunsButton");
  if (MenuButton* b = runs_button.get()) {
    b->on_released = [this] { _on_RunsButton_released(); };
    b->on_hovered = [this] { select(runs_button.get()); };
  }
  unlocked_new_character_label = get_node_as<td::Label>("UnlockedNewCharacterLabel");
  if (MenuButton* b = new_game.get()) {
    b->on_pressed = [this] { _on_NewGame_pressed(); };
    b->on_released = [this] { _on_NewGame_released(); };
    b->on_hovered = [this] { select(new_game.get()); };
  }
  if (MenuButton* b = load_button.get()) {
    b->on_pressed = [this] { _on_LoadButton_pressed(); };
    b->on_released = [this] { _on_LoadButton_released(); };
    b->on_hovered = [this] { select(load_button.get()); };
  }
  if (MenuButton* b = quit_button.get()) {
    b->on_pressed = [this] { _on_QuitButton_pressed(); };
    b->on_released = [this] { _on_QuitButton_released(); };
    b->on_hovered = [this] { select(quit_button.get()); };
  }
  if (MenuButton* b = settings_button.get()) {
    b->on_released = [this] { _on_SettingsButton_released(); };
    b->on_hovered = [this] { select(settings_button.get()); };
  }
}

// Asks only whether the section exists, so it is also true for a run whose level cannot be
// continued. New Game relies on this one, Load on has_run_to_continue.
bool MainMenu::has_saved_run() const {
  const GameSaver* saver = globals(*this).game_saver;
  return saver && saver->config.has_section("run_data");
}

bool MainMenu::has_run_to_continue() const {
  const GameSaver* saver = globals(*this).game_saver;
  return saver && saved_run_level(*saver) > 0;
}

void MainMenu::_ready() {
  bind_children();
  if (td::SceneTree* tree = get_tree()) check_if_player_wants_to_continue_menu = tree->scenes.get("Scenes/CheckIfPlayerWantToContinueMenu");
  // A damaged run whose level is no story level cannot be continued, only discarded by a new run.
  const bool saved = has_run_to_continue();
  if (MenuButton* load = load_button.get()) {
    load->visible = saved;
    load->position = RIGHT_BUTTON_AT;
  }
  // New Game moves left to x 252 only when Load takes x 388 beside it; alone, it sits at x 320.
  // The lower row follows the same pattern, with Settings alone at x 320 when Quit is hidden on a
  // phone.
  if (MenuButton* ng = new_game.get()) ng->position = saved ? LEFT_BUTTON_AT : ONE_BUTTON_AT;
  if (auto* what = get_node_as<td::Label>("LoadWhat")) {
    what->visible = saved;
    what->text = load_text(globals(*this).game_saver);
  }
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  const bool phone = gs && gs->is_mobile_version;
  if (MenuButton* quit = quit_button.get()) {
    quit->visible = !phone;
    quit->position = LOWER_RIGHT_AT;
  }
  if (MenuButton* s = settings_button.get()) s->position = phone ? LOWER_ONE_AT : LOWER_LEFT_AT;
  show_unlock_notice();
  refresh_labels();  // drawn once before the first update
  if (AudioManager* am = globals(*this).audio_manager) am->play_menu_music();
}

void MainMenu::show_unlock_notice() {
  GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  td::Label* label = unlocked_new_character_label.get();
  // Returning here leaves the unlock flags set, so a notice that could not be shown is not used
  // up.
  if (!label) return;
  const bool character = gs && gs->should_show_unlocked_new_character_screen;
  const bool master = gs && gs->should_show_unlocked_master_mode_screen;
  if (!character && !master) {
    label->visible = false;
    return;
  }
  // Master mode wins when both flags are set. Both are cleared below, so the character notice is
  // then not shown later. Past the check above gs cannot be null, because either flag being true
  // implies it.
  label->text = master ? MASTER_MODE_TEXT : NEW_CHARACTER_TEXT;
  label->visible = true;
  // The label is centred on the screen; its leading spaces would push the words right of centre.
  const size_t spaces = label->text.find_first_not_of(' ');
  // Centring counts the leading spaces too, which shifts the visible words right by half the
  // spaces' width. If the spaces measure 40 pixels, the words sit 20 too far right and the label
  // moves to x -20.
  label->position.x = -td::text_width(std::string(spaces, ' ')) / 2.0;
  if (auto* clips = label->get_node_as<td::AnimationPlayer>("AnimationPlayer")) clips->play("Standard");
  gs->should_show_unlocked_new_character_screen = false;
  gs->should_show_unlocked_master_mode_screen = false;
}

void MainMenu::play_ui_sound_1() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_1();
}

void MainMenu::play_ui_sound_2() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_2();
}

void MainMenu::select(MenuButton* b) {
  // Hover events for the button already selected make no sound and change nothing.
  if (!b || b == selected_button.get()) return;
  selected_button = b;
  play_ui_sound_2();
}

void MainMenu::_on_NewGame_pressed() {
  if (MenuButton* b = new_game.get()) b->push_label();
}

void MainMenu::_on_LoadButton_pressed() {
  if (MenuButton* b = load_button.get()) b->push_label();
}

void MainMenu::_on_QuitButton_pressed() {
  if (MenuButton* b = quit_button.get()) b->push_label();
}

void MainMenu::_on_NewGame_released() {
  if (left_) return;
  if (MenuButton* b = new_game.get()) b->put_label_back();
  play_ui_sound_1();
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  // A damaged run still brings up the prompt although Load is hidden, since starting anew would
  // discard it. If the prompt scene did not load, character selection opens directly.
  if (has_saved_run() && check_if_player_wants_to_continue_menu)
    tree->root()->add_child_deferred(check_if_player_wants_to_continue_menu.instance());
  else
    open_screen(*tree, character_selection_menu);
  left_ = true;
  queue_free();
}

void MainMenu::_on_LoadButton_released() {
  if (left_) return;
  // Hidden without a run to continue; a stale press must not start a run from nothing.
  if (!has_run_to_continue()) return;
  if (MenuButton* b = load_button.get()) b->put_label_back();
  play_ui_sound_1();
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  const int level = prepare_saved_run(*tree);
  MapGenerator* mg = globals(*this).map_generator;
  // A level of 0 means there is nothing to enter. Returning before left_ is set keeps the menu on
  // screen and responsive.
  if (level == 0 || !mg) return;
  std::unique_ptr<td::Node> world = tree->scenes.instance(game_world_scene);
  // The level is set on the generator before the world is handed over, because
  // add_world_then_generate is what starts the generating. Ownership of the world passes with the
  // move.
  mg->current_level = level;
  add_world_then_generate(*tree, std::move(world), print_continued_run);
  left_ = true;
  queue_free();
}

// Unlike the other release handlers, this one neither sets left_ nor frees the menu; it only asks
// the tree to quit.
void MainMenu::_on_QuitButton_released() {
  if (left_) return;
  if (MenuButton* b = quit_button.get()) b->put_label_back();
  play_ui_sound_1();
  if (td::SceneTree* tree = get_tree()) tree->quit(0);
}

void MainMenu::_on_RunsButton_released() {
  if (left_) return;
  if (MenuButton* b = runs_button.get()) b->put_label_back();
  play_ui_sound_1();
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  open_screen(*tree, "Scenes/RunsScreen");
  left_ = true;
  queue_free();
}

void MainMenu::_on_SettingsButton_released() {
  if (left_) return;
  if (MenuButton* b = settings_button.get()) b->put_label_back();
  play_ui_sound_1();
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  open_screen(*tree, settings_screen);
  left_ = true;
  queue_free();
}

// Moves the selection through three rows: New Game and Load, then Settings and Quit, then Runs. At
// most one arrow is handled per call, and "attack" is tested afterwards.
void MainMenu::keyboard_selection() {
  const td::SceneTree* tree = get_tree();
  if (!tree) return;
  const td::Input& in = tree->input;
  MenuButton* ng = new_game.get();
  MenuButton* load = load_button.get();
  MenuButton* quit = quit_button.get();
  MenuButton* settings = settings_button.get();
  const bool load_shown = load && load->visible;
  const bool quit_shown = quit && quit->visible;
  // The lower row: Settings, then Quit on desktop; down from the upper row goes to Quit there.
  MenuButton* lower = quit_shown ? quit : settings;
  // The sound plays even when the target is missing or already selected; a null target leaves the
  // selection as it was, so an arrow never clears it.
  auto arrow = [&](MenuButton* to) {
    play_ui_sound_2();
    if (to) selected_button = to;
  };
  MenuButton* sel = selected_button.get();
  if (!sel) {
    // With nothing selected, "attack" counts as New Game, so the menu can be used without touching
    // an arrow first.
    if (in.is_action_just_pressed("attack")) {
      _on_NewGame_released();
      return;
    }
    if (in.is_action_just_pressed("ui_down") || in.is_action_just_pressed("ui_up")) arrow(ng);
    else if (in.is_action_just_pressed("ui_right")) arrow(load_shown ? load : ng);
    else if (in.is_action_just_pressed("ui_left")) arrow(ng);
    return;
  }
  // sel is not null from here on, so a missing button, whose pointer is null, cannot match it in
  // these comparisons.
  const bool on_lower = sel == quit || sel == settings;
  MenuButton* runs = runs_button.get();
  if (sel == runs) {
    if (in.is_action_just_pressed("ui_up")) arrow(lower);
  } else if (on_lower) {
    // On a phone Quit is hidden and right does nothing in this row. On desktop, down from New Game
    // lands on Quit, left goes on to Settings, and up from either returns to New Game.
    if (in.is_action_just_pressed("ui_right") && quit_shown) arrow(quit);
    else if (in.is_action_just_pressed("ui_left") && settings) arrow(settings);
    else if (in.is_action_just_pressed("ui_up")) arrow(ng);
    else if (in.is_action_just_pressed("ui_down") && runs) arrow(runs);
  } else if (in.is_action_just_pressed("ui_right")) {
    arrow(load_shown ? load : ng);
  } else if (in.is_action_just_pressed("ui_left")) {
    arrow(ng);
  } else if (in.is_action_just_pressed("ui_down") && lower) {
    arrow(lower);
  }
  if (in.is_action_just_pressed("attack")) {
    // Read again because an arrow in this same frame may have moved the selection; "attack" then
    // acts on the new button.
    MenuButton* now = selected_button.get();
    if (now == ng) _on_NewGame_released();
    else if (now == load) _on_LoadButton_released();
    else if (now == quit) _on_QuitButton_released();
    else if (now == settings) _on_SettingsButton_released();
    else if (now == runs) _on_RunsButton_released();
  }
}

std::string MainMenu::load_text(const GameSaver* saver) {
  if (!saver) return {};
  const int level = saved_run_level(*saver);
  // An empty text matches the hidden Load button. A run without a stored name shows "?" before the
  // level name.
  if (level == 0) return {};
  return saver->read_string("run_data", "character_name", "?") + " - " + level_name(level);
}

std::string MainMenu::highscore_text(const GameSaver* saver) {
  const auto score = saver ? saver->read_int("persistent", "highscore", 0) : 0;
  return "Highscore: " + std::to_string(score);
}

std::string MainMenu::coin_counter_text(const GameSaver* saver) {
  const std::int64_t coins = saver ? saver->banked_coins() : 0;
  return "Coins: " + std::to_string(coins);
}

void MainMenu::refresh_labels() {
  const GameSaver* saver = globals(*this).game_saver;
  if (auto* l = get_node_as<td::Label>("HighscoreLabel")) l->text = highscore_text(saver);
  if (auto* l = get_node_as<td::Label>("MenuCoinCounter/Label")) l->text = coin_counter_text(saver);
}

void MainMenu::_process(double /*dt*/) {
  if (left_) return;
  refresh_labels();
  // Keys come before the tint, so the highlight moves in the same frame as the key press.
  keyboard_selection();
  const MenuButton* sel = selected_button.get();
  for (MenuButton* b : {new_game.get(), load_button.get(), quit_button.get(), settings_button.get(), runs_button.get()})
    if (b) tint_button(*b, b == sel);
}

}  // namespace game
