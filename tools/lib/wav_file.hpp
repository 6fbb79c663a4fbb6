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

}  // namespace tdtools
