// sndlen: writes the table of rendered sound lengths the game reads, from the WAV files themselves.
//   sndlen OUTPUT.hpp STREAM=FILE.wav ...   (STREAM as the game names it, "Sounds/CoinPickup.wav")
// Each length is rounded up to the millisecond, so a recorded cue never ends before the real one.
// The output is rewritten only when it changes, so a re-rendered sound of the same length
// recompiles nothing.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lib/wav_file.hpp"

namespace {

// Whole milliseconds of audio in a WAV file the sound compilers wrote, rounded up; negative when it
// cannot be read.
long long wav_milliseconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<float> samples;
  int rate = 0;
  if (!in || !tdtools::decode_wav(bytes, samples, rate) || rate <= 0) return -1;
  const long long frames = static_cast<long long>(samples.size());
  return (frames * 1000 + rate - 1) / rate;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.hpp STREAM=FILE.wav ...\n", argv[0]);
    return 2;
  }
  std::ostringstream out;
  out << "#pragma once\n"
         "// Written by the asset build (tools/sndlen.cpp) from the rendered sounds: the length of each,\n"
         "// rounded up to the millisecond. Not to be edited; re-render the sound instead.\n"
         "#include <string_view>\n\n"
         "namespace game::sound_lengths {\n\n"
         "struct Entry {\n  std::string_view stream;\n  double seconds;\n};\n\n"
         "inline constexpr Entry TABLE[] = {\n";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "%s: error: expected STREAM=FILE.wav\n", arg.c_str());
      return 2;
    }
    const long long ms = wav_milliseconds(arg.substr(eq + 1));
    if (ms < 0) {
      std::fprintf(stderr, "%s: error: not a readable PCM WAV file\n", arg.substr(eq + 1).c_str());
      return 1;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%lld.%03lld", ms / 1000, ms % 1000);
    out << "    {\"" << arg.substr(0, eq) << "\", " << seconds << "},\n";
  }
  out << "};\n\n"
         "// The length of a rendered stream, or 0 for one the asset build did not render.\n"
         "constexpr double of(std::string_view stream) {\n"
         "  for (const Entry& e : TABLE)\n"
         "    if (e.stream == stream) return e.seconds;\n"
         "  return 0.0;\n"
         "}\n\n"
         "}  // namespace game::sound_lengths\n";
  const std::string text = out.str();
  {
    std::ifstream old(argv[1], std::ios::binary);
    std::ostringstream current;
    current << old.rdbuf();
    if (old && current.str() == text) return 0;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) {
    std::fprintf(stderr, "%s: error: cannot write the file\n", argv[1]);
    return 1;
  }
  return 0;
}
