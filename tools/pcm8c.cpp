// pcm8c: a 16-bit PCM WAV the sound compilers wrote, as 8-bit PCM (tools/lib/wav_file.hpp).
//   pcm8c INPUT.wav OUTPUT.wav
#include <cstdio>
#include <string>
#include <vector>

#include "tools/lib/asset_text.hpp"
#include "tools/lib/wav_file.hpp"

// Reads the whole input, decodes it to float samples and writes them back as 8-bit, exiting with 2
// for wrong usage and 1 for a failed step.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.wav OUTPUT.wav   (16-bit PCM to 8-bit PCM)\n", argv[0]);
    return 2;
  }
  std::string text;
  if (!tdtools::read_file(argv[1], text)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", argv[1]);
    return 1;
  }
  std::vector<float> samples;
  int rate = 0;
  // The string only carries raw bytes, copied here into the type decode_wav takes; the rate it
  // fills in goes on to encode_wav8, not a fixed one.
  if (!tdtools::decode_wav(std::vector<unsigned char>(text.begin(), text.end()), samples, rate)) {
    std::fprintf(stderr, "%s: error: not a 16-bit mono PCM WAV file\n", argv[1]);
    return 1;
  }
  std::string error;
  if (!tdtools::write_file(argv[2], tdtools::encode_wav8(samples, rate), error)) {
    std::fprintf(stderr, "%s: error: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
