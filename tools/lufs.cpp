// lufs: the integrated loudness and sample peak of a recording, one line:
//   lufs FILE.wav            a WAV file the asset tools can read (mono)
//   lufs FILE.raw RATE CH    raw 32-bit float samples, interleaved (SDL's disk audio driver)
// prints "LUFS PEAK_DBFS"; a silent recording prints -inf for its loudness.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/lib/loudness.hpp"
#include "tools/lib/wav_file.hpp"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: lufs FILE.wav | lufs FILE.raw RATE CHANNELS\n");
    return 2;
  }
  std::ifstream f(argv[1], std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "lufs: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<float> samples;
  int rate = 0, channels = 1;
  if (argc == 2) {
    if (!tdtools::decode_wav(bytes, samples, rate)) {
      std::fprintf(stderr, "lufs: %s is no WAV file the tools read\n", argv[1]);
      return 1;
    }
  } else {
    rate = std::stoi(argv[2]);
    channels = std::stoi(argv[3]);
    samples.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  }
  const tdtools::Loudness l = tdtools::measure_loudness(samples, channels, rate);
  const double peak_db = l.peak > 0.0 ? 20.0 * std::log10(l.peak) : -INFINITY;
  if (l.silent()) std::printf("-inf %.2f\n", peak_db);
  else std::printf("%.2f %.2f\n", l.integrated_lufs, peak_db);
  return 0;
}
