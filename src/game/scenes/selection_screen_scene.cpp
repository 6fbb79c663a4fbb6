// The character selection screen's template: where everything sits, the slide of the portrait
// and the clips of its buttons.
#include <string>

#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/menus/character_attributes_ui.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/swipe_detector.hpp"
#include "game/menus/menu_scene_parts.hpp"
#include "game/scenes/menu_scenes.hpp"

namespace game {

namespace {

using td::Vec2;
namespace look = menu_look;

constexpr Vec2 PORTRAIT_AT{170, 110};
constexpr double SLIDE_TIME = 0.24;    // the whole slide: out, swap, in
constexpr double SLIDE_DISTANCE = 36;  // pixels the portrait travels each way
constexpr double RANK_PIP_SPACING = 14;
constexpr double STAT_PIP_SPACING = 10;
constexpr Vec2 PANEL_AT{338, 46};     // top-left of the attribute panel
constexpr double STAT_ROW_Y = 34, STAT_ROW_STEP = 20, STAT_PIPS_X = 100;
constexpr Vec2 SWITCH_AT{214, 306};
constexpr double SWITCH_TEXT_X = -30;  // "on" sits on the track left of the knob; "off" lands right of it

// The portrait slides out one way, takes the next picture at the midpoint and slides in from the
// other side; the screen ignores browsing until the clip has ended.
void add_slide_clip(td::AnimationPlayer& ap, CharacterSelectionScreen& screen, td::Sprite& portrait, const char* name,
                    double direction) {
  td::Ref<td::Sprite> p(&portrait);
  td::Ref<CharacterSelectionScreen> s(&screen);
  const double half = SLIDE_TIME / 2;
  td::AnimationClip& c = ap.add_clip(name, SLIDE_TIME, false);
  c.property(
      [p](double x) {
        if (td::Sprite* sp = p.get()) sp->position.x = PORTRAIT_AT.x + x;
      },
      {{0.0, 0.0}, {half - 1e-6, -direction * SLIDE_DISTANCE}, {half, direction * SLIDE_DISTANCE}, {SLIDE_TIME, 0.0}});
  c.property(
      [p](double a) {
        if (td::Sprite* sp = p.get()) sp->modulate.a = a;
      },
      {{0.0, 1.0}, {half, 0.0}, {SLIDE_TIME, 1.0}});
  c.call(half, [s] {
    if (CharacterSelectionScreen* sc = s.get()) sc->load_selected_char_texture();
  });
}

void add_attribute_panel(td::Node& screen) {
  auto* ui = screen.make_child<CharacterAttributesUI>();
  ui->position = PANEL_AT;
  auto* panel = ui->make_child<td::Sprite>("Panel", "Sprites/UI/Menu/AttributesPanel.png");
  panel->centered = false;
  add_menu_label(*ui, "Heading", "Attributes", {132, 16}, td::Label::Align::Center, look::TEXT_DIM);
  const char* captions[] = {"Health", "Attack", "Walk speed", "Fire rate", "Greed"};
  for (size_t b = 0; b < CharacterAttributesUI::BARS.size(); ++b) {
    auto* row = ui->make_child<td::Node2D>(std::string(CharacterAttributesUI::BARS[b]));
    row->position = {14, STAT_ROW_Y + STAT_ROW_STEP * static_cast<double>(b)};
    add_menu_label(*row, "Caption", captions[b], {0, 0}, td::Label::Align::Left, look::TEXT);
    for (int i = 0; i < CharacterAttributesUI::PIPS_PER_BAR; ++i) {
      const Vec2 at{STAT_PIPS_X + STAT_PIP_SPACING * i, 0};
      row->make_child<td::Sprite>("Slot" + std::to_string(i), "Sprites/UI/Menu/StatSlot.png")->position = at;
      row->make_child<td::Sprite>("Pip" + std::to_string(i), "Sprites/UI/Menu/StatPip.png")->position = at;
    }
  }
  add_menu_label(*ui, "SpecialText", "", {14, 142}, td::Label::Align::Left, look::TEXT_WARM);
}

}  // namespace

std::unique_ptr<td::Node> make_character_selection_screen() {
  auto screen = std::make_unique<CharacterSelectionScreen>();
  CharacterSelectionScreen& s = *screen;
  add_menu_backdrop(s);
  // First among the screen's children, so it hears a touch before the buttons, which then tell it
  // that the touch was theirs.
  s.make_child<SwipeDetector>();
  add_menu_label(s, "Title", "Choose your character", {320, 12}, td::Label::Align::Center, look::TEXT_DIM);
  // What an upgrade can be paid from.
  add_coin_counter(s);

  auto* pedestal = s.make_child<td::Sprite>("Pedestal", "Sprites/UI/Menu/Pedestal.png");
  pedestal->position = {PORTRAIT_AT.x, PORTRAIT_AT.y + 30};
  auto* portrait = s.make_child<td::Sprite>("SelectedCharacter");
  portrait->position = PORTRAIT_AT;
  auto* slide = portrait->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_slide_clip(*slide, s, *portrait, "GoRight", +1.0);
  add_slide_clip(*slide, s, *portrait, "GoLeft", -1.0);
  auto* padlock = s.make_child<td::Sprite>("KeylockSprite", "Sprites/UI/Menu/Padlock.png");
  padlock->position = {PORTRAIT_AT.x, PORTRAIT_AT.y + 4};
  add_menu_label(s, "CharacterName", "", {PORTRAIT_AT.x, PORTRAIT_AT.y + 44});
  // The five places of the ranks, so a row of pips reads as so many out of five.
  auto* slots = s.make_child<td::Node2D>("RankSlots");
  slots->position = {PORTRAIT_AT.x, PORTRAIT_AT.y + 58};
  for (int i = 0; i < 5; ++i)
    slots->make_child<td::Sprite>("RankSlot", "Sprites/UI/Menu/RankSlot.png")->position = {RANK_PIP_SPACING * (i - 2), 0};
  auto* rank = s.make_child<td::Node2D>("Rank");
  rank->position = {PORTRAIT_AT.x, PORTRAIT_AT.y + 58};
  for (int i = 0; i < 5; ++i)
    rank->make_child<td::Sprite>("RankPip" + std::to_string(i + 1), "Sprites/UI/Menu/RankPip.png")->position = {
        RANK_PIP_SPACING * (i - 2), 0};

  MenuButton* prev = add_menu_button(s, "PreviousCharacter", "Sprites/UI/Menu/ArrowLeft.png", look::ARROW_SIZE,
                                     {PORTRAIT_AT.x - 62, PORTRAIT_AT.y}, "");
  MenuButton* next = add_menu_button(s, "NextCharacter", "Sprites/UI/Menu/ArrowRight.png", look::ARROW_SIZE,
                                     {PORTRAIT_AT.x + 62, PORTRAIT_AT.y}, "");
  MenuButton* upgrade = add_menu_button(s, "UpgradeButton", "Sprites/UI/Menu/TallButton.png", look::TALL_BUTTON_SIZE,
                                        {PORTRAIT_AT.x, 212}, "Upgrade", -6);
  add_menu_label(*upgrade, "CostLabel", "cost = ---", {0, 6}, td::Label::Align::Center, look::TEXT);
  MenuButton* play = add_menu_button(s, "PlayButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE,
                                     {PORTRAIT_AT.x, 258}, "Play");
  for (MenuButton* b : {prev, next, upgrade, play}) add_glint_clip(*b);

  MenuButton* master = add_menu_button(s, "MasterModeButton", "Sprites/MasterModeSwitch.png", {72, 20}, SWITCH_AT, "");
  master->hframes = 1;
  add_menu_label(*master, "Caption", "Master mode", {-44, 0}, td::Label::Align::Right, look::TEXT);
  add_menu_label(*master, "State", CharacterSelectionScreen::SWITCH_OFF_TEXT, {SWITCH_TEXT_X, 0},
                 td::Label::Align::Left, look::TEXT);
  add_menu_button(s, "ReturnButton", "Sprites/UI/Menu/Button.png", look::BUTTON_SIZE, {70, 40}, "Back");

  add_attribute_panel(s);
  add_menu_label(s, "LockedHint", "Defeat bosses to unlock\nmore characters", {470, 140});

  // The seed of the next run: Enter or a tap to type it, empty for a random one.
  MenuButton* seed = add_menu_button(s, "SeedField", "Sprites/UI/Menu/SeedField.png", {124, 18}, {470, 272}, "");
  seed->hframes = 1;
  add_menu_label(*seed, "Caption", "Seed", {-70, 0}, td::Label::Align::Right, look::TEXT_DIM);
  add_menu_label(*seed, "Code", CharacterSelectionScreen::RANDOM_SEED_TEXT, {0, 0}, td::Label::Align::Center, look::TEXT_DIM);

  auto* start = s.make_child<td::Node2D>("StartFromLabel");
  start->position = {470, 306};
  add_menu_label(*start, "Caption", "Start from level", {-8, 0}, td::Label::Align::Right, look::TEXT_DIM);
  start->make_child<td::Sprite>("Field", "Sprites/UI/Menu/StartField.png")->position = {20, 0};
  add_menu_label(*start, "StartFrom", "", {20, 0}, td::Label::Align::Center, look::TEXT_WARM);
  add_prompt(s, {{"ui_up+ui_down+ui_left+ui_right", "select"}, {"browse_previous+browse_next", "browse"}, {"attack", "press"},
                 {"special", "back"}, {"enter", "seed"}},
             {320, PROMPT_Y});
  return screen;
}

}  // namespace game
