#pragma once
// The panel beside the shown character: five bars of up to ten pips (health, attack, walk speed,
// attack speed, greed) raised by the character's rank, and what its special does. Hidden while
// the padlock is shown.
#include <array>
#include <string_view>

#include "engine/node2d.hpp"

namespace td {
class Label;
}

namespace game {

class CharacterAttributesUI : public td::Node2D {
 public:
  static constexpr int PIPS_PER_BAR = 10;
  static constexpr std::array<std::string_view, 5> BARS{"Health", "Attack", "WalkSpeed", "AttackSpeed", "Greed"};
  static constexpr double SPECIAL_TEXT_WIDTH = 232.0;  // the description wraps to the panel

  CharacterAttributesUI();

  td::Ref<td::Label> special_text;  // "SpecialText"

  // How many pips of a bar are shown.
  int shown_pips(std::string_view bar) const;

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
