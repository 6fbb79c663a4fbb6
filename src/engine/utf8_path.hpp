#pragma once
// File names are UTF-8 everywhere in the game. std::filesystem and the file streams read a plain
// string in the system's narrow encoding, which on Windows is not UTF-8: names pass through these
// on their way in and out, so a folder named "jogos ã" works on every system.
#include <filesystem>
#include <string>
#include <string_view>

namespace td {

inline std::filesystem::path utf8_path(std::string_view s) { return std::filesystem::path(std::u8string(s.begin(), s.end())); }

inline std::string utf8_string(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace td
