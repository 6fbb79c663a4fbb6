#include "platform/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/console.hpp"
#include "platform/sdl_input.hpp"
#include "platform/sdl_mixer_audio.hpp"
#include "platform/sdl_render_backend.hpp"

namespace td {

namespace {

// A frame after a stall (a dragged window, a debugger) counts as this long at most; the tree's
// physics catch-up cap does the rest.
constexpr double MAX_FRAME_DT = 0.25;
// Frames measured within this fraction of the display period are taken as exactly one period:
// vsync jitter must not make the fixed-step physics alternate between 0 and 2 ticks.
constexpr double PERIOD_SNAP = 0.1;

class SdlWindowControl : public WindowControl {
 public:
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool captured = false;
  int asked_w = 0, asked_h = 0;  // the windowed size the game gave the window last
  bool player_resized = false;
  int player_w = 0, player_h = 0;

  bool is_fullscreen() const override {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }
  void set_fullscreen(bool on) override {
    if (window) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  void set_mouse_captured(bool on) override {
    captured = on;
    if (!window) return;
    SDL_SetWindowGrab(window, on ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
  }
  bool is_mouse_captured() const override { return captured; }
  void set_vsync(bool on) override {
    if (renderer) SDL_RenderSetVSync(renderer, on ? 1 : 0);
  }
  // The display's usable area less the frame the window manager draws around the window.
  bool room(int& w, int& h) const {
    if (!window) return false;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    w = usable.w - left - right;
    h = usable.h - top - bottom;
    return true;
  }
  int largest_window_scale() const override {
    int w = 0, h = 0;
    return room(w, h) ? window_scale_for(w, h, 0, 0) : 1;
  }
  void set_window_scale(int scale) override {
    const int largest = largest_window_scale();
    const int f = scale <= 0 ? largest : std::min(scale, largest);
    set_window_size(SCREEN_WIDTH * f, SCREEN_HEIGHT * f);
  }
  void set_window_size(int w, int h) override {
    if (!window) return;
    int rw = 0, rh = 0;
    if (room(rw, rh)) {
      w = std::min(w, std::max(rw, SCREEN_WIDTH / 2));
      h = std::min(h, std::max(rh, SCREEN_HEIGHT / 2));
    }
    w = std::max(w, SCREEN_WIDTH / 2);
    h = std::max(h, SCREEN_HEIGHT / 2);
    asked_w = w;
    asked_h = h;
    int now_w = 0, now_h = 0;
    SDL_GetWindowSize(window, &now_w, &now_h);
    if (now_w == w && now_h == h) return;
    SDL_SetWindowSize(window, w, h);
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  bool take_resize_by_player(int& w, int& h) override {
    if (!player_resized) return false;
    player_resized = false;
    w = player_w;
    h = player_h;
    return true;
  }
  // The window took a new size: a size the game did not ask for, in a window, is the player's.
  void size_changed(int w, int h) {
    if (is_fullscreen() || (w == asked_w && h == asked_h)) return;
    asked_w = player_w = w;
    asked_h = player_h = h;
    player_resized = true;
  }
};

// The user asked SDL for a video driver by name: trust it, whatever it is.
bool video_driver_named() {
  const char* v = SDL_getenv("SDL_VIDEODRIVER");
  return v && *v;
}

}  // namespace

struct SdlPlatform::Impl {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlRenderBackend> backend;
  std::unique_ptr<SdlInput> input;
  Input* engine_input = nullptr;  // the engine side of `input`, for what is no key or finger
  SdlWindowControl control;
  Uint64 last_counter = 0;
  bool clock_started = false;
  double period = 1.0 / 60.0;

  ~Impl() {
    input.reset();
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  Vec2 window_to_output(Vec2 p) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return {p.x * ow / std::max(ww, 1), p.y * oh / std::max(wh, 1)};
  }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() {
  impl_.reset();
  IMG_Quit();
  SDL_Quit();
}

bool SdlPlatform::open_window(const WindowSettings& s, const TextureCache& textures, Input& input,
                              const BindingTable& bindings, std::string& error) {
  Impl& m = *impl_;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");     // nearest neighbour: pixels stay square
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");       // the mouse is a finger only with --touch
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // Pad buttons by their place (A is the bottom face button on every pad), as the bindings name them.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Without a display SDL would fall back to its off-screen driver and run an invisible game.
  if (!s.page_canvas && !display_is_reachable()) {
    error = "no display found (no DISPLAY and no Wayland socket)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return false;
  }
  m.video = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!video_driver_named() && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    error = "no display found (SDL found only its off-screen video driver)";
    return false;
  }
  IMG_Init(IMG_INIT_PNG);

  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) m.period = 1.0 / mode.refresh_rate;
  // Opened hidden at 1x so the window manager can tell the size of its frame before the window
  // takes its real size.
  const Uint32 window_flags = s.page_canvas ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  m.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH,
                              SCREEN_HEIGHT, window_flags | SDL_WINDOW_HIDDEN);
  if (!m.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_ShowWindow(m.window);
  // Typed characters reach the game's text fields (test mode's start level) as text events.
  SDL_StartTextInput();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(m.window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  SDL_Rect usable{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(m.window));
  if (!s.page_canvas && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    const int scale = window_scale_for(usable.w, usable.h, left + right, top + bottom);
    const int w = SCREEN_WIDTH * scale, h = SCREEN_HEIGHT * scale;
    if (scale > 1 && top == 0 && left == 0 && bottom == 0 && right == 0) {
      // No frame, so most likely no window manager to place the grown window, and SDL does not
      // move a shown window on X then: it stayed where the small one was centred and hung off
      // the screen. Made again at its size, it is placed where it is created.
      SDL_DestroyWindow(m.window);
      m.window = SDL_CreateWindow(s.title.c_str(), usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h,
                                  window_flags);
      if (!m.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
      }
    } else if (scale > 1) {
      SDL_SetWindowSize(m.window, w, h);
      SDL_SetWindowPosition(m.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
  }
  SDL_SetWindowMinimumSize(m.window, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
  SDL_GetWindowSize(m.window, &m.control.asked_w, &m.control.asked_h);
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (s.page_canvas) flags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;  // the browser paces frames
  m.renderer = SDL_CreateRenderer(m.window, -1, flags);
  if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!m.renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  m.backend = std::make_unique<SdlRenderBackend>(m.renderer, textures);
  if (!m.backend->ok()) {
    error = m.backend->error();
    return false;
  }
  m.control.window = m.window;
  m.control.renderer = m.renderer;
  m.input = std::make_unique<SdlInput>(input, bindings);
  m.engine_input = &input;
  m.input->mouse_is_finger = s.mouse_is_finger;
  m.input->window_to_logical = [&m](Vec2 p) { return m.backend->output_to_logical(m.window_to_output(p)); };
  m.input->normalized_to_logical = [&m](double nx, double ny) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
    return m.backend->output_to_logical({nx * ow, ny * oh});
  };
  m.input->open_present_gamepads();
  return true;
}

std::unique_ptr<AudioBackend> SdlPlatform::open_audio(const std::string& asset_dir, Console& console) {
  std::error_code ec;
  const bool cards = std::filesystem::exists("/dev/snd", ec);
  // A default-priority hint: a driver the user names in SDL_AUDIODRIVER still wins.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, audio_driver_order(cards).c_str());
  std::string error;
  std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::open(asset_dir, error);
  if (!audio) {
    console.printerr("sem dispositivo de som (" + error + "); o jogo segue em silêncio");
    return nullptr;
  }
  return audio;
}

bool SdlPlatform::poll_events() {
  Impl& m = *impl_;
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT) {
      const Uint8 w = e.window.event;
      // Minimised or hidden counts as away too: some window managers send no focus loss then.
      if (w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED || w == SDL_WINDOWEVENT_HIDDEN) {
        if (m.input) m.input->release_all();
        if (m.engine_input) m.engine_input->focus_changed(false);
        continue;
      }
      if (w == SDL_WINDOWEVENT_SIZE_CHANGED) m.control.size_changed(e.window.data1, e.window.data2);
      if (w == SDL_WINDOWEVENT_FOCUS_GAINED) {
        if (m.engine_input) m.engine_input->focus_changed(true);
        continue;
      }
    }
    if (m.input) m.input->handle(e);
  }
  return open;
}

double SdlPlatform::frame_dt() {
  Impl& m = *impl_;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  if (!m.clock_started) {
    // The first frame follows loading, not a frame: it counts as one display period.
    m.clock_started = true;
    m.last_counter = now;
    return m.period;
  }
  double dt = static_cast<double>(now - m.last_counter) / freq;
  // Without a vsync that blocks (Xvfb, some drivers), wait out the rest of the display period so
  // the game does not spin at thousands of frames per second.
  if (dt < m.period * (1.0 - PERIOD_SNAP)) {
    double wait = m.period - dt;
    if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
    while ((now = SDL_GetPerformanceCounter()), static_cast<double>(now - m.last_counter) / freq < m.period) {
    }
    dt = static_cast<double>(now - m.last_counter) / freq;
  }
  m.last_counter = now;
  if (std::fabs(dt - m.period) < m.period * PERIOD_SNAP) dt = m.period;
  return std::min(dt, MAX_FRAME_DT);
}

RenderBackend* SdlPlatform::renderer() { return impl_->backend.get(); }
WindowControl* SdlPlatform::window_control() { return &impl_->control; }

int window_scale_for(int usable_w, int usable_h, int frame_w, int frame_h) {
  int scale = 1;
  while (SCREEN_WIDTH * (scale + 1) + frame_w <= usable_w && SCREEN_HEIGHT * (scale + 1) + frame_h <= usable_h) ++scale;
  return scale;
}

bool display_is_reachable() {
  auto set = [](const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
  };
  if (video_driver_named() || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  // Wayland clients fall back to this socket name when WAYLAND_DISPLAY is not set.
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ec);
}

std::string audio_driver_order(bool sound_cards_present) {
  // Sound servers first; ALSA and sndio only where the kernel has a sound card, since without one
  // ALSA's library prints a dozen lines of its own before it fails.
  return sound_cards_present ? "pipewire,pulseaudio,alsa,sndio" : "pipewire,pulseaudio";
}

std::string default_data_dir() {
  char* p = SDL_GetPrefPath("", "trapdoor");
  if (!p) return {};
  std::string out = p;
  SDL_free(p);
  return out;
}

std::string program_folder() {
  char* p = SDL_GetBasePath();
  if (!p) return {};
  std::string out = p;
  SDL_free(p);
  return out;
}

bool save_headless_screenshot(const DrawList& list, const TextureCache& textures, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    std::fprintf(stderr, "trapdoor: no screenshot: %s\n", SDL_GetError());
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  bool ok = false;
  if (!r) {
    std::fprintf(stderr, "trapdoor: no software renderer: %s\n", SDL_GetError());
  } else {
    {
      SdlRenderBackend backend(r, textures);
      backend.present_to_window = false;
      backend.render(list);
      ok = backend.save_screenshot(path);
    }
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace td
