#pragma once
// SDL events to the engine's named actions and touches. Several sources may drive one action
// (Space and J both attack, so does the gamepad's A): the action is pressed when the first goes
// down and released when the last comes up, as Input expects.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"
#include "engine/input_bindings.hpp"

namespace td {

SDL_Scancode sdl_scancode(Key key);
SDL_GameControllerButton sdl_pad_button(PadButton button);

class SdlInput {
 public:
  // Stick deflection below this fraction of full travel counts as centred.
  static constexpr double STICK_DEAD_ZONE = 0.25;
  // Triggers are held past this fraction of their travel.
  static constexpr double TRIGGER_THRESHOLD = 0.5;

  // `bindings` says which keys and pad controls drive which actions; its tables must outlive this.
  SdlInput(Input& input, const InputBindings& bindings);
  // A table that may change while the game runs: a new version of it is read at the next event,
  // and whatever its keys and buttons held is let go first.
  SdlInput(Input& input, const BindingTable& bindings);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  bool mouse_is_finger = false;  // --touch: the left mouse button drives finger 0
  // Window pixels (SDL's event coordinates) to logical screen pixels; set by the platform.
  std::function<Vec2(Vec2 window_px)> window_to_logical;
  std::function<Vec2(double nx, double ny)> normalized_to_logical;  // touch coordinates in [0, 1]

  void open_present_gamepads();
  void handle(const SDL_Event& e);
  // Focus loss: forget every held source and let the engine release everything.
  void release_all();

 private:
  using SourceId = int64_t;
  // 0 = up; `modifiers` go with a press (InputEvent::MOD_*).
  void set_source(std::string_view action, SourceId source, double strength, uint8_t modifiers = 0);
  void drop_sources_of(SDL_JoystickID pad);
  void stick_axis(SDL_JoystickID pad, int axis, double value);
  int finger_index(SDL_FingerID id, bool allocate);
  void use(const InputBindings& bindings);
  void follow_live_table();
  void tell_pad_kind();

  Input& input_;
  InputBindings bindings_;
  const BindingTable* live_ = nullptr;
  uint64_t live_version_ = 0;
  std::vector<std::pair<SDL_Scancode, std::string_view>> keys_;  // the key table, in SDL's terms
  // action -> source -> strength, and the strength the engine last heard for the action.
  std::map<std::string, std::map<SourceId, double>, std::less<>> held_;
  std::map<std::string, double, std::less<>> sent_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_FingerID, int> fingers_;
  std::map<int, Vec2> finger_pos_;
  bool mouse_down_ = false;
  Vec2 mouse_pos_;
};

}  // namespace td
