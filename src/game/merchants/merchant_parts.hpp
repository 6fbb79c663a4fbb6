#pragma once
// What the camel shop and the dealer do alike: speaking (a line in the camera's dialogue box while
// the camera pans to the merchant and the player is kept safe), and the hold-to-confirm bars.
#include <string>

#include "engine/node2d.hpp"

namespace game {

class Dialogue;
class PlayerCamera;
class PlayerCharacter;

namespace merchant_parts {

PlayerCamera* camera_of(const PlayerCharacter* player);
Dialogue* dialogue_of(const PlayerCharacter* player);
// The camera is on another target (a merchant speaking, a boss intro): no bar fills meanwhile.
bool camera_is_away(const PlayerCharacter* player);
// The dialogue has said its line (or there is none to wait for).
bool dialogue_has_finished(const PlayerCharacter* player);

// The merchant's line for `seconds`, the camera on the merchant for as long, the player safe for two.
void speak(PlayerCharacter& player, td::Node2D& merchant, const std::string& text, double seconds);

// One frame of a bar: the bar shows while `shown`; while it also `fills`, the ratio grows by 0.5
// per second up to 1, otherwise it is 0; the fill follows. True when the ratio is full.
bool step_bar(double& ratio, bool shown, bool fills, double dt, td::Node2D* bar, td::Node2D* fill);
// Places a bar's fill for a ratio (left-anchored growth of a 30 px fill).
void place_fill(td::Node2D* fill, double ratio);

// The player stands within `reach` pixels of the node's centre.
bool player_is_near(const PlayerCharacter* player, const td::Node2D& place, double reach);

}  // namespace merchant_parts
}  // namespace game
