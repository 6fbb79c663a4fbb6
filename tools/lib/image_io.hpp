#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tdtools {

// RGBA8 pixels to PNG bytes (libpng). False with a reason on failure.
bool encode_png(int width, int height, const std::vector<uint8_t>& rgba, std::vector<unsigned char>& out,
                std::string& error);

}  // namespace tdtools
