/*
 * Looks at the paths given at start and answers with one line of text for the first problem found,
 * or an empty string when there is none. Paths are quoted through the printable helper, cut by its
 * limit of 256. File system queries take an error code, so a failing query becomes a result here
 * and not an exception.
 */
#include "app/start_checks.hpp"

#include <filesystem>
#include <fstream>

#include "engine/asset_check.hpp"
#include "engine/printable.hpp"
#include "engine/utf8_path.hpp"
#include "game/core_assets.hpp"

namespace trapdoor {

namespace fs = std::filesystem;

std::string screenshot_problem(const std::string& path) {
  const std::string shown = "--screenshot " + td::printable(path, 256);
  std::error_code ec;
  const fs::file_status st = fs::status(td::utf8_path(path), ec);
  if (fs::is_directory(st)) return shown + " is a folder, not a file";
  if (fs::exists(st)) {
    if (!fs::is_regular_file(st)) return shown + " is not a regular file";
    // Opened for appending, so the picture already there stays as it is.
    std::ofstream probe(td::utf8_path(path), std::ios::binary | std::ios::app);
    return probe ? std::string() : shown + " cannot be written";
  }
  // A bare name such as shot.png has an empty parent, meaning the working directory, and goes
  // straight to the trial write.
  const fs::path parent = td::utf8_path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec))
    return shown + " cannot be written: there is no folder " + td::printable(td::utf8_string(parent), 256);
  bool made = false;
  {
    // Creating the file is the real test of write access. The inner scope closes it before the
    // removal below, since some systems refuse to delete an open file.
    std::ofstream probe(td::utf8_path(path), std::ios::binary);
    made = static_cast<bool>(probe);
  }
  if (!made) return shown + " cannot be written";
  fs::remove(td::utf8_path(path), ec);
  return {};
}

std::string path_length_problem(const std::string& option, const std::string& path) {
  constexpr size_t NAME_MAX_BYTES = 255, PATH_MAX_BYTES = 4095;
  const std::string shown = option + " " + td::printable(path, 256);
  if (path.size() > PATH_MAX_BYTES)
    return shown + " is longer than " + std::to_string(PATH_MAX_BYTES) + " bytes, more than a path can be";
  // Measures each name between slashes. "ab//c" gives 2, 0 and 1, so doubled slashes pass. With a
  // trailing slash, start equals the size once, yields an empty name and then ends the loop.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end - start > NAME_MAX_BYTES)
      return shown + " has a name longer than " + std::to_string(NAME_MAX_BYTES) + " bytes, more than a folder can have";
    start = end + 1;
  }
  return {};
}

std::string data_dir_problem(const std::string& dir) {
  const std::string shown = "--data-dir " + td::printable(dir, 256);
  std::error_code ec;
  const fs::file_status st = fs::status(td::utf8_path(dir), ec);
  if (fs::exists(st) && !fs::is_directory(st)) return shown + " is a file, not a folder";
  return {};
}

std::string asset_dir_problem(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(td::utf8_path(dir), ec)) return "--asset-dir " + td::printable(dir, 256) + " is not a folder";
  for (const std::string& path : game::core_asset_paths())
    if (std::string problem = td::asset_problem(dir, path); !problem.empty())
      return "the asset folder " + td::printable(dir, 256) + " lacks the game's data: " + problem;
  return {};
}

std::string installed_asset_dir(const std::string& program_folder) {
  if (program_folder.empty()) return "data";
  const fs::path here = td::utf8_path(program_folder);
  const fs::path candidates[] = {here / "data", here / ".." / "share" / "games" / "trapdoor"};
  std::error_code ec;
  for (const fs::path& dir : candidates)
    if (fs::is_directory(dir, ec)) return td::utf8_string(dir.lexically_normal());
  // Normalizing is purely textual: from /usr/games the second candidate reads
  // /usr/share/games/trapdoor, with the ".." folded away.
  return td::utf8_string(candidates[0].lexically_normal());
}

}  // namespace trapdoor
