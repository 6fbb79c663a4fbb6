/*
 * Builds the main menu, the table of finished runs, the continue prompt and the coin tally, and
 * registers them together with the character selection and settings screens. The builders here lay
 * a backdrop first, then add named labels, sprites and buttons at fixed screen positions, and
 * return the tree. They hand out no pointers to the children, so the names are what identifies a
 * button or label afterwards. Texts such as "Coins: 0" are placeholders until live values replace
 * them.
 */
#include "game/scenes/menu_scenes.hpp"

#include "engine/animation_player.hpp"
#include "engine/color_rect.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/menus/check_if_player_want_to_continue_menu.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_scene_parts.hpp"
#include "game/menus/runs_screen.hpp"

namespace game {

namespace {

using td::Vec2;
namespace look = menu_look;

// Four frames at this step make one turn of the coin in 0.48 seconds.
constexpr double COIN_SPIN_STEP = 0.12;
constexpr double CHARACTER_IDLE_STEP = 0.2;  // 5 frames a second, as the characters idle in a run
constexpr double NOTICE_PULSE = 1.2;         // seconds of one pulse of the unlock notice
constexpr double TORCH_FLICKER_STEP = 0.11;

}  // namespace

// Coin icon and "Coins: N", top right; the text is read from the bank every frame.
void add_coin_counter(td::Node& menu) {
  // Defined outside the unnamed namespace because the header offers it to other screens. The coin
  // and the label are placed relative to this node, so moving it moves both.
  auto* counter = menu.make_child<td::Node2D>("MenuCoinCounter");
  counter->position = {548, 14};
  auto* coin = counter->make_child<td::Sprite>("CoinSprite", "Sprites/UI/HUD/Coin.png");
  coin->hframes = 4;
  // The loop is added but would not start by itself without autoplay; compare the tally's coin,
  // which is left without it.
  add_frame_loop(*coin, "Default", COIN_SPIN_STEP, {0, 1, 2, 3})->autoplay = "Default";
  add_menu_label(*counter, "Label", "Coins: 0", {10, 0}, td::Label::Align::Left, look::TEXT_WARM);
}

namespace {

std::unique_ptr<td::Node> make_main_menu() {
  auto menu = std::make_unique<MainMenu>();
  add_menu_backdrop(*menu);
  auto* background = menu->make_child<td::Node2D>("MainMenuBackground");
  auto* title = background->make_child<td::Sprite>("Title", "Sprites/UI/Menu/Title.png");
  title->position = {320, 62};
  // The torches stand 140 to either side of the centre at 320. The right one starts at frame 2,
  // half of the four-frame loop, which puts it 0.22 seconds away from the left one.
  for (double x : {180.0, 460.0}) {
    auto* torch = background->make_child<td::Sprite>("Torch", "Sprites/UI/Menu/Torch.png");
    torch->hframes = 4;
    torch->position = {x, 58};
    // The two flames flicker out of step.
    add_frame_loop(*torch, "Default", TORCH_FLICKER_STEP, x < 320 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{2, 3, 0, 1})
        ->autoplay = "Default";
  }
  auto* pedestal = background->make_child<td::Sprite>("Pedestal", "Sprites/UI/Menu/Pedestal.png");
  pedestal->position = {320, 178};
  auto* character = background->make_child<td::Sprite>("CharSprite", "Sprites/UI/Menu/MenuCharacter.png");
  character->hframes = 4;
  character->position = {320, 146};
  add_frame_loop(*character, "Default", CHARACTER_IDLE_STEP, {0, 1, 2, 3})->autoplay = "Default";

  add_menu_label(*menu, "HighscoreLabel", "Highscore: 0", {14, 14}, td::Label::Align::Left, look::TEXT_WARM);
  add_coin_counter(*menu);

  td::Label* notice = add_menu_label(*menu, "UnlockedNewCharacterLabel", "", {0, 202}, td::Label::Align::Center,
                                     look::TEXT_WARM);
  // With x at 0 and the width of the whole screen, centring the text in the label centres it on
  // the screen whatever its length.
  notice->width = look::SCREEN_W;
  notice->visible = false;
  auto* clips = notice->make_child<td::AnimationPlayer>("AnimationPlayer");
  // The clip keeps the callback below, so it holds a Ref and checks it instead of trusting the
  // bare pointer.
  td::Ref<td::Label> n(notice);
  // The value runs from 0 to 1 and back, and it lowers the blue channel alone: at 0.6 seconds blue
  // is 1 - 0.35 = 0.65 and the text looks yellow. The first and last keys are equal, so the loop
  // closes without a jump. The clip is not started here.
  clips->add_clip("Standard", NOTICE_PULSE, true).property(
      [n](double v) {
        if (td::Label* l = n.get()) l->modulate = td::Color{1.0, 1.0, 1.0 - 0.35 * v, 1.0};
      },
      {{0.0, 0.0}, {NOTICE_PULSE / 2, 1.0}, {NOTICE_PULSE, 0.0}});

  add_menu_button(*menu, "NewGame", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, MainMenu::ONE_BUTTON_AT, "New Game");
  add_menu_button(*menu, "LoadButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, MainMenu::RIGHT_BUTTON_AT,
                  "Load");
  // What Load continues, under it.
  add_menu_label(*menu, "LoadWhat", "", {MainMenu::RIGHT_BUTTON_AT.x, MainMenu::RIGHT_BUTTON_AT.y + 22},
                 td::Label::Align::Center, look::TEXT_DIM)->visible = false;
  add_menu_button(*menu, "RunsButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, MainMenu::RUNS_AT, "Runs");
  add_menu_button(*menu, "QuitButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, MainMenu::LOWER_RIGHT_AT, "Quit");
  add_menu_button(*menu, "SettingsButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, MainMenu::LOWER_LEFT_AT,
                  "Settings");
  add_prompt(*menu, {{"ui_up+ui_down+ui_left+ui_right", "choose"}, {"attack", "press"}}, {320, PROMPT_Y});
  return menu;
}

std::unique_ptr<td::Node> make_runs_screen() {
  auto screen = std::make_unique<RunsScreen>();
  add_menu_backdrop(*screen);
  add_menu_label(*screen, "Heading", "Finished runs", {320, 14}, td::Label::Align::Center, look::TEXT_WARM);
  screen->make_child<td::Sprite>("Panel", "Sprites/UI/Menu/RunsPanel.png")->position = {320, 174};
  // Left edges of the columns (score, coins and time end at theirs).
  struct Column {
    // Serves both as the heading shown and as part of the heading's node name.
    const char* title;
    // Which edge this is depends on align: coins end at 446 and seed begins at 458, so 12 stay
    // free between them.
    double x;
    td::Label::Align align;
  };
  constexpr td::Label::Align L = td::Label::Align::Left, R = td::Label::Align::Right;
  // This table feeds the headings and the cells of the rows, so a column changed here stays lined
  // up in both.
  const Column columns[] = {{"date", 22, L},  {"character", 120, L}, {"how far", 208, L}, {"end", 334, L},
                            {"score", 408, R}, {"coins", 446, R},     {"seed", 458, L},    {"time", 616, R}};
  // The node name takes the title as it is, spaces included, as in "Title_how far". Rewording a
  // heading therefore renames its node.
  for (const Column& c : columns) add_menu_label(*screen, std::string("Title_") + c.title, c.title, {c.x, 42}, c.align, look::TEXT);
  auto* rows = screen->make_child<td::Node2D>("Rows");
  // A fixed set of rows is made once, however many runs there are, so a longer list has to be
  // shown by refilling these. The names count from 1 while i counts from 0.
  for (int i = 0; i < RunsScreen::VISIBLE_ROWS; ++i) {
    auto* row = rows->make_child<td::Node2D>("Row" + std::to_string(i + 1));
    // The band and the cells use y 0 within the row, so this one position places the whole line.
    row->position = {0, RunsScreen::FIRST_ROW_Y + i * RunsScreen::ROW_STEP};
    auto* band = row->make_child<td::Sprite>("Band", "Sprites/UI/Menu/SettingsRow.png");
    band->position = {320, 0};
    // The settings row picture is reused, stretched a little sideways and flattened to 0.62 of its
    // height to suit the tighter table.
    band->scale = {1.07, 0.62};
    band->visible = false;
    // Cells are named by their place in the table, from "C1" for the date to "C8" for the time.
    // Reordering the columns changes what a cell number means, so code that fills cells by name
    // has to change with it.
    for (size_t c = 0; c < std::size(columns); ++c)
      add_menu_label(*row, "C" + std::to_string(c + 1), "", {columns[c].x, 0}, columns[c].align, look::TEXT_DIM);
  }
  add_menu_label(*screen, "Empty", RunsScreen::EMPTY_TEXT, {320, 170}, td::Label::Align::Center, look::TEXT_DIM);
  add_menu_label(*screen, "Count", "", {616, 14}, td::Label::Align::Right, look::TEXT_DIM);
  add_menu_button(*screen, "Watch", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {184, 328}, "Watch");
  add_menu_button(*screen, "PlaySeed", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {320, 328}, "Play seed");
  add_menu_button(*screen, "Back", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {456, 328}, "Back");
  add_prompt(*screen, {{"ui_up+ui_down", "run"}, {"ui_left+ui_right", "choose"}, {"attack", "press"}, {"special", "back"}},
             {320, 352});
  return screen;
}

std::unique_ptr<td::Node> make_continue_prompt() {
  auto prompt = std::make_unique<CheckIfPlayerWantToContinueMenu>();
  add_menu_backdrop(*prompt);
  auto* panel = prompt->make_child<td::Sprite>("Panel", "Sprites/UI/Menu/PromptPanel.png");
  panel->position = {320, 170};
  td::Label* q = add_menu_label(*prompt, "Question", CheckIfPlayerWantToContinueMenu::QUESTION, {320, 124});
  q->align = td::Label::Align::Center;
  // The two buttons sit 68 to either side of the centre at 320.
  add_menu_button(*prompt, "Cancel", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {252, 214}, "Cancel");
  add_menu_button(*prompt, "Ok", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {388, 214}, "Ok");
  add_prompt(*prompt, {{"ui_up+ui_down+ui_left+ui_right", "choose"}, {"attack", "press"}, {"special", "cancel"}},
             {320, PROMPT_Y});
  return prompt;
}

std::unique_ptr<td::Node> make_coin_earner_scene() {
  auto tally = std::make_unique<CoinEarnerScene>();
  add_menu_backdrop(*tally);
  auto* panel = tally->make_child<td::Sprite>("Panel", "Sprites/UI/Menu/TallyPanel.png");
  panel->position = {320, 180};
  // Clear of the panel's top border, which it touched at the panel's very top.
  add_menu_label(*tally, "Heading", "Coins banked", {320, 134}, td::Label::Align::Center, look::TEXT_DIM);
  add_menu_label(*tally, "ThisRun", "This Run = 0", {320, 160}, td::Label::Align::Center, look::TEXT_WARM);
  auto* coin = tally->make_child<td::Sprite>("Coin", "Sprites/UI/HUD/Coin.png");
  coin->hframes = 4;
  coin->position = {320, 180};
  // No autoplay here, so the coin stands still until something plays "Default".
  add_frame_loop(*coin, "Default", COIN_SPIN_STEP, {0, 1, 2, 3});
  add_menu_label(*tally, "TotalCoins", "Total Coins = 0", {320, 200}, td::Label::Align::Center, look::TEXT_WARM);
  // The run's summary under the coins.
  tally->make_child<td::Sprite>("SummaryPanel", "Sprites/UI/Menu/SummaryPanel.png")->position = {320, 272};
  // The lines fall at y 260, 272 and 284, centred on the summary panel at 272. Writing 260.0 keeps
  // the sum a double; an int computed from i would be a narrowing conversion inside the braces and
  // would not compile.
  for (int i = 0; i < 3; ++i)
    add_menu_label(*tally, "Summary" + std::to_string(i + 1), "", {320, 260.0 + 12 * i}, td::Label::Align::Center,
                   i == 1 ? look::TEXT_WARM : look::TEXT_DIM);
  // No delay is passed to either timer, so they hold the defaults of td::Timer until other code
  // sets one.
  tally->make_child<td::Timer>("TimerToStartAdding");
  tally->make_child<td::Timer>("TimerToChangeScene");
  return tally;
}

}  // namespace

// The paths are plain strings, so a scene change must spell them exactly as here. The selection
// and settings builders come from the header and return the same pointer type as the local ones.
void register_menu_scenes(td::SceneLibrary& library) {
  library.add("Scenes/MainMenu", make_main_menu);
  library.add("Scenes/CheckIfPlayerWantToContinueMenu", make_continue_prompt);
  library.add("Scenes/CharacterSelectionScreen", make_character_selection_screen);
  library.add("Scenes/CoinEarnerScene", make_coin_earner_scene);
  library.add("Scenes/RunsScreen", make_runs_screen);
  library.add("Scenes/SettingsScreen", make_settings_screen);
}

}  // namespace game
