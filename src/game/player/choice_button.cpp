/*
 * Fills one choice panel from the power-up catalogue and turns touches and clicks on it into a
 * signal. A press arrives in screen pixels, is carried through the camera into the world and then
 * into the panel's own space, and is tested there against its size.
 */
#include "game/player/choice_button.hpp"

#include <cmath>

#include "engine/camera2d.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/power_up_catalogue.hpp"

namespace game {

ChoiceButton::ChoiceButton(std::string name) : td::Sprite(std::move(name)) { pause_mode = td::PauseMode::Process; }

void ChoiceButton::show_power_up(std::string_view id) {
  const std::optional<int> index = power_up_index(id);
  if (td::Sprite* i = icon.get()) i->set_texture(power_up_icon_path(id));
  // An id outside the catalogue leaves this null: the title then shows the raw id, and the other
  // two texts are emptied so nothing stays from an earlier offer.
  const PowerUpInfo* info = index ? &POWER_UP_CATALOGUE[static_cast<size_t>(*index)] : nullptr;
  if (td::Label* t = title.get()) t->text = info ? std::string(info->title) : std::string(id);
  if (td::Label* d = description.get()) d->text = info ? std::string(info->description) : std::string();
  if (td::Label* k = kind.get()) k->text = !info ? std::string() : (info->unique ? "once a run" : "stacks");
}

bool ChoiceButton::covers_screen_point(td::Vec2 screen) const {
  const td::SceneTree* tree = get_tree();
  const td::Camera2D* cam = tree ? td::current_camera(*tree) : nullptr;
  // Without a camera the world is drawn as the screen.
  const td::Vec2 world = cam ? cam->screen_transform().affine_inverse().xform(screen) : screen;
  // Local space takes out the button's own position and scale, so size is measured unscaled from
  // the centre: a width of 100 accepts x from -50 to 50, edges included.
  const td::Vec2 local = to_local(world);
  return std::abs(local.x) <= size.x * 0.5 && std::abs(local.y) <= size.y * 0.5;
}

void ChoiceButton::_input(const td::InputEvent& event) {
  using T = td::InputEvent::Type;
  // A finger put down, or the desktop mouse clicked, on the panel.
  if ((event.type != T::TouchDown && event.type != T::MouseDown) || !is_visible_in_tree()) return;
  // Being hidden, itself or through a parent, already stopped the event above, so a closed menu's
  // panels emit nothing.
  if (covers_screen_point(event.position)) pressed.emit();
}

}  // namespace game
