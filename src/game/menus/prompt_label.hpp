#pragma once
// A line of key hints at the foot of a screen ("Space: choose   K: back"), written anew every
// frame from the keys bound at that moment, so an action the player rebound shows its new key
// (and, with a pad plugged in, its button by the pad's own label). Hidden in the phone build.
#include <functional>
#include <string>
#include <vector>

#include "engine/label.hpp"

namespace td {
class SceneTree;
}

namespace game {

class PromptLabel : public td::Label {
 public:
  struct Hint {
    // One action, or several joined by '+' ("ui_left+ui_right": "Left/Right"); the four arrow
    // actions on the four arrow keys read "Arrows".
    std::string actions;
    std::string verb;
  };
  PromptLabel(std::string name, std::vector<Hint> hints);

  std::vector<Hint> hints;
  // A screen whose keys mean different things as its selection moves says so here, every frame.
  std::function<std::vector<Hint>()> hints_now;

  static std::string text_for(const td::SceneTree& tree, const std::vector<Hint>& hints);
  // Puts the hints on their own ink plate, for a foot drawn over a level instead of a menu's band.
  void add_plate() { plated = true; }
  bool plated = false;
  static constexpr td::Color PLATE{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, 0.6};
  static constexpr double PLATE_MARGIN = 3.0;
  // The plate's rectangle in the label's own pixels; empty without a plate or a text.
  td::Rect2 plate_rect() const;

  void _ready() override;
  void _process(double dt) override;
  void _draw(td::Canvas& canvas) const override;
};

}  // namespace game
