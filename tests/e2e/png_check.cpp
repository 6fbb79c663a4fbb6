// png_check FILE W H MIN_COLOURS   -> 0 when FILE is a W x H PNG with at least MIN_COLOURS colours
// png_check --differ A B           -> 0 when the two PNGs hold different pixels
// png_check --same A B             -> 0 when the two PNGs hold the same pixels (else it says how many differ)
// png_check --same A B TOLERANCE   -> the same, each channel allowed to differ by TOLERANCE (a GPU's
//                                    blending rounds otherwise than the software renderer's)
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tools/lib/asset_text.hpp"
#include "tools/lib/image_io.hpp"

namespace {

bool load(const char* path, int& w, int& h, std::vector<uint8_t>& px) {
  std::string bytes, err;
  if (!tdtools::read_file(path, bytes)) {
    std::fprintf(stderr, "png_check: cannot read %s\n", path);
    return false;
  }
  if (!tdtools::decode_png(std::vector<unsigned char>(bytes.begin(), bytes.end()), w, h, px, err)) {
    std::fprintf(stderr, "png_check: %s: %s\n", path, err.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--differ") {
    int w1, h1, w2, h2;
    std::vector<uint8_t> a, b;
    if (!load(argv[2], w1, h1, a) || !load(argv[3], w2, h2, b)) return 1;
    if (w1 == w2 && h1 == h2 && a == b) {
      std::fprintf(stderr, "png_check: %s and %s hold the same picture\n", argv[2], argv[3]);
      return 1;
    }
    return 0;
  }
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--same") {
    const int tolerance = argc == 5 ? std::atoi(argv[4]) : 0;
    auto near = [tolerance](unsigned char x, unsigned char y) { return std::abs(int{x} - int{y}) <= tolerance; };
    int w1, h1, w2, h2;
    std::vector<uint8_t> a, b;
    if (!load(argv[2], w1, h1, a) || !load(argv[3], w2, h2, b)) return 1;
    if (w1 != w2 || h1 != h2) {
      std::fprintf(stderr, "png_check: %s is %d x %d, %s is %d x %d\n", argv[2], w1, h1, argv[3], w2, h2);
      return 1;
    }
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4)
      if (!near(a[i], b[i]) || !near(a[i + 1], b[i + 1]) || !near(a[i + 2], b[i + 2]) || !near(a[i + 3], b[i + 3])) ++differing;
    if (differing == 0) return 0;
    std::fprintf(stderr, "png_check: %s and %s differ in %zu of %d pixels\n", argv[2], argv[3], differing, w1 * h1);
    return 1;
  }
  if (argc != 5) {
    std::fprintf(stderr, "usage: png_check FILE W H MIN_COLOURS | png_check --differ A B | png_check --same A B [TOLERANCE]\n");
    return 2;
  }
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (!load(argv[1], w, h, px)) return 1;
  if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
    std::fprintf(stderr, "png_check: %s is %d x %d, expected %s x %s\n", argv[1], w, h, argv[2], argv[3]);
    return 1;
  }
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    colours.insert((uint32_t{px[i]} << 24) | (uint32_t{px[i + 1]} << 16) | (uint32_t{px[i + 2]} << 8) | px[i + 3]);
  size_t want = static_cast<size_t>(std::atoi(argv[4]));
  std::printf("%s: %d x %d, %zu colours\n", argv[1], w, h, colours.size());
  if (colours.size() < want) {
    std::fprintf(stderr, "png_check: only %zu colours, expected at least %zu\n", colours.size(), want);
    return 1;
  }
  return 0;
}
