#include "game/menus/prompt_label.hpp"

#include "engine/scene_tree.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"

namespace game {

PromptLabel::PromptLabel(std::string name, std::vector<Hint> hints_) : td::Label(std::move(name)), hints(std::move(hints_)) {
  pause_mode = td::PauseMode::Process;
  align = Align::Center;
  shadow = true;
}

std::string PromptLabel::text_for(const td::SceneTree& tree, const std::vector<Hint>& hints) {
  std::string out;
  for (const Hint& h : hints) {
    std::string keys;
    const size_t plus = h.actions.find('+');
    if (plus == std::string::npos) {
      keys = key_prompt(tree, h.actions);
      if (tree.input.pads_connected > 0) keys += "/" + pad_prompt(tree, h.actions);
    } else {
      keys = key_prompt(tree, h.actions.substr(0, plus)) + "/" + key_prompt(tree, h.actions.substr(plus + 1));
    }
    if (!out.empty()) out += "   ";
    out += keys + ": " + h.verb;
  }
  return out;
}

void PromptLabel::_ready() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_mobile_version) visible = false;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints);
}

void PromptLabel::_process(double /*dt*/) {
  if (!visible) return;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints);
}

}  // namespace game
