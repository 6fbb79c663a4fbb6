#pragma once
// 16-bit mono PCM WAV, the one sound format the game loads.
#include <cstdint>
#include <string>
#include <vector>

namespace tdtools {

constexpr int SAMPLE_RATE = 22050;

// Samples in [-1, 1] (clamped) to WAV bytes.
std::vector<unsigned char> encode_wav(const std::vector<float>& samples, int sample_rate = SAMPLE_RATE);
// Reads back what encode_wav writes (tests and tools); false when the bytes are not such a file.
bool decode_wav(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sample_rate);
// The same samples as 8-bit PCM (unsigned, 128 the middle), rounded to the nearest of its 256 levels:
// how the web page ships its music loops, whose 8-bit form the page's compression packs to a
// third (square waves and silence repeat bytes), where 16-bit samples would hardly shrink.
std::vector<unsigned char> encode_wav8(const std::vector<float>& samples, int sample_rate = SAMPLE_RATE);

}  // namespace tdtools
