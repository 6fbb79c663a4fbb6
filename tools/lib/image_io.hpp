#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tdtools {

// RGBA8 pixels to PNG bytes (libpng). False with a reason on failure.
bool encode_png(int width, int height, const std::vector<uint8_t>& rgba, std::vector<unsigned char>& out,
                std::string& error);

// PNG bytes to RGBA8 pixels (any colour type libpng can expand). False with a reason on failure.
bool decode_png(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& error);

}  // namespace tdtools
