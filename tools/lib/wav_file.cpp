/*
 * Converts between float samples and the bytes of a mono PCM WAV file. Both encoders write a fixed
 * 44-byte header and then the samples, while the decoder walks the chunks and takes only the
 * 16-bit form. Numbers pass through small helpers that handle one byte at a time, lowest first, so
 * the host's byte order doesn't matter.
 */
#include "tools/lib/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tdtools {

namespace {

void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
uint32_t get32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<unsigned char> encode_wav(const std::vector<float>& samples, int sample_rate) {
  std::vector<unsigned char> b;
  uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  b.reserve(44 + data_bytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The file's size less the first 8 bytes: 100 samples make 200 data bytes, 236 here and 244 in
  // all.
  put32(b, 36 + data_bytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(sample_rate));
  // Bytes per second, then bytes per frame and bits per sample; the three must agree.
  put32(b, static_cast<uint32_t>(sample_rate) * 2);
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, data_bytes);
  for (float s : samples) {
    float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    // Scaling by 32767 keeps both ends symmetric: -1 becomes -32767, and -32768 is never written.
    long v = std::lround(static_cast<double>(c) * 32767.0);
    put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return b;
}

std::vector<unsigned char> encode_wav8(const std::vector<float>& samples, int sample_rate) {
  std::vector<unsigned char> b;
  const auto data_bytes = static_cast<uint32_t>(samples.size());
  b.reserve(44 + data_bytes + 1);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The padding byte counts here but not in the data chunk's own length. Three samples give 40
  // here and 3 there.
  put32(b, 36 + data_bytes + (data_bytes & 1));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(sample_rate));
  put32(b, static_cast<uint32_t>(sample_rate));
  put16(b, 1);
  put16(b, 8);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, data_bytes);
  for (float s : samples) {
    const double c = s > 1.0f ? 1.0 : (s < -1.0f ? -1.0 : static_cast<double>(s));
    // Silence is 128 and -1 is 0; +1 would come to 256, so it is held at 255.
    b.push_back(static_cast<unsigned char>(std::clamp(std::lround(c * 128.0) + 128, 0L, 255L)));
  }
  if (data_bytes & 1) b.push_back(0);  // chunks end on an even byte
  return b;
}

// On false, `sample_rate` may already have been changed, if a format chunk was read before the
// failure.
bool decode_wav(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sample_rate) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  size_t pos = 12;
  bool have_fmt = false;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* c = bytes.data() + pos;
    uint32_t len = get32(c + 4);
    // Tested before any of the chunk's content is read; the loop condition keeps the subtraction
    // from wrapping.
    if (len > bytes.size() - pos - 8) return false;
    if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16) {
      if (get16(c + 8) != 1 || get16(c + 10) != 1 || get16(c + 22) != 16) return false;
      sample_rate = static_cast<int>(get32(c + 12));
      have_fmt = true;
    } else if (std::memcmp(c, "data", 4) == 0 && have_fmt) {
      // An odd last byte is dropped.
      samples.resize(len / 2);
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<int16_t>(get16(c + 8 + 2 * i)) / 32767.0);
      return true;
    }
    // Steps over other chunks with their padding byte. A data chunk ahead of the format is skipped
    // the same way.
    pos += 8 + len + (len & 1);
  }
  return false;
}

}  // namespace tdtools
