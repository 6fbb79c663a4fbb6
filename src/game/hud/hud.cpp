/*
 * Builds the in-game display as children of the camera and finds the player that its elements
 * show. add_display calls a builder for each group; a builder makes a node, gives it its place and
 * pictures, hangs labels and clips below it, and hands ownership to the camera. Child names
 * matter: AmountOfLives looks up the coin label and the key by name, and clips address their
 * pictures the same way. Elements call display_player with a cached Ref of their own.
 */
#include "game/hud/hud.hpp"

#include <memory>
#include <string>

#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/hud/amount_of_lives.hpp"
#include "game/hud/controls_panel.hpp"
#include "game/hud/debug_label_player_saved_data.hpp"
#include "game/hud/frame_rate_label.hpp"
#include "game/hud/has_key_sprite.hpp"
#include "game/hud/hearts_ui.hpp"
#include "game/hud/hud_phone_layout.hpp"
#include "game/hud/hud_text_plate.hpp"
#include "game/hud/level_label.hpp"
#include "game/hud/master_mode_label.hpp"
#include "game/player/player_character.hpp"
#include "game/hud/score_label.hpp"
#include "game/hud/special_bar.hpp"

namespace game {

namespace {

namespace at = hud_layout;
namespace look = hud_look;

// Clip timing that is ours to choose.
constexpr double HEART_GLINT_EVERY = 3.0;  // a glint now and then says "alive" without nagging
constexpr double GLINT_STEP = 0.08;
constexpr double COIN_SPIN_STEP = 1.0 / 8.0;
constexpr double KEY_GLINT_EVERY = 1.5;  // the key glows more eagerly: it opens the way out
constexpr double SHINE_STEP = 0.06;
constexpr double SHINE_REST = 0.5;        // the full meter's shine crosses, rests, crosses again
constexpr double SCORE_HOP = 3.0;         // pixels the score jumps on a change
constexpr double SCORE_SETTLE = 0.12;
constexpr double SCORE_FLASH = 0.25;
constexpr td::Vec2 LIVES_LABEL_OFFSET{15.0, 2.0};
constexpr double SIGN_WIDTH = 128.0;
// Half of SIGN_WIDTH to the left, so the centred text has its middle on the sign's origin.
constexpr td::Vec2 SIGN_TEXT_OFFSET{-64.0, -4.0};

// t = 0 gives a and t = 1 gives b, alpha included; t is not clamped, so callers keep it between
// the two.
td::Color mix(td::Color a, td::Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Pass `plate` as false for text that already lies on a picture. The label is returned so that the
// caller can go on to place it.
td::Label* styled(td::Label& l, td::Color colour, bool plate = true) {
  l.color = colour;
  l.shadow = true;
  l.pause_mode = td::PauseMode::Process;
  if (plate) l.make_child<HudTextPlate>();
  return &l;
}

// The position is that of the picture's corner, relative to `parent`, since centring is off.
td::Sprite* icon(td::Node& parent, std::string name, const char* sheet, int frames, td::Vec2 at_pos) {
  auto* s = parent.make_child<td::Sprite>(std::move(name), sheet);
  s->hframes = frames;
  s->centered = false;
  s->position = at_pos;
  return s;
}

// A still first frame, then a quick glint through the others, again every `every` seconds.
void glint_clip(td::Sprite& picture, int frames, double every, bool autoplay) {
  auto* ap = picture.make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& c = ap->add_clip("Standard", every, true);
  std::vector<std::pair<double, int>> keys{{0.0, 0}};
  // The glint is counted back from the clip's end. With 4 frames and `every` at 3.0, it starts at
  // 3.0 - 0.32 = 2.68, shows frames 1 to 3 at 2.68, 2.76 and 2.84, and returns to frame 0 at 2.92.
  // `every` must be longer than the glint, or these keys would fall before the one at 0.
  const double start = every - GLINT_STEP * frames;
  for (int i = 1; i < frames; ++i) keys.emplace_back(start + GLINT_STEP * (i - 1), i);
  keys.emplace_back(start + GLINT_STEP * (frames - 1), 0);
  c.frames("", keys);
  if (autoplay) ap->autoplay = "Standard";
}

void add_hearts(td::Node2D& camera) {
  auto hearts = std::make_unique<HeartsUI>();
  hearts->position = at::HEARTS;
  hearts->full_heart_texture = look::FULL_HEART;
  hearts->empty_heart_texture = look::EMPTY_HEART;
  for (int i = 0; i < HeartsUI::SLOTS; ++i) {
    // HeartsUI reaches its slots by child index, so heart i has to be child i, with nothing added
    // before it.
    td::Sprite* heart = icon(*hearts, "Heart" + std::to_string(i), look::FULL_HEART, look::HEART_FRAMES,
                             {at::HEART_SPACING * i, 0.0});
    // No autoplay, because HeartsUI::_ready starts these clips itself.
    glint_clip(*heart, look::HEART_FRAMES, HEART_GLINT_EVERY, false);
  }
  camera.add(std::move(hearts));
}

void add_special_bar(td::Node2D& camera) {
  auto holder = std::make_unique<td::Node2D>("SpecialBarZIndex");
  holder->position = at::SPECIAL_BAR;
  holder->pause_mode = td::PauseMode::Process;
  // Both constants are measured from the same origin, so their difference is the icon's offset
  // inside the holder.
  icon(*holder, "SpecialIcon", look::SPECIAL_STAR, 1, at::SPECIAL_ICON - at::SPECIAL_BAR);
  auto* bar = holder->make_child<SpecialBar>();
  bar->under_texture_path = look::SPECIAL_UNDER;
  bar->progress_texture_path = look::SPECIAL_FILL;
  icon(*bar, "Shine", look::SPECIAL_SHINE, look::SHINE_FRAMES, {});
  auto* ap = bar->make_child<td::AnimationPlayer>("AnimationPlayer");
  ap->add_clip("Standard", 0.1, true).frames("Shine", {{0.0, 0}});
  // Frame 0 comes last so that the rest is spent on it: seven steps of 0.06 s take 0.42 s, and
  // with the rest of 0.5 s the clip repeats every 0.92 s.
  std::vector<int> cross{1, 2, 3, 4, 5, 6, 0};
  ap->add_clip("Full", SHINE_STEP * static_cast<double>(cross.size()) + SHINE_REST, true)
      .frame_sequence("Shine", SHINE_STEP, cross);
  camera.add(std::move(holder));
}

void add_score(td::Node2D& camera) {
  auto owned = std::make_unique<td::Node2D>("ScoreZIndex");
  td::Node2D* holder = owned.get();
  holder->position = at::SCORE;
  holder->pause_mode = td::PauseMode::Process;
  auto* label = holder->make_child<ScoreLabel>();
  styled(*label, look::TEXT_PALE_YELLOW);
  label->align = td::Label::Align::Center;
  auto* ap = holder->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& hop = ap->add_clip("ChangeScore", SCORE_FLASH, false);
  // The score hops up and flashes white, then settles back into its pale yellow.
  td::Ref<td::Node2D> h(holder);
  // The heights are absolute, not added to the present one, so a clip restarted in mid-hop can't
  // make the score drift. The Ref is checked on each step because the holder may be gone by then.
  hop.property([h](double y) { if (td::Node2D* n = h.get()) n->position.y = y; },
               {{0.0, at::SCORE.y - SCORE_HOP}, {SCORE_SETTLE, at::SCORE.y}});
  td::Ref<td::Label> l(label);
  // The colour takes the whole 0.25 s of the clip, so it is still fading after the hop has settled
  // at 0.12 s.
  hop.property(
      [l](double t) {
        if (td::Label* lb = l.get()) lb->color = mix(look::TEXT_WHITE, look::TEXT_PALE_YELLOW, t);
      },
      {{0.0, 0.0}, {SCORE_FLASH, 1.0}});
  camera.add(std::move(owned));
}

void add_counters(td::Node2D& camera) {
  auto coin = std::make_unique<td::Sprite>("AmountOfCoins", look::COIN);
  coin->hframes = look::COIN_FRAMES;
  coin->centered = false;
  coin->position = at::COINS_ICON;
  coin->pause_mode = td::PauseMode::Process;
  auto* spin = coin->make_child<td::AnimationPlayer>("AnimationPlayer");
  // The length comes from COIN_FRAMES while the frames are listed by hand, so the two have to
  // change together.
  spin->add_clip("Standard", COIN_SPIN_STEP * look::COIN_FRAMES, true).frame_sequence("", COIN_SPIN_STEP, {0, 1, 2, 3});
  spin->autoplay = "Standard";
  camera.add(std::move(coin));
  // AmountOfLives::flow_row finds this holder and its label by these exact names; under other
  // names the life counter would no longer make room for a long coin count.
  auto coin_holder = std::make_unique<td::Node2D>("AmountOfCoinsLabelZIndex");
  coin_holder->position = at::COINS_LABEL;
  coin_holder->pause_mode = td::PauseMode::Process;
  styled(*coin_holder->make_child<td::Label>("AmountOfCoinsLabel", "x 0"), look::TEXT_WHITE);
  camera.add(std::move(coin_holder));

  auto lives = std::make_unique<AmountOfLives>();
  // A starting place only: flow_row sets the x of this node, and of the key below, again each
  // frame.
  lives->position = at::LIVES;
  icon(*lives, "Icon", look::LIFE, 1, {});
  styled(*lives->make_child<td::Label>("Label", "x 1"), look::TEXT_WHITE)->position = LIVES_LABEL_OFFSET;
  camera.add(std::move(lives));

  auto key = std::make_unique<HasKeySprite>();
  key->position = at::KEY;
  glint_clip(*key, look::KEY_FRAMES, KEY_GLINT_EVERY, true);
  camera.add(std::move(key));
}

void add_level_sign(td::Node2D& camera) {
  auto sign = std::make_unique<LevelLabel>();
  sign->make_child<td::Sprite>("Sign", look::LEVEL_SIGN);
  auto* text = sign->make_child<td::Label>("Label");
  styled(*text, look::TEXT_PALE_YELLOW, false);  // the sign is its own plate
  text->align = td::Label::Align::Center;
  text->width = SIGN_WIDTH;
  text->position = SIGN_TEXT_OFFSET;
  camera.add(std::move(sign));
}

}  // namespace

void add_display(td::Node2D& camera) {
  add_hearts(camera);
  add_special_bar(camera);
  add_score(camera);
  add_counters(camera);
  auto mark = std::make_unique<MasterModeLabel>();
  mark->position = at::MASTER_MODE;
  mark->make_child<HudTextPlate>();
  camera.add(std::move(mark));
  add_level_sign(camera);
  auto fps = std::make_unique<FrameRateLabel>();
  fps->position = at::FRAME_RATE;
  fps->make_child<HudTextPlate>();
  camera.add(std::move(fps));
  auto saved = std::make_unique<DebugLabelPlayerSavedData>();
  saved->position = at::DEBUG_TEXT;
  saved->make_child<HudTextPlate>();
  camera.add(std::move(saved));
  camera.add(std::make_unique<ControlsPanel>(ControlsPanel::Place::Level));
  camera.make_child<HudPhoneLayout>();  // last: the elements it moves are in place
}

PlayerCharacter* display_player(const td::Node& element, td::Ref<PlayerCharacter>& cache) {
  // The cached Ref gives null once its player is freed, and the search below then finds the next
  // one.
  if (PlayerCharacter* p = cache.get()) return p;
  const MapGenerator* mg = globals(element).map_generator;
  PlayerCharacter* p = mg ? mg->player.get() : nullptr;
  // The search by name is the fallback for a tree whose generator is absent or holds no player.
  // The cast turns a node of that name but another type into null.
  if (!p && element.get_tree()) p = dynamic_cast<PlayerCharacter*>(element.get_tree()->find_node("PlayerCharacter"));
  // A null is stored too, which simply makes the next call search again.
  cache = p;
  return p;
}

}  // namespace game
