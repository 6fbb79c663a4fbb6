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
};

class NullWindowControl : public WindowControl {
 public:
  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen(bool on) override { fullscreen = on; }
  void set_mouse_captured(bool on) override { mouse_captured = on; }
  bool is_mouse_captured() const override { return mouse_captured; }

  bool fullscreen = false;
  bool mouse_captured = false;
};

}  // namespace td
