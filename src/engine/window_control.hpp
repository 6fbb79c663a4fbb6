#pragma once
// What the game may ask of the window it runs in. The platform supplies the real one; headless
// runs and tests get NullWindowControl, which remembers what was asked so tests can read it.
namespace td {

class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual bool is_fullscreen() const = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual void set_mouse_captured(bool on) = 0;
  virtual bool is_mouse_captured() const = 0;

  // Frames wait for the display's refresh.
  virtual void set_vsync(bool on) = 0;
  // The largest whole factor of the 640 x 360 screen whose window fits the display; at least 1.
  virtual int largest_window_scale() const = 0;
  // The windowed size, in screen coordinates: a whole factor of 640 x 360 (0: the largest that
  // fits), or a size of its own (the one the player last dragged the window to).
  virtual void set_window_scale(int scale) = 0;
  virtual void set_window_size(int width, int height) = 0;
  // The size the player gave the window by hand since the last call; false when there is none.
  virtual bool take_resize_by_player(int& width, int& height) = 0;
};

class NullWindowControl : public WindowControl {
 public:
  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen(bool on) override { fullscreen = on; }
  void set_mouse_captured(bool on) override { mouse_captured = on; }
  bool is_mouse_captured() const override { return mouse_captured; }
  void set_vsync(bool on) override { vsync = on; }
  int largest_window_scale() const override { return largest_scale; }
  void set_window_scale(int s) override {
    scale = s;
    width = height = 0;
  }
  void set_window_size(int w, int h) override {
    width = w;
    height = h;
  }
  bool take_resize_by_player(int& w, int& h) override {
    if (!resized_by_player) return false;
    resized_by_player = false;
    w = width;
    h = height;
    return true;
  }

  bool fullscreen = false;
  bool mouse_captured = false;
  bool vsync = true;
  int largest_scale = 2;  // as on a full-HD desktop
  int scale = 0;
  int width = 0, height = 0;
  bool resized_by_player = false;  // a test sets it with width and height, as a drag would
};

}  // namespace td
