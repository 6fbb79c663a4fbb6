#pragma once
// The camera's template: the screen area, its two countdowns, the boss intro with its clip, the
// two boss bars, the dialogue box and the touch controls (shown on phones only).
//
// The on-screen display (hearts, special bar, score, coins, lives, key, master-mode mark, level
// sign) joins as more children of the camera, laid out in screen pixels from the middle of the
// screen (see player_camera_tuning.hpp); the camera already fills "HasKeySprite",
// "AmountOfCoinsLabelZIndex/AmountOfCoinsLabel", "MasterModeLabel" and plays "ScoreZIndex"'s
// "ChangeScore" when they are there. The touch controls hold the bottom corners: the stick the
// bottom-left quarter, the two buttons the bottom-right (around (508, 230) and (572, 292) on screen).
#include <memory>

namespace game {

class PlayerCamera;

std::unique_ptr<PlayerCamera> make_player_camera();

}  // namespace game
