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

namespace {

std::vector<std::string> split_actions(const std::string& actions) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t plus = actions.find('+'); plus != std::string::npos; plus = actions.find('+', from)) {
    out.push_back(actions.substr(from, plus - from));
    from = plus + 1;
  }
  out.push_back(actions.substr(from));
  return out;
}

}  // namespace

std::string PromptLabel::text_for(const td::SceneTree& tree, const std::vector<Hint>& hints) {
  std::string out;
  for (const Hint& h : hints) {
    std::string keys;
    const std::vector<std::string> actions = split_actions(h.actions);
    if (actions.size() == 1) {
      keys = key_prompt(tree, h.actions);
      if (tree.input.pads_connected > 0) keys += "/" + pad_prompt(tree, h.actions);
    } else {
      std::vector<std::string> each;
      for (const std::string& a : actions) each.push_back(key_prompt(tree, a));
      const std::vector<std::string> arrows{"Up", "Down", "Left", "Right"};
      if (actions == std::vector<std::string>{"ui_up", "ui_down", "ui_left", "ui_right"} && each == arrows) {
        keys = "Arrows";
      } else {
        for (const std::string& k : each) keys += (keys.empty() ? "" : "/") + k;
      }
      // Browsing by the pad's shoulders says so too while a pad is plugged in.
      if (tree.input.pads_connected > 0 && actions.front().rfind("browse_", 0) == 0) {
        std::string pads;
        for (const std::string& a : actions) pads += (pads.empty() ? "" : "/") + pad_prompt(tree, a);
        keys += ", " + pads;
      }
    }
    if (!out.empty()) out += "   ";
    out += keys + ": " + h.verb;
  }
  return out;
}

void PromptLabel::_ready() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_mobile_version) visible = false;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints_now ? hints_now() : hints);
}

void PromptLabel::_process(double /*dt*/) {
  if (!visible) return;
  if (const td::SceneTree* t = get_tree()) text = text_for(*t, hints_now ? hints_now() : hints);
}

}  // namespace game
