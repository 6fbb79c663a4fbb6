#pragma once
// The game's 32 colours. Art may use others (a world adds a few of its own) but the compiler
// warns, so an accidental near-miss colour is noticed.
#include <array>
#include <cstdint>

namespace tdtools {

constexpr std::array<uint32_t, 32> TRAPDOOR_PALETTE = {
    0x14101e, 0x2a2a3a, 0x3e4257, 0x5d6480, 0x8b93af, 0xc5cce0, 0xf4f4f8,  // ink and greys
    0x3b1f2b, 0x6e2f34, 0xa8453d, 0xe0683f, 0xf5a04a, 0xffd86b, 0xfff3b0,  // warm
    0x1d3b2f, 0x2f6b3a, 0x4fa34a, 0x9bd65c, 0xd8f28a,                      // greens
    0x16324f, 0x2353a0, 0x3a8ee6, 0x7cd3f2, 0xc8f4ff,                      // blues
    0x2e1740, 0x5a2a7a, 0x9b45b0, 0xe06bd1, 0xff9be6,                      // purples
    0x8a5a44, 0xc98b67, 0xf0c3a0,                                          // skin
};

constexpr bool in_palette(uint32_t rgb) {
  for (uint32_t c : TRAPDOOR_PALETTE)
    if (c == rgb) return true;
  return false;
}

}  // namespace tdtools
