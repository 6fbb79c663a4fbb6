#include "engine/asset_check.hpp"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/canvas.hpp"
#include "engine/printable.hpp"
#include "engine/utf8_path.hpp"

namespace td {

namespace {

bool ends_with(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string asset_problem(const std::string& dir, const std::string& path) {
  namespace fs = std::filesystem;
  const std::string file = dir.empty() ? path : utf8_string(utf8_path(dir) / utf8_path(path));
  const std::string name = printable(path, 256);
  std::error_code ec;
  const fs::file_status st = fs::status(utf8_path(file), ec);
  if (ec || !fs::exists(st)) return name + " is missing";
  // Not opened unless it is a plain file: a FIFO in its place would block the start.
  if (!fs::is_regular_file(st)) return name + " is not a file";
  if (ends_with(path, ".png")) {
    Vec2i size;
    switch (check_png(file, size)) {
      case PngCheck::Ok: return {};
      case PngCheck::Missing: return name + " cannot be read";
      case PngCheck::NotPng: return name + " is not a PNG picture";
      case PngCheck::TooLarge:
        return name + " is " + std::to_string(size.x) + " x " + std::to_string(size.y) +
               " pixels, more than the largest picture the game uses (" + std::to_string(MAX_TEXTURE_SIDE) + " x " +
               std::to_string(MAX_TEXTURE_SIDE) + ")";
    }
  }
  if (ends_with(path, ".wav")) {
    std::ifstream in(utf8_path(file), std::ios::binary);
    if (!in) return name + " cannot be read";
    std::array<char, 12> h{};
    in.read(h.data(), h.size());
    const std::string_view head(h.data(), static_cast<size_t>(in.gcount()));
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
      return name + " is not a WAV sound";
  }
  return {};
}

}  // namespace td
