#pragma once
// What the options name on disk, checked before the first frame: a run that cannot save its
// screenshot, keep its save file or find its art should say so at once, not after every frame.
#include <string>

namespace trapdoor {

struct GameOptions;

// Empty when the path can take the screenshot (it is not created or changed), else one line.
std::string screenshot_problem(const std::string& path);
// Empty unless a name in `path` is longer than a file system takes (255 bytes) or the whole path
// is longer than the system opens (4095 bytes): such a path can be neither made nor opened, and
// every later message would quote all of it. `option` names it in the line.
std::string path_length_problem(const std::string& option, const std::string& path);
// Empty unless `dir` exists as something other than a folder (a missing one is made later).
std::string data_dir_problem(const std::string& dir);
// Empty when `dir` holds every core asset in a usable form, else one line naming the first
// file that is missing or wrong.
std::string asset_dir_problem(const std::string& dir);
// The art and sound the program loads when no --asset-dir is given, found from the program's own
// folder: `data/` beside it (the build tree, an unpacked zip), else `../share/games/trapdoor`
// (installed as /usr/games/trapdoor). When neither is a folder, the first, so the error names the
// place a build puts them. An unknown program folder means the working directory's `data`.
std::string installed_asset_dir(const std::string& program_folder);

}  // namespace trapdoor
