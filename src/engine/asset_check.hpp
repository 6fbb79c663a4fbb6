#pragma once
// A look at an asset file's header without loading it: enough to refuse a folder that is not
// the game's data before the first frame, naming the file that is wrong.
#include <string>

namespace td {

// Empty when `dir/path` is a PNG within the texture limit or a RIFF/WAVE sound (by its
// extension), otherwise what is wrong with it, e.g. "Sounds/Coin.wav is missing".
std::string asset_problem(const std::string& dir, const std::string& path);

}  // namespace td
