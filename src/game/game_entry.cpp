#include "game/game_entry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/animated_sprite.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/window_control.hpp"
#include "engine/y_sort.hpp"
#include "game/game_options.hpp"

// A small demo screen that shows the platform at work until the game's own screens take over:
// a cave patch from real pixel art, a robot that walks with the arrow keys, a spinning coin to
// pick up, text in the pixel font, and a synthesised sound on attack.
namespace trapdoor {

namespace {

constexpr int TILE = 16;
constexpr int COLS = td::SCREEN_WIDTH / TILE;                // 40
constexpr int ROWS = (td::SCREEN_HEIGHT + TILE - 1) / TILE;  // 23, the last one half shown
// The room's floor in cells; around it the wall tops, above it the wall's front face.
constexpr int ROOM_X0 = 3, ROOM_X1 = 36, ROOM_Y0 = 5, ROOM_Y1 = 19;
constexpr double WALK_SPEED = 110.0;    // px/s: crosses the room in about 5 s
constexpr double WALK_FPS = 9.0;        // walk cycle inside the 8-10 fps the art wants
constexpr double IDLE_FPS = 4.0;
constexpr double COIN_FPS = 10.0;
constexpr double COIN_BOB_HZ = 1.2;     // a slow bob reads as "pick me up"
constexpr double COIN_BOB_PX = 2.0;
constexpr double PICKUP_RADIUS = 14.0;  // about the robot's half width
constexpr double ATTACK_FLASH = 0.25;   // seconds the attack ring shows
// Where the coin goes next after each pickup: spread over the room, away from the start.
constexpr std::array<td::Vec2, 5> COIN_SPOTS{{{470, 220}, {150, 290}, {540, 125}, {300, 140}, {100, 170}}};
constexpr td::Rect2 WALK_AREA{{ROOM_X0 * TILE + 12.0, ROOM_Y0 * TILE + 8.0},
                              {(ROOM_X1 - ROOM_X0 + 1) * TILE - 24.0, (ROOM_Y1 - ROOM_Y0 + 1) * TILE - 20.0}};

// Floor variants are picked by a hash of the cell so the floor never visibly repeats.
int floor_variant(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 5u);
}

class DemoFloor : public td::Node2D {
 public:
  DemoFloor() : td::Node2D("DemoFloor") {}
  td::TextureId sheet = -1;
  void _ready() override { sheet = get_tree()->textures.load("Demo/CaveFloor.png"); }
  void _draw(td::Canvas& canvas) const override {
    if (sheet < 0) return;
    auto tile = [&](int frame, int x, int y) {
      td::Rect2 src{{frame * double(TILE), 0}, {double(TILE), double(TILE)}};
      canvas.draw_texture_region(sheet, src, {{x * double(TILE), y * double(TILE)}, {double(TILE), double(TILE)}});
    };
    for (int y = 0; y < ROWS; ++y)
      for (int x = 0; x < COLS; ++x) {
        bool in_cols = x >= ROOM_X0 && x <= ROOM_X1;
        if (in_cols && y >= ROOM_Y0 && y <= ROOM_Y1) tile(floor_variant(x, y), x, y);
        else if (in_cols && y == ROOM_Y0 - 1) tile(6, x, y);
        else tile(5, x, y);
      }
    const double left = ROOM_X0 * TILE, right = (ROOM_X1 + 1) * TILE;
    const double top = ROOM_Y0 * TILE, bottom = (ROOM_Y1 + 1) * TILE;
    const td::Color ink = td::Color::hex("#14101e");
    // The light comes from the top left: the front wall and the left wall shade the floor.
    canvas.draw_rect({{left, top}, {right - left, 5}}, td::Color::hex("#14101e60"));
    canvas.draw_rect({{left, top + 5}, {right - left, 3}}, td::Color::hex("#14101e30"));
    canvas.draw_rect({{left, top}, {4, bottom - top}}, td::Color::hex("#14101e40"));
    // Ink where the floor meets the wall tops, so the room reads as a pit in the rock.
    canvas.draw_rect({{left - 2, top - TILE}, {2, bottom - top + TILE + 2}}, ink);
    canvas.draw_rect({{right, top - TILE}, {2, bottom - top + TILE + 2}}, ink);
    canvas.draw_rect({{left - 2, bottom}, {right - left + 4, 2}}, ink);
  }
};

class DemoCoin : public td::Node2D {
 public:
  DemoCoin() : td::Node2D("DemoCoin") {}
  td::Vec2 spot = COIN_SPOTS[0];
  double bob = 0.0;
  td::AnimatedSprite* sprite = nullptr;

  void _ready() override {
    make_child<td::Sprite>("Shadow", "Demo/Shadow.png")->position = {0, 8};
    sprite = make_child<td::AnimatedSprite>("Sprite", "Demo/Coin.png");
    sprite->hframes = 4;
    sprite->add_animation("spin", {0, 1, 2, 3}, COIN_FPS);
    sprite->play("spin");
    position = spot;
  }
  void _process(double dt) override {
    bob += dt;
    sprite->position.y = std::round(std::sin(bob * td::TAU * COIN_BOB_HZ) * COIN_BOB_PX) - 2.0;
  }
};

class DemoWalker : public td::Node2D {
 public:
  DemoWalker() : td::Node2D("DemoWalker") {}
  td::AnimatedSprite* sprite = nullptr;
  td::AudioStreamPlayer* swing = nullptr;
  td::AudioStreamPlayer* chime = nullptr;
  td::Label* counter = nullptr;
  td::Ref<DemoCoin> coin;
  int coins = 0;
  size_t next_spot = 1;
  double flash = 0.0;

  void _ready() override {
    make_child<td::Sprite>("Shadow", "Demo/Shadow.png")->position = {0, 9};
    sprite = make_child<td::AnimatedSprite>("Sprite", "Demo/Walker.png");
    sprite->hframes = 6;
    sprite->position = {0, -2};
    sprite->add_animation("idle", {0, 1}, IDLE_FPS);
    sprite->add_animation("walk", {2, 3, 4, 5}, WALK_FPS);
    sprite->play("idle");
    swing = make_child<td::AudioStreamPlayer>("Swing", "Sounds/demo_swing.wav");
    chime = make_child<td::AudioStreamPlayer>("Chime", "Sounds/demo_coin.wav");
    position = {200, 220};
  }

  void _physics_process(double dt) override {
    td::Input& in = get_tree()->input;
    td::Vec2 dir = in.get_vector("ui_left", "ui_right", "ui_up", "ui_down");
    if (dir.length() > 1.0) dir = dir.normalized();
    position += dir * (WALK_SPEED * dt);
    position.x = std::clamp(position.x, WALK_AREA.position.x, WALK_AREA.end().x);
    position.y = std::clamp(position.y, WALK_AREA.position.y, WALK_AREA.end().y);
    if (dir.x != 0.0) sprite->flip_h = dir.x < 0.0;
    sprite->play(dir.length() > 0.05 ? "walk" : "idle");
  }

  // The attack shows as a warm ring that widens and fades, the colour of the player's shots.
  void _draw(td::Canvas& canvas) const override {
    if (flash <= 0.0) return;
    double t = 1.0 - flash / ATTACK_FLASH;
    td::Color c = td::Color::hex("#ffd86b");
    c.a = 1.0 - t * 0.7;
    double r = 10.0 + 10.0 * t;
    canvas.draw_ring({0, -2}, r - 2.0, r, 0.0, 1.0, c);
  }

  void _process(double dt) override {
    td::SceneTree* tree = get_tree();
    const td::Input& in = tree->input;
    if (in.is_action_just_pressed("attack")) {
      swing->play();
      flash = ATTACK_FLASH;
    }
    if (in.is_action_pressed("alt") && in.is_action_just_pressed("enter"))
      tree->window->set_fullscreen(!tree->window->is_fullscreen());
    if (in.is_action_just_pressed("esc")) tree->quit(0);
    flash = std::max(0.0, flash - dt);
    if (DemoCoin* c = coin.get(); c && c->position.distance_to(position) < PICKUP_RADIUS) {
      chime->play();
      ++coins;
      c->position = COIN_SPOTS[next_spot];
      next_spot = (next_spot + 1) % COIN_SPOTS.size();
      if (counter) counter->text = "Moedas: " + std::to_string(coins);
    }
  }
};

td::Label* add_label(td::Node* parent, const std::string& text, td::Vec2 at, const char* colour, int scale = 1) {
  auto* l = parent->make_child<td::Label>("Label", text);
  l->position = at;
  l->color = td::Color::hex(colour);
  l->font_scale = scale;
  l->shadow = true;
  return l;
}

}  // namespace

void start_game(td::SceneTree& tree, const GameOptions& options) {
  auto* screen = tree.root()->make_child<td::Node2D>("DemoScreen");
  screen->make_child<DemoFloor>();
  auto* entities = screen->make_child<td::YSort>("EntityLayer");
  td::Ref<DemoCoin> coin(entities->make_child<DemoCoin>());
  auto* walker = entities->make_child<DemoWalker>();
  walker->coin = coin;

  auto* hud = screen->make_child<td::CanvasLayer>("Hud", 1);
  auto* title = add_label(hud, "TRAPDOOR", {0, 18}, "#fff3b0", 3);
  title->width = td::SCREEN_WIDTH;
  title->align = td::Label::Align::Center;
  auto* sub = add_label(hud, "Catacumbas do Laboratório — demonstração", {0, 48}, "#c5cce0");
  sub->width = td::SCREEN_WIDTH;
  sub->align = td::Label::Align::Center;
  auto* help = add_label(hud, "Setas ou WASD: andar   Espaço: atacar   Alt+Enter: tela cheia   Esc: sair", {0, 336},
                         "#f4f4f8");
  help->width = td::SCREEN_WIDTH;
  help->align = td::Label::Align::Center;
  walker->counter = add_label(hud, "Moedas: 0", {ROOM_X1 * TILE - 40.0, 52}, "#ffd86b");
  if (options.test_mode) add_label(hud, "modo de teste", {ROOM_X0 * TILE, 52}, "#9bd65c");
}

}  // namespace trapdoor
