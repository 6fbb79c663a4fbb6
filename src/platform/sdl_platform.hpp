#pragma once
// Everything main() needs from SDL behind one small facade: the window with its renderer, the
// event pump, the frame clock, the sound device, and headless screenshots. The program itself
// never includes an SDL header.
#include <memory>
#include <string>

#include "engine/audio_backend.hpp"
#include "engine/canvas.hpp"
#include "engine/draw_list.hpp"
#include "engine/window_control.hpp"

namespace td {

class SceneTree;
class Console;
class Input;

struct WindowSettings {
  std::string title = "Trapdoor";
  int scale = 2;            // the window starts at this multiple of 640 x 360 (smaller if the screen is)
  bool vsync = true;
  bool mouse_is_finger = false;
};

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Video, window, renderer and gamepads. False with a reason in `error`.
  bool open_window(const WindowSettings& settings, const TextureCache& textures, Input& input, std::string& error);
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

// The per-user data folder (created if missing), e.g. ~/.local/share/trapdoor/.
std::string default_data_dir();
// Draws `list` on SDL's software renderer into an off-screen 640 x 360 surface and saves it.
bool save_headless_screenshot(const DrawList& list, const TextureCache& textures, const std::string& path);

}  // namespace td
