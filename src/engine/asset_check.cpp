/*
 * Judges whether an asset file is whole by walking its container, decoding neither pixels nor
 * samples. asset_problem first settles that the file is a regular one with a known size, then
 * picks the PNG or WAV walk by extension; a file with another extension passes at that point. The
 * walks return the end of a sentence, such as "is damaged: cut short", and asset_problem puts the
 * path in front. An empty string means no problem at every level, and the first problem found ends
 * the check.
 */
#include "engine/asset_check.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/printable.hpp"
#include "engine/utf8_path.hpp"

namespace td {

namespace {

// The length test comes first because the subtraction would wrap round for a tail longer than s.
bool ends_with(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// PNG stores its numbers high byte first, RIFF low byte first, hence the two readers. Each byte is
// widened to unsigned before the shift, since a byte of 128 or more shifted by 24 does not fit a
// signed int.
uint32_t be32(const unsigned char* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}
uint32_t le32(const unsigned char* b) {
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}
uint16_t le16(const unsigned char* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

// Built at compile time: entry n is what eight single-bit steps make of the byte n, so crc32 can
// take a whole byte per step. For n = 128, seven shifts bring the bit down to 1 and the eighth
// step gives 0xedb88320.
constexpr std::array<uint32_t, 256> CRC_TABLE = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}();

// Whole megabytes, rounded up: a file just over the cap does not read as equal to it.
std::string mb(uintmax_t bytes) { return std::to_string((bytes + (uintmax_t{1} << 20) - 1) >> 20) + " MB"; }

// Every chunk after the signature, each read to its end and its checksum compared, up to IEND.
// A picture cut short, or with a changed byte, is named here before any decoder sees it.
std::string png_damage(const std::string& file) {
  std::ifstream in(utf8_path(file), std::ios::binary);
  if (!in) return "cannot be read";
  // Skips the eight signature bytes; check_png has already compared them by the time asset_problem
  // gets here.
  in.seekg(8);
  std::vector<unsigned char> buf(64 * 1024);
  bool pixels = false;
  for (;;) {
    std::array<unsigned char, 8> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A file that ends without an IEND chunk stops here, as the loop has no other way to notice
    // the end.
    if (in.gcount() != static_cast<std::streamsize>(head.size())) return "is damaged: cut short";
    uint32_t left = be32(head.data());
    // The PNG format limits a chunk length to 31 bits.
    if (left > 0x7fffffffu) return "is damaged: a chunk of impossible length";
    // The stored checksum covers the chunk's type and data but not its length, so the sum starts
    // from the four type bytes.
    uint32_t crc = crc32(head.data() + 4, 4);
    while (left > 0) {
      // Reading in pieces keeps memory at 64 KB whatever length the chunk claims: 150000 bytes go
      // through as 65536, 65536 and 18928, with the checksum carried from piece to piece.
      const auto n = static_cast<std::streamsize>(std::min<uint32_t>(left, static_cast<uint32_t>(buf.size())));
      in.read(reinterpret_cast<char*>(buf.data()), n);
      if (in.gcount() != n) return "is damaged: cut short";
      crc = crc32(buf.data(), static_cast<size_t>(n), crc);
      left -= static_cast<uint32_t>(n);
    }
    std::array<unsigned char, 4> stored{};
    in.read(reinterpret_cast<char*>(stored.data()), stored.size());
    if (in.gcount() != static_cast<std::streamsize>(stored.size())) return "is damaged: cut short";
    const std::string_view type(reinterpret_cast<const char*>(head.data() + 4), 4);
    if (be32(stored.data()) != crc) return "is damaged: its " + printable(type) + " chunk fails its checksum";
    if (type == "IDAT") pixels = true;
    // Bytes after IEND are not looked at.
    if (type == "IEND") return pixels ? std::string() : "is damaged: it holds no pixels";
  }
}

// The RIFF chunks: a PCM or float "fmt " the mixer can play, and a "data" chunk whose every
// announced byte is in the file.
std::string wav_damage(const std::string& file, uintmax_t size) {
  std::ifstream in(utf8_path(file), std::ios::binary);
  if (!in) return "cannot be read";
  std::array<unsigned char, 12> riff{};
  in.read(reinterpret_cast<char*>(riff.data()), riff.size());
  // The view is only as long as what was really read. The size test below must stay first, because
  // substr(8, 4) throws on a view shorter than 8.
  const std::string_view head(reinterpret_cast<const char*>(riff.data()), static_cast<size_t>(in.gcount()));
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return "is not a WAV sound";
  bool format = false;
  // Chunks start after the 12-byte RIFF header. The total length written in that header is not
  // compared with the file.
  uintmax_t at = 12;
  // Positions are kept in uintmax_t, so adding a 32-bit length from the file does not wrap round.
  // A tail of fewer than 8 bytes cannot hold a chunk header and ends the walk.
  while (at + 8 <= size) {
    std::array<unsigned char, 8> chunk{};
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
    if (in.gcount() != static_cast<std::streamsize>(chunk.size())) break;
    const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
    const uintmax_t length = le32(chunk.data() + 4);
    const uintmax_t body = at + 8;
    if (id == "fmt ") {
      std::array<unsigned char, 16> f{};
      in.read(reinterpret_cast<char*>(f.data()), f.size());
      // A longer format chunk is accepted, but only its first 16 bytes are examined.
      if (length < f.size() || in.gcount() != static_cast<std::streamsize>(f.size()))
        return "is damaged: its format is cut short";
      const uint16_t tag = le16(&f[0]), channels = le16(&f[2]), align = le16(&f[12]), bits = le16(&f[14]);
      const uint32_t rate = le32(&f[4]);
      const bool known_tag = tag == 1 || tag == 3 || tag == 0xfffe;  // PCM, float, extensible
      const bool known_bits = bits == 8 || bits == 16 || bits == 24 || bits == 32;
      // align is the size of one sample across all channels and must agree with the other fields:
      // 16-bit stereo needs 2 * (16 / 8) = 4.
      if (!known_tag || !known_bits || channels == 0 || channels > 8 || rate == 0 || rate > 384000 ||
          align != channels * (bits / 8))
        return "is damaged: a sound format the game cannot play";
      format = true;
    } else if (id == "data") {
      if (!format) return "is damaged: its sound data comes before its format";
      if (length == 0) return "is damaged: it holds no sound";
      if (body + length > size) return "is damaged: cut short";
      // The first data chunk settles the answer; chunks after it are not visited.
      return {};
    }
    // RIFF pads a chunk of odd length with one byte. A 5-byte chunk at 12 has its body at 20, so
    // the next one starts at 26, not 25.
    at = body + length + (length & 1);
  }
  return format ? "is damaged: it holds no sound" : "is damaged: it has no sound format";
}

}  // namespace

// The value is inverted on entry and again on exit, so a returned checksum can be passed straight
// back in: summing a block in two calls gives the same result as summing it in one.
uint32_t crc32(const unsigned char* data, size_t size, uint32_t crc) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = CRC_TABLE[(crc ^ data[i]) & 0xffu] ^ (crc >> 8);
  return ~crc;
}

std::string asset_problem(const std::string& dir, const std::string& path) {
  namespace fs = std::filesystem;
  const std::string file = dir.empty() ? path : utf8_string(utf8_path(dir) / utf8_path(path));
  const std::string name = printable(path, 256);
  std::error_code ec;
  const fs::file_status st = fs::status(utf8_path(file), ec);
  if (ec || !fs::exists(st)) return name + " is missing";
  // Not opened unless it is a plain file: a FIFO in its place would block the reader for ever.
  if (!fs::is_regular_file(st)) return name + " is not a file";
  const uintmax_t size = fs::file_size(utf8_path(file), ec);
  if (ec) return name + " cannot be read";
  if (ends_with(path, ".png")) {
    Vec2i pixels;
    switch (check_png(file, pixels)) {
      case PngCheck::Ok: break;
      case PngCheck::Missing: return name + " cannot be read";
      case PngCheck::NotAFile: return name + " is not a file";
      case PngCheck::NotPng: return name + " is not a PNG picture";
      case PngCheck::TooLarge:
        return name + " is " + std::to_string(pixels.x) + " x " + std::to_string(pixels.y) +
               " pixels, more than the largest picture the game uses (" + std::to_string(MAX_TEXTURE_SIDE) + " x " +
               std::to_string(MAX_TEXTURE_SIDE) + ")";
    }
    // A header with modest dimensions says nothing about the length of the file, so that is
    // limited separately before png_damage reads it through.
    if (size > MAX_PICTURE_BYTES)
      return name + " is " + mb(size) + ", more than the largest picture file the game takes (" +
             mb(MAX_PICTURE_BYTES) + ")";
    if (std::string damage = png_damage(file); !damage.empty()) return name + " " + damage;
  }
  if (ends_with(path, ".wav")) {
    // Exactly 16 MB still passes; one byte more is refused and shown as 17 MB.
    if (size > MAX_SOUND_BYTES)
      return name + " is " + mb(size) + ", more than the largest sound the game takes (" + mb(MAX_SOUND_BYTES) + ")";
    if (std::string damage = wav_damage(file, size); !damage.empty()) return name + " " + damage;
  }
  return {};
}

}  // namespace td
