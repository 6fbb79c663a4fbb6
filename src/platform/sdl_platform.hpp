#pragma once
// Everything main() needs from SDL behind one small facade: the window with its renderer, the
// event pump, the frame clock, the sound device, and headless screenshots. The program itself
// never includes an SDL header.
#include <memory>
#include <string>

#include "engine/audio_backend.hpp"
#include "engine/canvas.hpp"
#include "engine/draw_list.hpp"
#include "engine/input_bindings.hpp"
#include "engine/window_control.hpp"

namespace td {

class SceneTree;
class Console;
class Input;

struct WindowSettings {
  std::string title = "Trapdoor";
  bool vsync = true;
  bool mouse_is_finger = false;
  // The canvas of a web page: a 640 x 360 window that the page itself scales and never resizes,
  // drawn on SDL's software renderer as headless screenshots are, so the page shows the same pixels.
  bool page_canvas = false;
};

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Video, window, renderer and gamepads; keys and pads drive `input` through `bindings`, which
  // must outlive the platform and may change while the game runs. False with a reason in `error`.
  bool open_window(const WindowSettings& settings, const TextureCache& textures, Input& input,
                   const BindingTable& bindings, std::string& error);
  // The sound device; null (after one line on the console) when there is none.
  std::unique_ptr<AudioBackend> open_audio(const std::string& asset_dir, Console& console);

  // Drains SDL's events into the input. False when the user closed the window.
  bool poll_events();
  // Seconds since the previous frame, after waiting so frames come at the display's pace.
  double frame_dt();

  RenderBackend* renderer();
  WindowControl* window_control();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole factor of 640 x 360 a new window opens at: the largest whose window, with the frame
// the window manager puts around it, fits the display's usable area; never below 1.
int window_scale_for(int usable_w, int usable_h, int frame_w, int frame_h);
// Whether a window can be shown: an X display or a Wayland socket is there, or the user named a
// video driver for SDL (a console's kmsdrm, say).
bool display_is_reachable();
// The sound drivers to try, in order, when the user named none: those that cannot play on this
// machine are left out, since some print lines of their own while they fail.
std::string audio_driver_order(bool sound_cards_present);

// The per-user data folder (created if missing), e.g. ~/.local/share/trapdoor/; empty when the
// environment gives none that can be made (no HOME, or one that is not a writable folder).
std::string default_data_dir();
// The folder the running program lies in, with a trailing separator; empty when the system
// cannot say.
std::string program_folder();
// Draws `list` on SDL's software renderer into an off-screen 640 x 360 surface and saves it.
bool save_headless_screenshot(const DrawList& list, const TextureCache& textures, const std::string& path);

}  // namespace td
