/*
 * Reads picture sizes from PNG headers and registers them under small integer ids.
 * TextureCache::load strips the scheme, looks the path up, and only for a new path has check_png
 * open the file; a good size goes to add, a failure is remembered as -1. An id is an index into
 * entries_, which only grows, so ids stay valid for the life of the cache.
 */
#include "engine/canvas.hpp"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/console.hpp"
#include "engine/printable.hpp"
#include "engine/utf8_path.hpp"

namespace td {

namespace {

std::string_view strip_scheme(std::string_view p) {
  constexpr std::string_view scheme = "res://";
  return p.substr(0, scheme.size()) == scheme ? p.substr(scheme.size()) : p;
}

std::string join(const std::string& dir, std::string_view p) {
  if (dir.empty()) return std::string(p);
  std::string out = dir;
  if (out.back() != '/') out += '/';
  out += p;
  return out;
}

uint32_t be32(const unsigned char* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

}  // namespace

PngCheck check_png(const std::string& file, Vec2i& out) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(td::utf8_path(file), ec);
  if (ec || !std::filesystem::exists(st)) return PngCheck::Missing;
  if (!std::filesystem::is_regular_file(st)) return PngCheck::NotAFile;
  std::ifstream in(td::utf8_path(file), std::ios::binary);
  if (!in) return PngCheck::Missing;
  // Width and height from the IHDR chunk, which a valid PNG must carry first.
  std::array<unsigned char, 24> h{};
  in.read(reinterpret_cast<char*>(h.data()), h.size());
  // A PNG opens with 8 signature bytes, then the chunk length (4), the type at 12, the width at 16
  // and the height at 20, so 24 bytes are enough.
  if (in.gcount() != static_cast<std::streamsize>(h.size())) return PngCheck::NotPng;
  static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return PngCheck::NotPng;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return PngCheck::NotPng;
  uint32_t w = be32(&h[16]), hh = be32(&h[20]);
  // The format allows neither zero nor more than 31 bits, and the same limit makes the casts to
  // int below fit.
  if (w == 0 || hh == 0 || w > 0x7fffffffu || hh > 0x7fffffffu) return PngCheck::NotPng;
  out = {static_cast<int>(w), static_cast<int>(hh)};
  return w > MAX_TEXTURE_SIDE || hh > MAX_TEXTURE_SIDE ? PngCheck::TooLarge : PngCheck::Ok;
}

std::string png_problem(PngCheck check, Vec2i size) {
  switch (check) {
    case PngCheck::Ok: return {};
    case PngCheck::Missing: return "não encontrada";
    case PngCheck::NotAFile: return "não é um arquivo comum";
    case PngCheck::NotPng: return "não é um PNG válido";
    case PngCheck::TooLarge:
      return "grande demais (" + std::to_string(size.x) + " x " + std::to_string(size.y) + ", máximo " +
             std::to_string(MAX_TEXTURE_SIDE) + " x " + std::to_string(MAX_TEXTURE_SIDE) + ")";
  }
  return {};
}

TextureId TextureCache::find(std::string_view p) const {
  auto it = by_path_.find(strip_scheme(p));
  // -1 covers both a path never seen and one whose load failed.
  return it == by_path_.end() ? -1 : it->second;
}

TextureId TextureCache::add(std::string_view p, Vec2i sz) {
  p = strip_scheme(p);
  if (TextureId id = find(p); id >= 0) {
    // Adding a known path updates its size and keeps its id, so holders of the id see the new
    // size.
    entries_[static_cast<size_t>(id)].size = sz;
    return id;
  }
  entries_.push_back({std::string(p), sz});
  auto id = static_cast<TextureId>(entries_.size() - 1);
  // Also replaces a -1 left by a failed load, so a picture added from memory can take over that
  // path.
  by_path_[std::string(p)] = id;
  return id;
}

TextureId TextureCache::load(std::string_view p) {
  p = strip_scheme(p);
  if (auto it = by_path_.find(p); it != by_path_.end()) return it->second;
  Vec2i sz;
  if (PngCheck check = check_png(join(data_dir, p), sz); check != PngCheck::Ok) {
    // Later loads of this path return at the lookup above and do not touch the disk again.
    by_path_[std::string(p)] = -1;
    if (console) console->printerr("erro: imagem " + printable(p) + " " + png_problem(check, sz));
    return -1;
  }
  return add(p, sz);
}

Vec2i TextureCache::size(TextureId id) const {
  return id >= 0 && static_cast<size_t>(id) < entries_.size() ? entries_[static_cast<size_t>(id)].size : Vec2i{};
}

const std::string& TextureCache::path(TextureId id) const {
  // Gives unknown ids something lasting to refer to. For a known id the reference points into
  // entries_, so it must not be held across an add that may move them.
  static const std::string none;
  return id >= 0 && static_cast<size_t>(id) < entries_.size() ? entries_[static_cast<size_t>(id)].path : none;
}

std::string TextureCache::file_path(TextureId id) const { return join(data_dir, path(id)); }

}  // namespace td
