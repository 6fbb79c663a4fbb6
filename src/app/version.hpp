#pragma once
// The game's version, written into every replay: a replay plays back exactly only on the game
// that recorded it, so any change that can move a frame moves this too.
#include <string_view>

namespace trapdoor {

inline constexpr std::string_view GAME_VERSION = "0.32.0";

}  // namespace trapdoor
