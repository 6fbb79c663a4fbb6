/*
 * Assembles the player camera with what is fixed to the screen: the on-screen area, two
 * countdowns, the display, the boss intro, the boss bars, the dialogue box, the touch controls and
 * the leave-the-game menu. Positions are measured from the middle of the screen, the camera's own
 * origin. The build functions add children to the camera and, where its code needs them, store
 * pointers in its fields. The boss intro is driven by a single clip whose events pause the game,
 * move the pieces and let the game go on again.
 */
#include "game/scenes/player_camera_scene.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/ring_progress.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/touch/analog.hpp"
#include "game/hud/boss_health_bar.hpp"
#include "game/camera/dialogue.hpp"
#include "game/touch/fire_button.hpp"
#include "game/hud/hud.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/player_camera_tuning.hpp"
#include "game/touch/special_button.hpp"
#include "game/scenes/in_run_menu_scenes.hpp"

namespace game {

namespace tune = camera_tuning;

namespace {

const td::Color INK = td::Color::hex("#14101e");
const td::Color TEXT_WHITE = td::Color::hex("#f4f4f8");
const td::Color TEXT_PALE_YELLOW = td::Color::hex("#fff3b0");
const td::Color BAND_EDGE = td::Color::hex("#a8453d");

// Only the name and the one-shot flag are set, so the waiting time is left for whoever starts the
// timer. The caller passes ownership on to the camera.
std::unique_ptr<td::Timer> one_shot(const char* name) {
  auto t = std::make_unique<td::Timer>(name);
  t->one_shot = true;
  return t;
}

// Ease-out keys from a to b over [t0, t0 + length]: fast at first, settling at the end.
std::vector<std::pair<double, double>> ease_out(double t0, double length, double a, double b) {
  std::vector<std::pair<double, double>> keys;
  constexpr int STEPS = 6;
  // Seven keys, both ends included, so the curve begins exactly at a and finishes exactly at b.
  for (int i = 0; i <= STEPS; ++i) {
    const double u = static_cast<double>(i) / STEPS;
    // Halfway through, u = 0.5 gives 0.75, so a move from 0 to 100 has already reached 75.
    const double eased = 1.0 - (1.0 - u) * (1.0 - u);
    keys.emplace_back(t0 + u * length, a + (b - a) * eased);
  }
  return keys;
}

// Ease-in: slow to leave, then quick.
std::vector<std::pair<double, double>> ease_in(double t0, double length, double a, double b) {
  std::vector<std::pair<double, double>> keys;
  constexpr int STEPS = 6;
  for (int i = 0; i <= STEPS; ++i) {
    const double u = static_cast<double>(i) / STEPS;
    // The mirror of ease_out: at u = 0.5 the factor is 0.25, so a move from 0 to 100 has only
    // reached 25.
    keys.emplace_back(t0 + u * length, a + (b - a) * u * u);
  }
  return keys;
}

// Joins two key lists without sorting, so b's times must come after a's. The first list is taken
// by value and extended, which leaves the caller's own list alone.
std::vector<std::pair<double, double>> concat(std::vector<std::pair<double, double>> a,
                                              const std::vector<std::pair<double, double>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds the hidden band, name and picture, then the "ShowUp" clip that plays them. The name and
// sprite are left empty here; the camera gets pointers to both so it can fill them in for the boss
// at hand.
void build_boss_intro(PlayerCamera& cam) {
  auto* intro = cam.make_child<td::Node2D>("BossIntroAnimator");
  intro->visible = false;
  const double w = tune::SCREEN_SIZE.x, h = tune::INTRO_BAND_HEIGHT;
  auto* band = intro->make_child<td::ColorRect>("Band", td::Vec2{w, h}, td::Color{INK.r, INK.g, INK.b, 0.85});
  // Half the size is subtracted to centre the band on the camera, as its position is its top left
  // corner.
  band->position = {-w / 2.0, -h / 2.0};
  band->make_child<td::ColorRect>("TopEdge", td::Vec2{w, 2.0}, BAND_EDGE)->position = {0.0, 3.0};
  // Mirrors the top edge: 2 px thick and starting at h - 5, it leaves 3 px of band below it, just
  // as the top edge leaves 3 above.
  band->make_child<td::ColorRect>("BottomEdge", td::Vec2{w, 2.0}, BAND_EDGE)->position = {0.0, h - 5.0};

  auto* name_parent = intro->make_child<td::Node2D>("BossNameParent");
  // The clip slides this parent, so the label can be placed within it without disturbing the
  // slide.
  name_parent->position = tune::INTRO_NAME_POSITION;
  auto* name = name_parent->make_child<td::Label>("BossNameLabel");
  name->font_scale = 2;
  name->color = TEXT_PALE_YELLOW;
  name->shadow = true;
  auto* sprite = intro->make_child<td::Sprite>("BossSprite");
  sprite->position = tune::INTRO_SPRITE_POSITION;

  auto* ap = intro->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& c = ap->add_clip("ShowUp", tune::INTRO_LENGTH, false);
  td::Ref<PlayerCamera> self(&cam);
  td::Ref<td::Node2D> intro_ref(intro), name_ref(name_parent);
  td::Ref<td::Sprite> sprite_ref(sprite);
  td::Ref<td::ColorRect> band_ref(band);
  // The timeline has three parts: sliding in from 0 to in, standing still until hold, and leaving
  // from hold to hold + out. The tuning values must keep that order, and hold + out must not pass
  // INTRO_LENGTH.
  const double in = tune::INTRO_SLIDE_IN, hold = tune::INTRO_HOLD_UNTIL, out = tune::INTRO_SLIDE_OUT;
  const double d = tune::INTRO_SLIDE_DISTANCE;
  // The pause made here is lifted by the event at hold + out. A clip that ended before that event
  // would leave the game paused.
  c.call(0.0, [self, intro_ref] {
    if (td::Node2D* n = intro_ref.get()) n->visible = true;
    if (PlayerCamera* p = self.get()) {
      p->pause_game();
      p->play_enter_boss_intro_sound();
    }
  });
  c.property([band_ref](double a) { if (td::ColorRect* b = band_ref.get()) b->modulate.a = a; },
             {{0.0, 0.0}, {in, 1.0}, {hold, 1.0}, {hold + out, 0.0}});
  const double nx = tune::INTRO_NAME_POSITION.x, sx = tune::INTRO_SPRITE_POSITION.x;
  // The name comes from the left and goes back there. With a rest position of -100 and a distance
  // of 400 it runs from -500 to -100, then back to -500. Between the two lists the last key of one
  // and the first of the next hold the same value, so the name stands still.
  c.property([name_ref](double x) { if (td::Node2D* n = name_ref.get()) n->position.x = x; },
             concat(ease_out(0.0, in, nx - d, nx), ease_in(hold, out, nx, nx - d)));
  // Same movement from the other side: the picture starts d to the right of its place and leaves
  // to the right.
  c.property([sprite_ref](double x) { if (td::Sprite* s = sprite_ref.get()) s->position.x = x; },
             concat(ease_out(0.0, in, sx + d, sx), ease_in(hold, out, sx, sx + d)));
  c.call(hold, [self] {
    if (PlayerCamera* p = self.get()) p->play_exit_boss_intro_sound();
  });
  // Hides the intro before the game resumes and the boss music starts, so play never continues
  // behind the band.
  c.call(hold + out, [self, intro_ref] {
    if (td::Node2D* n = intro_ref.get()) n->visible = false;
    if (PlayerCamera* p = self.get()) {
      p->unpause_game();
      p->play_boss_music();
    }
  });
  cam.boss_intro_animator = ap;
  cam.boss_name_label = name;
  cam.boss_sprite = sprite;
}

void build_boss_bars(PlayerCamera& cam) {
  auto* parent = cam.make_child<td::Node2D>("BossHealthParent");
  parent->pause_mode = td::PauseMode::Stop;  // the bars stand still during the intro's pause
  // Captures by reference, which is fine only because the lambda is used inside this function and
  // not stored.
  auto bar = [&](const char* name, td::Vec2 at) {
    auto* b = parent->make_child<BossHealthBar>(name);
    b->position = at;
    b->size = tune::BOSS_BAR_SIZE;
    b->under_texture_path = tune::BOSS_BAR_UNDER_PICTURE;
    b->progress_texture_path = tune::BOSS_BAR_FILL_PICTURE;
    return b;
  };
  cam.boss_1_health = bar("Boss1Health", tune::BOSS_BAR_1_POSITION);
  cam.boss_2_health = bar("Boss2Health", tune::BOSS_BAR_2_POSITION);
}

void build_dialogue(PlayerCamera& cam) {
  auto* d = cam.make_child<Dialogue>();
  d->position = tune::DIALOGUE_POSITION;
  // Added before the text, so the box is drawn beneath it.
  d->make_child<td::Sprite>("Box", tune::DIALOGUE_BOX_PICTURE);
  auto* text = d->make_child<td::Label>("Text");
  text->position = tune::DIALOGUE_TEXT_OFFSET;
  text->width = tune::DIALOGUE_TEXT_WIDTH;
  text->color = TEXT_WHITE;
  text->shadow = true;
  d->text_line = text;
  cam.dialogue = d;
}

// The tuning gives the two buttons' places in screen pixels from the top left corner, while
// children are placed from the middle, so half the screen is subtracted. On a 640 by 360 screen,
// (508, 230) becomes (188, 50).
void build_touch_controls(PlayerCamera& cam) {
  const td::Vec2 half = tune::SCREEN_SIZE * 0.5;
  auto* stick = cam.make_child<Analog>();
  stick->modulate.a = tune::STICK_ALPHA;
  stick->stick = stick->make_child<td::Sprite>("Stick", tune::STICK_KNOB_PICTURE);

  auto* special = cam.make_child<SpecialButton>();
  special->position = tune::SPECIAL_BUTTON_SCREEN_POSITION - half;
  auto* ring = special->make_child<td::RingProgress>("SpecialRing");
  ring->inner_radius = tune::SPECIAL_RING_INNER;
  ring->outer_radius = tune::SPECIAL_RING_OUTER;
  ring->back_color = td::Color::hex("#8b93af");
  special->special_ring = ring;
  auto* glow = special->make_child<td::Sprite>("Glow", tune::SPECIAL_GLOW_PICTURE);
  glow->hframes = tune::SPECIAL_GLOW_FRAMES + 1;  // frame 0 is empty
  auto* ap = special->make_child<td::AnimationPlayer>("AnimationPlayer");
  // Skips the empty frame 0. With 5 glow frames the sheet is cut into 6 and the loop plays 1 to 5.
  std::vector<int> glint;
  for (int i = 1; i <= tune::SPECIAL_GLOW_FRAMES; ++i) glint.push_back(i);
  ap->add_clip("Full", tune::SPECIAL_GLOW_STEP * tune::SPECIAL_GLOW_FRAMES, true)
      .frame_sequence("Glow", tune::SPECIAL_GLOW_STEP, glint);
  // Returns the glow to its empty frame; without it the last glint shown by "Full" would stay on
  // the button.
  ap->add_clip("Default", 0.1, false).frame_sequence("Glow", 0.1, {0});
  special->animation_player = ap;

  auto* fire = cam.make_child<FireButton>();
  fire->position = tune::FIRE_BUTTON_SCREEN_POSITION - half;
}

}  // namespace

std::unique_ptr<PlayerCamera> make_player_camera() {
  auto cam = std::make_unique<PlayerCamera>();
  // Notices enemies that overlap the view. Being on no layer and not monitorable, it is not itself
  // found by other areas.
  auto* area = cam->make_child<td::Area2D>("OnScreenArea");
  area->shape = td::Shape2D::rect(tune::ON_SCREEN_AREA_SIZE);
  area->collision_layer = 0;
  area->collision_mask = layers::ENEMY;
  area->monitorable = false;
  cam->on_screen_area = area;
  cam->return_focus_to_player_timer = cam->add(one_shot("ReturnFocusToPlayerTimer"));
  cam->hitstun_freeze_timer = cam->add(one_shot("HitstunFreezeTimer"));
  // The on-screen display, drawn under the boss intro, bars, dialogue and touch controls.
  add_display(*cam);
  // Later children are drawn over earlier ones, so the order of these calls is the order of the
  // layers, with the menu on top. Moving a call changes what covers what.
  build_boss_intro(*cam);
  build_boss_bars(*cam);
  build_dialogue(*cam);
  build_touch_controls(*cam);
  add_leave_the_game_menu(*cam);
  return cam;
}

}  // namespace game
