// The controls panel: shown in level 1 of the first runs until the player has walked and fired,
// kept in the pause menu, turned off by its setting, naming the keys, buttons or touch controls
// bound at the moment; the runs that reach the tally are counted for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/label.hpp"
#include "game/globals/player_settings.hpp"
#include "engine/pixel_font.hpp"
#include "game/hud/controls_panel.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/player/leave_the_game_menu.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

using Place = ControlsPanel::Place;
using Device = ControlsPanel::Device;

// Walks the tree depth first, testing a node before its children, and gives the first panel whose
// place matches, or nullptr. The place has to be part of the search because a level panel and a
// pause panel can be in the tree together.
ControlsPanel* find_in(td::Node& n, Place place) {
  if (auto* p = dynamic_cast<ControlsPanel*>(&n); p && p->place == place) return p;
  for (const auto& c : n.get_children())
    if (ControlsPanel* p = find_in(*c, place)) return p;
  return nullptr;
}

// Starts one level with the settings a test asks for, and clears it of enemies. Tests then press
// actions through hold or the harness and ask shown or panel what came of it. Each PanelRun owns a
// harness of its own, so no settings carry over from one case to the next.
struct PanelRun {
  std::unique_ptr<Harness> h;
  explicit PanelRun(int level, int finished_runs = 0, bool shown = true, bool phone = false) {
    h = std::make_unique<Harness>(BuildSwitches{.is_mobile_version = phone});
    // The settings are copied, edited and handed back whole through change, before start_level, so
    // the level already opens under them.
    SettingsValues v = settings().values;
    v.finished_runs = finished_runs;
    v.show_controls = shown;
    settings().change(v);
    h->start_level(level);
    h->step();
    // Nothing else acts on the player: the panel hears only what the test presses.
    for (auto& r : h->map().enemy_references)
      if (td::Node* n = r.get()) n->queue_free();
    // queue_free leaves the enemies in place until a frame ends; this frame takes them out before
    // the test's first press.
    h->step();
  }
  PlayerSettings& settings() const { return *player_settings(h->tree); }
  ControlsPanel* panel(Place place) const {
    return find_in(*h->tree.root(), place);
  }
  // False both when there is no such panel and when the panel or a parent of it is hidden, so a
  // false answer does not tell which.
  bool shown(Place place) const {
    ControlsPanel* p = panel(place);
    return p && p->is_visible_in_tree();
  }
  // Takes frames + 1 frames in all: the last one runs after the release, so the game sees the
  // action let go before the next press.
  void hold(std::string_view action, int frames) {
    h->press(action);
    h->step(frames);
    h->release(action);
    h->step();
  }
};

TEST(ControlsPanel, Level1OfTheFirstRunsShowsItUntilThePlayerHasWalkedAndFired) {
  struct Case {
    bool walk, fire, gone;
  };
  // All four mixes of walking and firing: either one alone must leave the panel up, and both
  // together must take it away.
  for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
    PanelRun run(1);
    // Checked before any input, or the last case would also pass with a panel that was never
    // there.
    ASSERT_TRUE(run.shown(Place::Level));
    if (c.walk) run.hold("ui_right", 10);
    if (c.fire) run.hold("attack", 10);
    // The fade time in seconds becomes frames at 60 a second. The cast drops a fraction of a
    // frame, and the five extra frames cover that.
    run.h->step(static_cast<int>(ControlsPanel::FADE_TIME * 60) + 5);
    EXPECT_EQ(run.shown(Place::Level), !c.gone) << c.walk << c.fire;
  }
}

TEST(ControlsPanel, ItFadesOverItsTimeOnceBothAreDone) {
  PanelRun run(1);
  run.hold("ui_right", 5);
  run.hold("attack", 5);
  ControlsPanel* p = run.panel(Place::Level);
  ASSERT_NE(p, nullptr);
  // The walk is already done, so the shot is what starts the fade. Holding attack takes 5 frames
  // and its release one, so at most six frames of fading have passed here.
  EXPECT_GT(p->fade, 0.5) << "still most of the way in just after the shot";
  EXPECT_LT(p->fade, 1.0) << "and already fading";
  EXPECT_DOUBLE_EQ(p->modulate.a, p->fade);
}

TEST(ControlsPanel, OnlyLevel1OfTheFirstTwoRunsWithTheSettingOnShowsItInPlay) {
  struct Case {
    int level, finished;
    bool setting, in_level;
  };
  // The first case is the plain one. The others change the finished runs, the level or the
  // setting: one finished run still shows the panel, two do not.
  for (Case c : {Case{1, 0, true, true}, Case{1, 1, true, true}, Case{1, 2, true, false}, Case{2, 0, true, false},
                 Case{1, 0, false, false}}) {
    PanelRun run(c.level, c.finished, c.setting);
    EXPECT_EQ(run.shown(Place::Level), c.in_level) << c.level << " " << c.finished << " " << c.setting;
  }
}

TEST(ControlsPanel, ThePauseMenuShowsItWhileTheSettingIsOnAndHidesTheLevelOne) {
  for (bool setting : {true, false}) {
    // Level 3 with five finished runs has no level panel, so what the pause menu shows here hangs
    // on the setting alone.
    PanelRun run(3, 5, setting);
    run.h->tap("esc");
    run.h->step(2);
    auto* menu = dynamic_cast<LeaveTheGameMenu*>(run.h->tree.find_node("LeaveTheGameMenu"));
    ASSERT_NE(menu, nullptr);
    // Without this, the case with the setting off would pass just because the menu had not opened.
    ASSERT_TRUE(menu->is_visible_in_tree());
    EXPECT_EQ(run.shown(Place::Pause), setting);
  }
  // Here the level panel would be up as well: a first run, in level 1, with nothing walked or
  // fired yet.
  PanelRun first(1);
  first.h->tap("esc");
  first.h->step(2);
  EXPECT_TRUE(first.shown(Place::Pause));
  EXPECT_FALSE(first.shown(Place::Level)) << "one panel at a time: the pause menu's";
}

// Gives the controls of the first row with exactly this action. A missing row gives a text that
// matches no expected one, so the check fails with a readable message.
std::string row_text(const std::vector<ControlsPanel::Row>& rows, const std::string& action) {
  for (const auto& r : rows)
    if (r.action == action) return r.controls;
  return "(no row)";
}

TEST(ControlsPanel, ItNamesTheControlsBoundNowForEachDevice) {
  PanelRun run(1);
  auto keys = ControlsPanel::rows_for(run.h->tree, Device::Keyboard);
  EXPECT_EQ(row_text(keys, "Move"), "Up/Left/Down/Right or W/A/S/D");
  EXPECT_EQ(row_text(keys, "Attack"), "Space or J");
  EXPECT_EQ(row_text(keys, "Special"), "K or Left Shift");
  EXPECT_EQ(row_text(keys, "Pause"), "Esc");

  SettingsValues v = run.settings().values;
  // Slot 0 is the first key named and slot 1 the second. Special goes from "K or Left Shift" to "X
  // or Left Shift", and Left's second key turns W/A/S/D into W/Q/S/D.
  v.controls.bind_key(ControlBindings::row_of("special"), 0, td::Key::X);
  v.controls.bind_key(ControlBindings::row_of("ui_left"), 1, td::Key::Q);
  // This leaves the keyboard rows alone and turns up further down, as the "RB" in the gamepad's
  // Attack row.
  v.controls.bind_pad(ControlBindings::row_of("attack"), td::PadButton::RightShoulder);
  run.settings().change(v);
  keys = ControlsPanel::rows_for(run.h->tree, Device::Keyboard);
  EXPECT_EQ(row_text(keys, "Special"), "X or Left Shift");
  EXPECT_EQ(row_text(keys, "Move"), "Up/Left/Down/Right or W/Q/S/D");

  EXPECT_EQ(ControlsPanel::device_for(run.h->tree), Device::Keyboard);
  // The pad is set straight on the input state. Until then device_for still answers Keyboard, even
  // with a pad button newly bound.
  run.h->tree.input.pads_connected = 1;
  run.h->tree.input.pad_kind = td::PadKind::Xbox;
  EXPECT_EQ(ControlsPanel::device_for(run.h->tree), Device::Gamepad);
  auto pad = ControlsPanel::rows_for(run.h->tree, Device::Gamepad);
  EXPECT_EQ(row_text(pad, "Move"), "Left stick or D-pad");
  EXPECT_EQ(row_text(pad, "Attack"), "RB or right trigger");
  EXPECT_EQ(row_text(pad, "Special"), "B");
  EXPECT_EQ(row_text(pad, "Pause"), "Menu");
  // What the panel shows is what rows_for says now.
  run.h->step();
  auto* shown = run.panel(Place::Level)->get_node_as<td::Label>("Control1");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text, "RB or right trigger");

  PanelRun phone(1, 0, true, true);
  EXPECT_EQ(ControlsPanel::device_for(phone.h->tree), Device::Touch);
  EXPECT_EQ(row_text(ControlsPanel::rows_for(phone.h->tree, Device::Touch), "Move"), "Drag on the left half");
}

TEST(ControlsPanel, EveryEndOfARunCountsTowardTheFirstRunsAndTheCountStopsThere) {
  Harness h;
  PlayerSettings& s = *player_settings(h.tree);
  EXPECT_TRUE(s.controls_panel_in_level_1());
  // Three runs reach the tally, one by each kind of end, each from a freshly started level. The
  // count must then stand at FIRST_RUNS.
  for (RunEnd end : {RunEnd::Left, RunEnd::Lost, RunEnd::Won}) {
    h.start_level(1);
    h.step();
    open_coin_tally(h.tree, end);
    h.step();
  }
  EXPECT_EQ(s.values.finished_runs, PlayerSettings::FIRST_RUNS);
  EXPECT_FALSE(s.controls_panel_in_level_1());
  EXPECT_TRUE(s.values.show_controls) << "the pause menu keeps it";
}

// Over a level the feet of the pause menu and of the settings stand on plates of their own, and the
// see-through settings panel opened from the pause menu hides the question beneath it.
TEST(Readability, TheFootOverALevelHasItsPlateAndThePauseQuestionStepsAsideForTheSettings) {
  PanelRun run(5);
  run.h->tap("esc");
  run.h->step(2);
  auto* menu = dynamic_cast<LeaveTheGameMenu*>(run.h->tree.find_node("LeaveTheGameMenu"));
  ASSERT_NE(menu, nullptr);
  // Gives an empty rectangle when the owner has no prompt, so a width above zero proves both the
  // prompt and its plate.
  auto plate_of = [](const td::Node& owner) -> td::Rect2 {
    const auto* prompt = owner.get_node_as<PromptLabel>("Prompt");
    return prompt ? prompt->plate_rect() : td::Rect2{};
  };
  const auto* prompt = menu->get_node_as<PromptLabel>("Prompt");
  const td::Rect2 plate = plate_of(*menu);
  EXPECT_GT(plate.size.x, prompt->text_width()) << "the whole line on it";
  EXPECT_LT(plate.position.x, -prompt->text_width() / 2.0) << "round the centred line";
  EXPECT_GE(plate.size.y, td::FONT_LINE_HEIGHT);
  EXPECT_DOUBLE_EQ(menu->modulate.a, 1.0);

  menu->_on_Settings_released();
  run.h->step(2);
  auto* settings = dynamic_cast<SettingsScreen*>(run.h->tree.find_node("SettingsScreen"));
  ASSERT_NE(settings, nullptr);
  EXPECT_GT(plate_of(*settings).size.x, 0.0) << "opened over the level";
  // The menu is hidden by its alpha and stays in the tree, which is why the same pointer can be
  // read again once the settings close.
  EXPECT_DOUBLE_EQ(menu->modulate.a, 0.0) << "the question does not read through the settings";
  run.h->tap("special");
  run.h->step(2);
  ASSERT_EQ(run.h->tree.find_node("SettingsScreen"), nullptr);
  EXPECT_DOUBLE_EQ(menu->modulate.a, 1.0) << "back with its question";

  // From the main menu the settings' foot lies on the screen's own band: no plate there.
  Harness menus;
  // The settings are put straight under the root with no level started, which is the case where
  // the plate's width must be zero.
  menus.tree.root()->add_child(menus.tree.scenes.instance("Scenes/SettingsScreen"));
  menus.step();
  auto* plain = dynamic_cast<SettingsScreen*>(menus.tree.find_node("SettingsScreen"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plate_of(*plain).size.x, 0.0);
}

}  // namespace
}  // namespace game::test
