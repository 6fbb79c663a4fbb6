/*
 * Builds the death menu and the leave menu as trees of labels, sprites and buttons on canvas
 * layers. The death menu is returned for the caller to own, while the leave menu is hung straight
 * on the camera with the pause button beside it. Both menu objects receive plain pointers to nodes
 * that the tree owns, so those pointers last no longer than the nodes do. Parts that must appear
 * later start hidden or with empty text.
 */
#include "game/scenes/in_run_menu_scenes.hpp"

#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/hud/controls_panel.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/player/death_menu.hpp"
#include "game/player/leave_the_game_menu.hpp"
#include "game/menus/menu_scene_parts.hpp"

namespace game {

namespace look = in_run_menu_look;

namespace {
constexpr const char* BUTTON_PICTURE = "Sprites/UI/Menu/Button.png";
constexpr const char* PANEL_PICTURE = "Sprites/UI/Menu/PromptPanel.png";
constexpr const char* PAUSE_BUTTON_PICTURE = "Sprites/UI/InRun/PauseButton.png";
constexpr const char* DEATH_PLATE_PICTURE = "Sprites/UI/InRun/DeathPlate.png";
// Colour bytes are divided by 255 to reach the 0 to 1 range: 0x14 is 20, which gives about 0.078.
const td::Color INK_DIM{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, look::DIM_ALPHA};

// The pause button shows its pressed frame while a finger holds it.
class PauseButtonLook : public td::Node {
 public:
  explicit PauseButtonLook(td::Ref<MenuButton> b) : td::Node("PressedLook"), button(b) {
    // Keeps the node processing while the game is paused, so the picture still follows the press
    // then.
    pause_mode = td::PauseMode::Process;
  }
  td::Ref<MenuButton> button;
  void _process(double) override {
    // A negative holding_finger means no finger, so finger 0 counts as a press. Either a finger or
    // the mouse gives frame 1, and letting go of both returns to frame 0.
    if (MenuButton* b = button.get()) b->frame = b->holding_finger >= 0 || b->held_by_mouse ? 1 : 0;
  }
};
}  // namespace

std::unique_ptr<DeathMenu> make_death_menu() {
  auto menu = std::make_unique<DeathMenu>();
  auto* layer = menu->make_child<td::CanvasLayer>("Layer", look::DEATH_MENU_LAYER);
  MenuButton* ret = add_menu_button(*layer, "Return", BUTTON_PICTURE, menu_look::BUTTON_SIZE, look::RETURN_AT, "Return");
  // The title appears with the button, once the last life is gone.
  auto* title_node = layer->make_child<td::Node2D>("Title");
  // Hiding this node hides what hangs under it: the plate with its texts, the summary lines and
  // the prompt. The summary lines stand at y 200, 212 and 224, the middle one in the warm colour.
  title_node->visible = false;
  auto* plate = title_node->make_child<td::Sprite>("Plate", DEATH_PLATE_PICTURE);
  plate->position = look::DEATH_PLATE_AT;
  td::Label* title = add_menu_label(*plate, "Title", "You died", {0, -6});
  title->font_scale = 2;
  title->position.y -= 4;
  add_menu_label(*plate, "Hint", "The coins of this run are banked", {0, 40}, td::Label::Align::Center,
                 menu_look::TEXT_DIM);
  // The run's summary, filled in when the fade starts.
  for (int i = 0; i < 3; ++i)
    add_menu_label(*title_node, "Summary" + std::to_string(i + 1), "",
                   {look::SUMMARY_AT.x, look::SUMMARY_AT.y + i * look::SUMMARY_LINE_STEP}, td::Label::Align::Center,
                   i == 1 ? menu_look::TEXT_WARM : menu_look::TEXT_DIM);
  add_prompt(*title_node, {{"attack", "return"}}, look::DEATH_PROMPT_AT)->add_plate();
  // The button is a child of the layer, not of the title node, so it has to be hidden on its own.
  ret->visible = false;
  menu->return_button = ret;
  menu->title = title_node;
  return menu;
}

void add_leave_the_game_menu(td::Node& camera) {
  auto* layer = camera.make_child<td::CanvasLayer>("LeaveTheGameMenuLayer", look::LEAVE_MENU_LAYER);
  auto* menu = layer->make_child<LeaveTheGameMenu>();
  auto* dim = menu->make_child<td::ColorRect>("Dim", td::Vec2{menu_look::SCREEN_W, menu_look::SCREEN_H}, INK_DIM);
  dim->position = {0, 0};
  menu->make_child<td::Sprite>("Panel", PANEL_PICTURE)->position = look::PANEL_AT;
  add_menu_label(*menu, "Question", LeaveTheGameMenu::QUESTION, look::QUESTION_AT);
  add_menu_label(*menu, "Hint", "Coins are banked, the score is not", look::HINT_AT, td::Label::Align::Center,
                 menu_look::TEXT_DIM);
  menu->yes = add_menu_button(*menu, "Yes", BUTTON_PICTURE, menu_look::BUTTON_SIZE, look::YES_AT, "Yes");
  menu->no = add_menu_button(*menu, "No", BUTTON_PICTURE, menu_look::BUTTON_SIZE, look::NO_AT, "No");
  menu->settings =
      add_menu_button(*menu, "Settings", BUTTON_PICTURE, menu_look::BUTTON_SIZE, look::SETTINGS_AT, "Settings");
  add_prompt(*menu, {{"ui_up+ui_down+ui_left+ui_right", "choose"}, {"attack", "press"}, {"esc", "play on"}},
             look::LEAVE_PROMPT_AT)
      ->add_plate();
  menu->add(std::make_unique<ControlsPanel>(ControlsPanel::Place::Pause));
  add_menu_label(*menu, "Seed", "", look::PAUSE_SEED_AT, td::Label::Align::Right, menu_look::TEXT_DIM);

  auto pause = std::make_unique<MenuButton>("PauseButton", PAUSE_BUTTON_PICTURE, look::PAUSE_BUTTON_SIZE);
  // Two frames side by side, released and pressed; PauseButtonLook picks between them.
  pause->hframes = 2;
  pause->position = look::PAUSE_BUTTON_AT;
  pause->visible = false;  // shown on phones by the menu when it enters the world
  // The layer takes ownership and pause is null after the move, so the code below goes through p.
  // The button sits beside the menu, not inside it, so hiding the menu leaves the button as it is.
  MenuButton* p = layer->add(std::move(pause));
  layer->add(std::make_unique<PauseButtonLook>(td::Ref<MenuButton>(p)));
  menu->pause_button = p;
}

}  // namespace game
