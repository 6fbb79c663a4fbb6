#pragma once
// The files the game cannot be played without: every sound of the sound table, the three tile
// sheets, each character's pictures and the on-screen display. The program checks them in the
// asset folder before the first frame, so a wrong or broken folder stops it with the file's name
// instead of playing a blank, silent game.
#include <string>
#include <vector>

namespace game {

// Data paths ("Sounds/CoinPickup.wav"), each once, in a fixed order.
std::vector<std::string> core_asset_paths();

}  // namespace game
