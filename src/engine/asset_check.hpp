#pragma once
// A look at an asset file without decoding it: enough to refuse a folder that is not the game's
// data before the first frame, naming the file that is wrong, and to keep a broken or hostile
// file from ever reaching a decoder.
#include <cstdint>
#include <string>

namespace td {

// Largest sound file the game takes: eight times its longest music loop. A larger one is refused
// unread, so a stray file of gigabytes never becomes gigabytes of memory.
constexpr uintmax_t MAX_SOUND_BYTES = uintmax_t{16} << 20;
// Largest picture file read whole: an uncompressed 4096 x 4096 picture of four bytes a pixel.
constexpr uintmax_t MAX_PICTURE_BYTES = uintmax_t{64} << 20;

// Empty when `dir/path` is, by its extension, a whole PNG within the texture limit (every chunk
// present up to its end and matching its checksum) or a whole RIFF/WAVE sound within
// MAX_SOUND_BYTES (a PCM format and all the sound data its header announces); otherwise what is
// wrong with it, e.g. "Sounds/Coin.wav is missing". Only regular files are opened.
std::string asset_problem(const std::string& dir, const std::string& path);

// The standard CRC-32 of PNG chunks, continued from `crc` (0 to start).
uint32_t crc32(const unsigned char* data, size_t size, uint32_t crc = 0);

}  // namespace td
