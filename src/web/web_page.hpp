#pragma once
// What the game needs from the web page around its canvas (src/web/page/page.js): fullscreen, the
// browser's storage for the data folder, and the page's own notices. Everything else (canvas,
// events, sound) is SDL's, through the desktop platform layer.
#include <cstdint>
#include <string>

#include "engine/window_control.hpp"

namespace web {

// Fullscreen is the page's: the whole page (canvas and bars) goes fullscreen, and on a phone it
// asks for landscape. The mouse is never captured by a page.
class PageWindow : public td::WindowControl {
 public:
  bool is_fullscreen() const override;
  void set_fullscreen(bool on) override;
  void set_mouse_captured(bool on) override { captured_ = on; }
  bool is_mouse_captured() const override { return captured_; }
  // The browser paces the frames, and the page sizes the canvas to the window by itself.
  void set_vsync(bool) override {}
  int largest_window_scale() const override { return 1; }
  void set_window_scale(int) override {}
  void set_window_size(int, int) override {}
  bool take_resize_by_player(int&, int&) override { return false; }

 private:
  bool captured_ = false;
};

// Watches the data folder, which lives in memory and is mirrored to IndexedDB by the page: every
// atomic save replaces a file (a new node under the same name), and the first frame that sees a
// change asks the page to write the folder to the browser's storage.
class SaveMirror {
 public:
  explicit SaveMirror(std::string folder) : folder_(std::move(folder)) {}
  // True when the folder differs from the last look (the first look counts as no change).
  bool changed();
  // Looks, and asks the page to persist the folder when it changed.
  void persist_if_changed();

 private:
  std::string folder_;
  uint64_t signature_ = 0;
  bool looked_ = false;
};

// Has the page write the data folder to the browser's storage now (a replay that grew).
void persist_now();

// The game closed itself (Quit on the main menu): the page shows its cover again.
void page_game_closed();

}  // namespace web
