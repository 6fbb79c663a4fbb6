/*
 * Redraws the panel every frame from the state of its parent screen. The padlock decides first
 * whether the panel shows at all; then the shown character and its rank go through
 * apply_rank_effects, and the result fills the special's text and switches the pips. Only the text
 * label is kept from _ready, while bars and pips are looked up by name, and those not found are
 * skipped.
 */
#include "game/menus/character_attributes_ui.hpp"

#include <sstream>
#include <string>

#include "engine/label.hpp"
#include "engine/pixel_font.hpp"
#include "engine/sprite.hpp"
#include "game/data/upgrade_ranks.hpp"
#include "game/menus/character_selection_screen.hpp"

namespace game {

namespace {

// Breaks the text at spaces so that no line is wider than `width` pixels.
std::string wrapped(std::string_view text, double width) {
  std::istringstream words{std::string(text)};
  std::string out, line, word;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A single word wider than the limit still gets a line of its own, because an empty line never
    // breaks.
    if (!line.empty() && td::text_width(candidate) > width) {
      out += line + "\n";
      line = word;
    } else {
      line = candidate;
    }
  }
  return out + line;
}

}  // namespace

CharacterAttributesUI::CharacterAttributesUI() : td::Node2D("CharacterAttributesUI") {}

void CharacterAttributesUI::_ready() { special_text = get_node_as<td::Label>("SpecialText"); }

int CharacterAttributesUI::shown_pips(std::string_view bar) const {
  const auto* row = get_node_as<td::Node2D>(bar);
  if (!row) return 0;
  int n = 0;
  for (const auto& pip : row->get_children())
    if (auto* p = dynamic_cast<const td::Sprite*>(pip.get()); p && p->visible && p->name.rfind("Pip", 0) == 0) ++n;
  return n;
}

void CharacterAttributesUI::_process(double /*dt*/) {
  const auto* screen = dynamic_cast<const CharacterSelectionScreen*>(get_parent());
  if (!screen) return;
  const td::Sprite* padlock = screen->keylock_sprite.get();
  if (padlock && padlock->visible) {
    visible = false;
    return;
  }
  visible = true;
  // A local ranked copy; the screen's roster entry stays unranked.
  const RosterEntry e = apply_rank_effects(screen->shown(), screen->shown_rank());
  if (td::Label* l = special_text.get()) l->text = wrapped(e.special_description, SPECIAL_TEXT_WIDTH);
  // Same order as BARS, since both are read with one index.
  const std::array<int, 5> figures{e.menu_health, e.menu_attack, e.menu_walk_speed, e.menu_attack_speed, e.menu_greed};
  for (size_t b = 0; b < BARS.size(); ++b) {
    auto* row = get_node_as<td::Node2D>(BARS[b]);
    if (!row) continue;
    // A figure of 4 lights Pip0 to Pip3; above 10 lights the whole bar.
    for (int i = 0; i < PIPS_PER_BAR; ++i)
      if (auto* pip = row->get_node_as<td::Sprite>("Pip" + std::to_string(i))) pip->visible = i < figures[b];
  }
}

}  // namespace game
