#pragma once
// The player's child "DeathMenu": once the last life is gone it darkens the screen, banks the
// run's coins (once: the fade starting is the mark), asks for the phone build's advert, keeps the
// music stopped and offers "Return", which closes the run and opens the coin tally. Runs during
// the pause that the death clip raises.
#include <string>

#include "engine/node2d.hpp"

namespace game {

class MenuButton;
class PlayerCharacter;
class ScreenFadingNode;

class DeathMenu : public td::Node2D {
 public:
  DeathMenu();

  td::Ref<PlayerCharacter> player;               // the parent
  td::Ref<ScreenFadingNode> fade_to_black_node;  // the player's "ScreenFadingNode"
  std::string coin_earner_scene = "Scenes/CoinEarnerScene";
  td::Ref<MenuButton> return_button;             // "Layer/Return", hidden at start
  td::Ref<td::Node2D> title;                     // "Layer/Title", shown with Return
  bool return_is_selected = false;

  bool is_showing_return() const;
  // What the button does, by key, pad or touch: the run ends at the tally.
  void _on_Return_pressed();

  void _ready() override;
  void _process(double dt) override;

 private:
  void bind();
  void keep_on_camera();
  void show_summary();
  bool has_returned_ = false;  // one press ends the run; a second in the same frame does nothing
};

}  // namespace game
