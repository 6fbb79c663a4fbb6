// The SDL platform without a display: input combining, the renderer on SDL's software renderer,
// and the mixer's volume curve.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/camera2d.hpp"
#include "engine/canvas.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"
#include "platform/sdl_input.hpp"
#include "platform/sdl_mixer_audio.hpp"
#include "platform/sdl_platform.hpp"
#include "platform/sdl_render_backend.hpp"
#include "tools/lib/asset_text.hpp"
#include "tools/lib/image_io.hpp"
#include "tools/lib/wav_file.hpp"

using namespace td;

namespace {

SDL_Event key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event axis(Uint8 which_axis, double value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 7;
  e.caxis.axis = which_axis;
  e.caxis.value = static_cast<Sint16>(value * 32767);
  return e;
}

// A table of the tests' own, with names the game does not use: the platform knows no action by name.
constexpr KeyBinding TEST_KEYS[] = {
    {Key::Space, "fire"}, {Key::J, "fire"}, {Key::Left, "walk_west"}, {Key::A, "walk_west"}};
constexpr PadButtonBinding TEST_PAD[] = {{PadButton::A, "fire"}, {PadButton::Start, "menu"}};
constexpr InputBindings TEST_BINDINGS{TEST_KEYS, TEST_PAD, "walk_west", "walk_east", "walk_north", "walk_south", "fire"};

SDL_Event pad_button(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = 7;
  e.cbutton.button = button;
  return e;
}

// Events the engine receives for one frame, as "action+" / "action-".
std::vector<std::string> frame(Input& input, uint64_t n) {
  std::vector<std::string> out;
  for (const InputEvent& e : input.begin_frame(n))
    if (e.type == InputEvent::Type::Action) out.push_back(e.action + (e.pressed ? "+" : "-"));
  return out;
}

}  // namespace

TEST(SdlInput, AnActionStaysHeldWhileAnyOfItsSourcesIs) {
  Input input;
  SdlInput sdl(input, TEST_BINDINGS);
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_EQ(frame(input, 1), std::vector<std::string>{"fire+"});
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_J));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));  // auto-repeat is not a new press
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(frame(input, 2).empty());
  EXPECT_TRUE(input.is_action_pressed("fire"));
  sdl.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9));
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_J));
  EXPECT_TRUE(frame(input, 3).empty());  // the trigger still holds it
  sdl.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.1));
  EXPECT_EQ(frame(input, 4), std::vector<std::string>{"fire-"});
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_F13));  // unbound keys do nothing
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_K));
  EXPECT_TRUE(frame(input, 5).empty());
}

TEST(SdlInput, PadButtonsDriveTheActionsTheTableGivesThem) {
  Input input;
  SdlInput sdl(input, TEST_BINDINGS);
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));  // not in the table
  EXPECT_EQ(frame(input, 1), std::vector<std::string>{"menu+"});
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
  EXPECT_EQ(frame(input, 2), (std::vector<std::string>{"fire+", "menu-"}));  // Space still holds fire
}

TEST(SdlInput, ALiveTableRebindsAtOnceAndTheOldKeyNoLongerDrivesTheAction) {
  Input input;
  BindingTable table(TEST_BINDINGS);
  SdlInput sdl(input, table);
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_EQ(frame(input, 1), std::vector<std::string>{"fire+"});
  // Rebound while Space is held: fire is let go rather than left stuck under the old key.
  table.keys[0].key = Key::X;
  table.changed();
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_X));
  EXPECT_TRUE(input.begin_frame(2).size() >= 1);
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_X));
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  frame(input, 3);
  EXPECT_FALSE(input.is_action_pressed("fire"));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(frame(input, 4).empty()) << "the old key drives nothing";
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_X));
  EXPECT_EQ(frame(input, 5), std::vector<std::string>{"fire+"});
}

TEST(SdlInput, EveryKeyAndPadButtonGoingDownIsReportedForAScreenThatWaitsForOne) {
  Input input;
  SdlInput sdl(input, TEST_BINDINGS);
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_Q));  // bound to nothing
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_Q, 1));
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_Q));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_F13));  // no key of ours
  sdl.handle(pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y));
  std::vector<std::pair<InputEvent::Type, int>> got;
  for (const InputEvent& e : input.begin_frame(1))
    if (e.type == InputEvent::Type::KeyPress || e.type == InputEvent::Type::PadPress) got.emplace_back(e.type, e.code);
  EXPECT_EQ(got, (std::vector<std::pair<InputEvent::Type, int>>{{InputEvent::Type::KeyPress, int(Key::Q)},
                                                                {InputEvent::Type::PadPress, int(PadButton::Y)}}));
}

TEST(InputNames, EveryKeyAndButtonNameReadsBackAndEachPadFamilyLabelsItsOwnButtons) {
  for (int k = 0; k < KEY_COUNT; ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_EQ(key_from_name(key_name(key)), key) << key_name(key);
    EXPECT_FALSE(key_label(key).empty());
  }
  for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
    EXPECT_EQ(pad_button_from_name(pad_button_name(static_cast<PadButton>(b))), static_cast<PadButton>(b));
  EXPECT_EQ(key_from_name("Spacebar"), std::nullopt);
  EXPECT_EQ(pad_button_label(PadButton::A, PadKind::PlayStation), "Cross");
  EXPECT_EQ(pad_button_label(PadButton::A, PadKind::Nintendo), "B");  // the bottom button
  EXPECT_EQ(pad_button_label(PadButton::Start, PadKind::Xbox), "Menu");
  EXPECT_EQ(pad_button_label(PadButton::DpadUp, PadKind::PlayStation), "D-pad Up");
}

TEST(SdlInput, EveryKeyAndPadButtonNamesItsOwnSdlControl) {
  std::set<int> keys;
  for (int k = 0; k <= static_cast<int>(Key::F12); ++k) {
    SDL_Scancode sc = sdl_scancode(static_cast<Key>(k));
    EXPECT_NE(sc, SDL_SCANCODE_UNKNOWN) << "key " << k;
    keys.insert(sc);
  }
  EXPECT_EQ(keys.size(), static_cast<size_t>(Key::F12) + 1) << "two keys share a scancode";
  // Spot checks at the ends of each run the mapping counts through.
  std::pair<Key, SDL_Scancode> known[] = {
      {Key::A, SDL_SCANCODE_A}, {Key::Z, SDL_SCANCODE_Z}, {Key::Num1, SDL_SCANCODE_1}, {Key::Num0, SDL_SCANCODE_0},
      {Key::F1, SDL_SCANCODE_F1}, {Key::F12, SDL_SCANCODE_F12}, {Key::Left, SDL_SCANCODE_LEFT},
      {Key::KeypadEnter, SDL_SCANCODE_KP_ENTER}, {Key::RightAlt, SDL_SCANCODE_RALT}};
  for (auto [key, sc] : known) EXPECT_EQ(sdl_scancode(key), sc) << SDL_GetScancodeName(sc);
  std::set<int> buttons;
  for (int b = 0; b <= static_cast<int>(PadButton::DpadRight); ++b) {
    SDL_GameControllerButton sb = sdl_pad_button(static_cast<PadButton>(b));
    EXPECT_NE(sb, SDL_CONTROLLER_BUTTON_INVALID) << "button " << b;
    buttons.insert(sb);
  }
  EXPECT_EQ(buttons.size(), static_cast<size_t>(PadButton::DpadRight) + 1);
}

TEST(SdlInput, APressCarriesTheAltHeldWithIt) {
  static constexpr KeyBinding keys[] = {{Key::LeftAlt, "chord"}, {Key::Return, "confirm"}, {Key::KeypadEnter, "confirm"}};
  Input input;
  SdlInput sdl(input, InputBindings{keys, {}, "", "", "", "", ""});
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_LALT, 0, KMOD_LALT));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 0, KMOD_LALT));
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_LALT));
  EXPECT_EQ(frame(input, 1), (std::vector<std::string>{"chord+", "confirm+", "chord-"}));
  EXPECT_FALSE(input.is_action_pressed("chord"));
  EXPECT_EQ(input.action_press_modifiers("confirm"), InputEvent::MOD_ALT);
  sdl.handle(key(SDL_KEYUP, SDL_SCANCODE_RETURN));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
  frame(input, 2);
  EXPECT_EQ(input.action_press_modifiers("confirm"), 0);
}

TEST(SdlInput, StickHasADeadZoneAndAnalogStrength) {
  Input input;
  SdlInput sdl(input, TEST_BINDINGS);
  sdl.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0.2));
  EXPECT_TRUE(frame(input, 1).empty());
  sdl.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0.625));  // halfway between the dead zone and full
  frame(input, 2);
  EXPECT_NEAR(input.get_action_strength("walk_east"), 0.5, 0.01);
  sdl.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0));
  std::vector<std::string> ev = frame(input, 3);
  EXPECT_EQ(ev, (std::vector<std::string>{"walk_west+", "walk_east-"}));
  EXPECT_DOUBLE_EQ(input.get_action_strength("walk_west"), 1.0);
  sdl.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 1.0));
  frame(input, 4);
  EXPECT_EQ(input.get_vector("walk_west", "walk_east", "walk_north", "walk_south"), (Vec2{-1, 1}));
}

TEST(SdlInput, FocusLossLetsEverythingGoAndTheMouseIsAFingerOnlyInTouchMode) {
  Input input;
  SdlInput sdl(input, TEST_BINDINGS);
  sdl.window_to_logical = [](Vec2 p) { return p * 0.5; };
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 60;
  sdl.handle(down);
  frame(input, 1);
  EXPECT_FALSE(input.is_touch_down(0));
  sdl.mouse_is_finger = true;
  sdl.handle(down);
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  frame(input, 2);
  EXPECT_TRUE(input.is_touch_down(0));
  EXPECT_EQ(input.touch_position(0), (Vec2{50, 30}));
  sdl.release_all();
  EXPECT_EQ(frame(input, 3), std::vector<std::string>{"walk_west-"});
  EXPECT_FALSE(input.is_touch_down(0));
  sdl.handle(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));  // pressed again after the focus came back
  EXPECT_EQ(frame(input, 4), std::vector<std::string>{"walk_west+"});
}

TEST(SdlPlatform, WindowOpensAtTheLargestWholeFactorThatFitsWithItsFrame) {
  struct Case {
    int usable_w, usable_h, frame_w, frame_h, scale;
  } cases[] = {
      {1280, 720, 0, 0, 2},     // no frame: 2x fills the screen exactly
      {1280, 720, 2, 30, 1},    // the title bar leaves no room for 2x
      {1920, 1050, 2, 30, 2},   // a full-HD desktop with a panel
      {1920, 1080, 0, 0, 3},
      {2560, 1400, 4, 40, 3},
      {3840, 2110, 4, 40, 5},
      {640, 360, 2, 30, 1},     // never below 1x, even where 1x does not fit
      {300, 200, 0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(window_scale_for(c.usable_w, c.usable_h, c.frame_w, c.frame_h), c.scale)
        << c.usable_w << "x" << c.usable_h << " frame " << c.frame_w << "x" << c.frame_h;
}

TEST(SdlPlatform, SoundDriversThatPrintTheirOwnFailuresAreTriedOnlyWithASoundCard) {
  EXPECT_EQ(audio_driver_order(false).find("alsa"), std::string::npos);
  EXPECT_NE(audio_driver_order(true).find("alsa"), std::string::npos);
  EXPECT_EQ(audio_driver_order(false).find("pulseaudio"), audio_driver_order(true).find("pulseaudio"));
}

TEST(SdlMixerAudio, VolumeInDecibels) {
  struct Case {
    double db;
    int volume;
  } cases[] = {{0, 128}, {-6.0206, 64}, {-20, 13}, {-80, 0}, {-1000, 0}, {6, 128}};
  for (const Case& c : cases) EXPECT_EQ(SdlMixerAudio::mixer_volume(c.db), c.volume) << c.db;
}

TEST(SdlMixerAudio, VoicesRestartThemselvesAndOverlapEachOther) {
  // The dummy driver mixes without a sound card, so this runs on any machine.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / ("trapdoor_audio_" + std::to_string(::getpid()));
  std::string err;
  ASSERT_TRUE(tdtools::write_file((dir / "Sounds/beep.wav").string(),
                                  tdtools::encode_wav(std::vector<float>(22050, 0.25f)), err));
  std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::open(dir.string(), err);
  ASSERT_TRUE(audio) << err;
  EXPECT_NEAR(audio->stream_length("Sounds/beep.wav"), 1.0, 0.01);
  EXPECT_EQ(audio->stream_length("Sounds/missing.wav"), 0.0);
  audio->play(1, "Sounds/beep.wav", 0.0, false);
  audio->play(2, "Sounds/beep.wav", -6.0, true);
  EXPECT_TRUE(audio->is_playing(1));
  EXPECT_TRUE(audio->is_playing(2));
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio->play(1, "Sounds/beep.wav", 0.0, false);  // restarts its own channel
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio->stop(1);
  EXPECT_FALSE(audio->is_playing(1));
  EXPECT_TRUE(audio->is_playing(2));
  audio->play(3, "Sounds/missing.wav", 0.0, false);  // a missing file is silence, not a crash
  EXPECT_FALSE(audio->is_playing(3));
  // More voices than channels: the oldest one-shot gives way, the looping one keeps playing.
  for (uint32_t v = 10; v < 10 + SdlMixerAudio::CHANNELS + 4; ++v) audio->play(v, "Sounds/beep.wav", 0.0, false);
  EXPECT_TRUE(audio->is_playing(2));
  EXPECT_TRUE(audio->is_playing(10 + SdlMixerAudio::CHANNELS + 3));
  EXPECT_FALSE(audio->is_playing(10));
  audio.reset();
  std::filesystem::remove_all(dir);
}

TEST(SdlMixerAudio, ThePlayersVolumesReachTheChannelsPlayingNowAndLater) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / ("trapdoor_levels_" + std::to_string(::getpid()));
  std::string err;
  for (const char* f : {"Sounds/beep.wav", "Music/loop.wav"})
    ASSERT_TRUE(tdtools::write_file((dir / f).string(), tdtools::encode_wav(std::vector<float>(22050, 0.25f)), err));
  std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::open(dir.string(), err);
  ASSERT_TRUE(audio) << err;
  audio->play(1, "Music/loop.wav", 0.0, true);
  audio->play(2, "Sounds/beep.wav", 0.0, true);
  EXPECT_EQ(audio->voice_mixer_volume(1), 128);
  audio->set_levels(0.25, 0.5);
  EXPECT_EQ(audio->voice_mixer_volume(1), 32) << "the music playing now follows";
  EXPECT_EQ(audio->voice_mixer_volume(2), 64);
  audio->play(3, "Sounds/beep.wav", -6.0206, true);
  EXPECT_EQ(audio->voice_mixer_volume(3), 32) << "its own level, then the group's";
  audio->set_volume(3, 0.0);
  EXPECT_EQ(audio->voice_mixer_volume(3), 64);
  audio->set_levels(0.0, 1.0);
  EXPECT_EQ(audio->voice_mixer_volume(1), 0);
  audio.reset();
  std::filesystem::remove_all(dir);
}

namespace {

struct SoftwareScreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareScreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareScreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

class SdlRenderer : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("trapdoor_render_" + std::to_string(::getpid()));
  TextureCache textures;
  void SetUp() override {
    std::filesystem::create_directories(dir);
    textures.data_dir = dir.string();
    // 2 x 1: red then blue.
    std::vector<unsigned char> png;
    std::string err;
    ASSERT_TRUE(tdtools::encode_png(2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, png, err));
    ASSERT_TRUE(tdtools::write_file((dir / "rb.png").string(), png, err)) << err;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Renders and reads the frame back through the screenshot path.
  std::vector<uint8_t> draw(const DrawList& list) {
    SoftwareScreen screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    SdlRenderBackend backend(screen.renderer, textures);
    EXPECT_TRUE(backend.ok()) << backend.error();
    backend.present_to_window = false;
    backend.render(list);
    std::string path = (dir / "shot.png").string(), bytes, err;
    EXPECT_TRUE(backend.save_screenshot(path));
    EXPECT_TRUE(tdtools::read_file(path, bytes));
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_TRUE(tdtools::decode_png(std::vector<unsigned char>(bytes.begin(), bytes.end()), w, h, px, err)) << err;
    EXPECT_EQ(w, SCREEN_WIDTH);
    EXPECT_EQ(h, SCREEN_HEIGHT);
    return px;
  }
  static uint32_t at(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[(static_cast<size_t>(y) * SCREEN_WIDTH + x) * 4];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  }
};

DrawCommand rect(Rect2 r, Color c) {
  DrawCommand d;
  d.kind = DrawKind::Rect;
  d.size = r.size;
  d.xform = Transform2D::make(r.position, 0, {1, 1});
  d.color = c;
  return d;
}

}  // namespace

TEST_F(SdlRenderer, RectsSpritesTextAndRings) {
  DrawList list;
  list.clear_color = Color::hex("#14101e");
  list.commands.push_back(rect({{10, 10}, {20, 10}}, Color::hex("#2353a0")));
  DrawCommand sprite;
  sprite.kind = DrawKind::Sprite;
  sprite.texture = textures.load("rb.png");
  ASSERT_GE(sprite.texture, 0);
  sprite.src = {{0, 0}, {2, 1}};
  sprite.size = {2, 1};
  sprite.xform = Transform2D::make({100, 100}, 0, {10, 10});
  sprite.flip_h = true;
  sprite.color = Color{0.5, 1, 1, 1};
  list.commands.push_back(sprite);
  DrawCommand text;
  text.kind = DrawKind::Text;
  list.set_text(text, "I");
  text.font_scale = 2;
  text.xform = Transform2D::make({200, 200}, 0, {1, 1});
  text.color = Color::hex("#fff3b0");
  list.commands.push_back(text);
  DrawCommand ring;
  ring.kind = DrawKind::Ring;
  ring.inner_radius = 20;
  ring.outer_radius = 30;
  ring.ratio = 0.5;  // clockwise from angle 0 (right) through the bottom to the left
  ring.xform = Transform2D::make({400, 200}, 0, {1, 1});
  ring.color = Color::hex("#e06bd1");
  list.commands.push_back(ring);

  std::vector<uint8_t> px = draw(list);
  EXPECT_EQ(at(px, 15, 15), 0x2353a0u);
  EXPECT_EQ(at(px, 9, 9), 0x14101eu);       // clear colour outside
  EXPECT_EQ(at(px, 104, 104), 0x0000ffu);   // flipped: blue on the left, which the tint keeps
  EXPECT_EQ(at(px, 115, 104), 0x800000u);   // the tint halves red
  EXPECT_EQ(at(px, 200, 200), 0xfff3b0u);   // the I's top bar, two pixels per font pixel
  EXPECT_EQ(at(px, 203, 206), 0xfff3b0u);   // its stem
  EXPECT_EQ(at(px, 200, 206), 0x14101eu);
  EXPECT_EQ(at(px, 400, 225), 0xe06bd1u);   // below the centre: inside the half ring
  EXPECT_EQ(at(px, 400, 175), 0x14101eu);   // above: not part of this half
  EXPECT_EQ(at(px, 400, 200), 0x14101eu);   // the hole
}

TEST_F(SdlRenderer, WholeFactorLetterboxAndPointerMapping) {
  SoftwareScreen screen(1400, 800);  // fits 2x (1280 x 720) with bars
  SdlRenderBackend backend(screen.renderer, textures);
  ASSERT_TRUE(backend.ok());
  backend.render(DrawList{});
  SDL_Rect r = backend.screen_rect();
  EXPECT_EQ(r.x, 60);
  EXPECT_EQ(r.y, 40);
  EXPECT_EQ(r.w, 1280);
  EXPECT_EQ(r.h, 720);
  EXPECT_EQ(backend.output_to_logical({60 + 640, 40 + 360}), (Vec2{320, 180}));
  // the copy is whole pixels: the frame's corner pixel lands exactly on the bar's edge
  auto* px = static_cast<Uint32*>(screen.surface->pixels);
  EXPECT_EQ(px[40 * 1400 + 59] & 0xffffffu, 0u);         // black bar
  EXPECT_NE(px[40 * 1400 + 60] & 0xffffffu, 0u);         // ink clear colour of the frame
}

TEST_F(SdlRenderer, MissingPicturesAreSkippedNotFatal) {
  DrawList list;
  DrawCommand sprite;
  sprite.kind = DrawKind::Sprite;
  sprite.texture = textures.add("gone.png", {4, 4});  // registered, but no file behind it
  sprite.src = {{0, 0}, {4, 4}};
  sprite.size = {4, 4};
  list.commands.push_back(sprite);
  list.commands.push_back(rect({{0, 0}, {2, 2}}, Color::hex("#ffffff")));
  std::vector<uint8_t> px = draw(list);
  EXPECT_EQ(at(px, 1, 1), 0xffffffu);
}

// A picture whose header claims more than any sheet of the game is refused unread (a small file
// can claim gigabytes of pixels), a damaged one after the decoder fails; each line names its file.
TEST_F(SdlRenderer, OversizedOrDamagedPicturesAreRefusedNamingTheirFile) {
  std::vector<unsigned char> good;
  std::string err;
  ASSERT_TRUE(tdtools::encode_png(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200), good, err));
  std::string bomb(good.begin(), good.begin() + 33);  // signature and IHDR, then 20000 x 20000
  for (int i : {16, 20}) {
    bomb[static_cast<size_t>(i)] = 0;
    bomb[static_cast<size_t>(i) + 1] = 0;
    bomb[static_cast<size_t>(i) + 2] = static_cast<char>(20000 >> 8);
    bomb[static_cast<size_t>(i) + 3] = static_cast<char>(20000 & 0xff);
  }
  std::string damaged(good.begin(), good.end());
  damaged.resize(damaged.size() / 2);  // the pixels cut short
  ASSERT_TRUE(tdtools::write_file((dir / "bomb.png").string(), std::vector<unsigned char>(bomb.begin(), bomb.end()), err));
  ASSERT_TRUE(
      tdtools::write_file((dir / "damaged.png").string(), std::vector<unsigned char>(damaged.begin(), damaged.end()), err));
  DrawList list;
  for (const char* name : {"bomb.png", "damaged.png"}) {
    DrawCommand sprite;
    sprite.kind = DrawKind::Sprite;
    sprite.texture = textures.add(name, {8, 8});
    sprite.src = {{0, 0}, {8, 8}};
    sprite.size = {8, 8};
    list.commands.push_back(sprite);
  }
  ::testing::internal::CaptureStderr();
  draw(list);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("bomb.png: larger than 4096 x 4096 pixels"), std::string::npos) << said;
  EXPECT_NE(said.find("damaged.png: damaged picture"), std::string::npos) << said;
}

namespace {

// A cave of opaque pieces none of which has the clear colour, seen through a camera.
struct PaintedCave {
  SceneTree tree;
  Camera2D* camera = nullptr;
  TileMap* map = nullptr;
  PaintedCave(const std::filesystem::path& dir, Vec2 at, double zoom) {
    // Four 16 x 16 pieces in a row, each a gradient so that a piece sampled off by a texel still
    // shows no clear colour, only a seam does.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x) {
        const auto piece = static_cast<unsigned char>(x / 16);
        rgba.insert(rgba.end(), {static_cast<unsigned char>(90 + 30 * piece), static_cast<unsigned char>(100 + 8 * (x % 16)),
                                 static_cast<unsigned char>(100 + 8 * y), 255});
      }
    std::vector<unsigned char> png;
    std::string err;
    EXPECT_TRUE(tdtools::encode_png(64, 16, rgba, png, err)) << err;
    EXPECT_TRUE(tdtools::write_file((dir / "cave.png").string(), png, err)) << err;
    tree.textures.data_dir = dir.string();
    map = tree.root()->make_child<TileMap>("Tiles");
    map->tileset_path = "cave.png";
    map->resize(30, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        map->set_cell(x, y, 0);
        for (int s = 0; s < TileMap::SUBTILE_COUNT; ++s) map->set_subtile(x, y, s % 4, s / 4, (x + y + s) % 4);
      }
    camera = tree.root()->make_child<Camera2D>("Cam");
    camera->position = at;
    camera->zoom = {zoom, zoom};
    camera->make_current();
  }
};

// Pixels in the clear colour (#14101e) inside `area` of RGBA rows `pitch` bytes apart.
int clear_pixels(const uint8_t* px, int pitch, SDL_Rect area) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const uint8_t* p = px + y * pitch + x * 4;
      n += p[0] == 0x14 && p[1] == 0x10 && p[2] == 0x1e;
    }
  return n;
}

DrawList frame_of(SceneTree& tree) {
  DrawList list;
  list.clear_color = Color::hex("#14101e");
  DrawListBuilder().build(tree, list);
  return list;
}

}  // namespace

// Zoomed in (the Toothlike special), out, at fractional camera positions and at every window
// scale: neighbouring tiles share their edges, so no row or column of the background shows
// through anywhere inside the painted cave.
TEST_F(SdlRenderer, NoSeamBetweenTilesAtAnyZoomPositionOrWindowScale) {
  struct View {
    double zoom;
    Vec2 at;
  };
  const View views[] = {{0.95, {700.3, 500.6}}, {0.95, {811.5, 612.25}}, {0.97, {1000.77, 640.1}}, {0.9, {900, 600}},
                        {0.5, {960, 640}},      {1.0, {700.5, 500.5}},   {1.3, {960.2, 640.9}},   {0.999, {777.7, 555.5}}};
  const SDL_Point windows[] = {{1280, 720}, {1920, 1080}, {1500, 900}, {480, 270}};
  for (const View& v : views) {
    PaintedCave cave(dir, v.at, v.zoom);
    const DrawList list = frame_of(cave.tree);
    textures = cave.tree.textures;  // with the sheet the frame loaded
    const std::string where = "zoom " + std::to_string(v.zoom) + " at " + std::to_string(v.at.x) + "," + std::to_string(v.at.y);
    // The frame itself, read back as a screenshot.
    std::vector<uint8_t> px = draw(list);
    EXPECT_EQ(clear_pixels(px.data(), SCREEN_WIDTH * 4, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}), 0) << where;
    // The frame scaled into windows of several sizes.
    for (SDL_Point win : windows) {
      SoftwareScreen screen(win.x, win.y);
      SdlRenderBackend backend(screen.renderer, textures);
      ASSERT_TRUE(backend.ok()) << backend.error();
      backend.render(list);
      EXPECT_EQ(clear_pixels(static_cast<const uint8_t*>(screen.surface->pixels), screen.surface->pitch, backend.screen_rect()), 0)
          << where << " in " << win.x << "x" << win.y;
    }
  }
}

// The check above sees a gap when there is one: a column of missing pieces shows.
TEST_F(SdlRenderer, AGapInsideTheCaveIsSeen) {
  PaintedCave cave(dir, {700.3, 500.6}, 0.95);
  for (int y = 0; y < 20; ++y)
    for (int sy = 0; sy < 4; ++sy) cave.map->set_subtile(11, y, 2, sy, -1);
  const DrawList list = frame_of(cave.tree);
  textures = cave.tree.textures;
  std::vector<uint8_t> px = draw(list);
  EXPECT_GE(clear_pixels(px.data(), SCREEN_WIDTH * 4, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}), SCREEN_HEIGHT * 16);
}

// The web page's music is 8-bit PCM (tools/pcm8c): SDL must read exactly the samples written, an
// odd count too (the data chunk then ends on a pad byte), and they must stay close to the 16-bit ones.
TEST(Pcm8Wav, SdlReadsWhatTheEncoderWrote) {
  std::vector<float> in;
  const size_t n = 22050 + 101;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / 22050.0;
    double v = (std::fmod(t * 220.0, 1.0) < 0.5 ? 0.4 : -0.4) + 0.2 * std::sin(t * 880.0 * 6.283185307179586);
    if (i > n / 2 && i < n / 2 + 300) v = 0.0;  // a gap of silence
    in.push_back(static_cast<float>(v));
  }
  in.push_back(1.5f);  // out of range: clamped, not wrapped
  in.push_back(-1.5f);
  const std::vector<unsigned char> file = tdtools::encode_wav8(in, 22050);
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &buf, &len), nullptr)
      << SDL_GetError();
  EXPECT_EQ(spec.format, AUDIO_U8);
  EXPECT_EQ(spec.channels, 1);
  EXPECT_EQ(spec.freq, 22050);
  ASSERT_EQ(len, in.size()) << "SDL read a different length than was written";
  std::vector<Uint8> got(buf, buf + len);
  SDL_FreeWAV(buf);
  EXPECT_EQ(got[in.size() - 2], 255);
  EXPECT_EQ(got[in.size() - 1], 0);
  EXPECT_EQ(got[n / 2 + 100], 128) << "silence is the middle level";
  double signal = 0, error = 0;
  for (size_t i = 0; i < n; ++i) {
    const double back = (got[i] - 128) / 128.0;
    signal += static_cast<double>(in[i]) * in[i];
    error += (back - in[i]) * (back - in[i]);
  }
  EXPECT_GT(10.0 * std::log10(signal / error), 35.0) << "signal to noise, dB";
}
