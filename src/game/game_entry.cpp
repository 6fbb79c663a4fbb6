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
constexpr int COLS = td::SCREEN_WIDTH / TILE;         // 40
constexpr int ROWS = (td::SCREEN_HEIGHT + TILE - 1) / TILE;  // 23, the last one half shown
constexpr int WALL_ROWS = 3;                          // two rows of wall top, then its front face
constexpr double WALK_SPEED = 110.0;                  // px/s: crosses the screen in about 5 s
constexpr double WALK_FPS = 9.0;                      // walk cycle inside the 8-10 fps the art wants
constexpr double IDLE_FPS = 4.0;
constexpr double COIN_FPS = 10.0;
constexpr double COIN_BOB_HZ = 1.2;                   // a slow bob reads as "pick me up"
constexpr double COIN_BOB_PX = 2.0;
constexpr double PICKUP_RADIUS = 14.0;                // about the robot's half width
constexpr double ATTACK_FLASH = 0.12;                 // seconds the robot glows after attacking
// Where the coin goes next after each pickup: spread over the room, away from the start.
constexpr std::array<td::Vec2, 5> COIN_SPOTS{{{470, 220}, {150, 300}, {560, 110}, {300, 130}, {90, 150}}};
constexpr td::Rect2 WALK_AREA{{20, WALL_ROWS * TILE + 14.0}, {td::SCREEN_WIDTH - 40.0, td::SCREEN_HEIGHT - WALL_ROWS * TILE - 24.0}};

// Floor variants are picked by a hash of the cell so the floor never visibly repeats.
int floor_variant(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 7u) < 4 ? 3 : static_cast<int>(h % 3u);  // mostly plain stone
}

class DemoFloor : public td::Node2D {
 public:
  DemoFloor() : td::Node2D("DemoFloor") {}
  td::TextureId sheet = -1;
  void _ready() override { sheet = get_tree()->textures.load("Demo/CaveFloor.png"); }
  void _draw(td::Canvas& canvas) const override {
    if (sheet < 0) return;
    for (int y = 0; y < ROWS; ++y)
      for (int x = 0; x < COLS; ++x) {
        int frame = y < WALL_ROWS - 1 ? 4 : y == WALL_ROWS - 1 ? 5 : floor_variant(x, y);
        td::Rect2 src{{frame * double(TILE), 0}, {double(TILE), double(TILE)}};
        canvas.draw_texture_region(sheet, src, {{x * double(TILE), y * double(TILE)}, {double(TILE), double(TILE)}});
      }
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
    sprite->modulate = flash > 0.0 ? td::Color::hex("#fff3b0") : td::Color{};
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
  auto* title = add_label(hud, "TRAPDOOR", {0, 6}, "#fff3b0", 2);
  title->width = td::SCREEN_WIDTH;
  title->align = td::Label::Align::Center;
  add_label(hud, "Setas ou WASD: andar   Espaço: atacar   Alt+Enter: tela cheia   Esc: sair", {8, 344}, "#f4f4f8");
  walker->counter = add_label(hud, "Moedas: 0", {560, 8}, "#ffd86b");
  if (options.test_mode) add_label(hud, "modo de teste", {8, 8}, "#9bd65c");
}

}  // namespace trapdoor
