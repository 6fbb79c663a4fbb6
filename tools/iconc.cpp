// iconc: the program's icon, one `.art` frame shown at a whole multiple of its size, each source
// pixel a square block, so the pixel art stays sharp at every size a desktop asks for.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/lib/art_file.hpp"
#include "tools/lib/asset_text.hpp"
#include "tools/lib/image_io.hpp"

// Compiles the source to a one-frame sheet, enlarges it by repeating pixels and writes the result
// as a PNG. Parse messages are printed before the size is checked, because the check needs the
// sheet's measurements. Wrong usage exits with 2, other failures with 1.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE.art SIZE OUTPUT.png   (SIZE a whole multiple of the frame)\n", argv[0]);
    return 2;
  }
  std::string text;
  if (!tdtools::read_file(argv[1], text)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", argv[1]);
    return 1;
  }
  tdtools::Diagnostics diag;
  diag.file = argv[1];
  tdtools::ArtSheet sheet = tdtools::compile_art(text, diag);
  for (const auto& w : diag.warnings) std::fprintf(stderr, "%s\n", w.c_str());
  for (const auto& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!diag.ok()) return 1;
  const int size = std::atoi(argv[2]);
  // atoi gives 0 for text that is not a number, and size < sheet.width refuses that. What passes
  // has a scale of at least 1 with no remainder.
  if (sheet.frame_count != 1 || sheet.width != sheet.height || size < sheet.width || size % sheet.width != 0) {
    std::fprintf(stderr, "%s: error: an icon is one square frame, shown at a whole multiple of its %d pixels (asked %s)\n",
                 argv[1], sheet.width, argv[2]);
    return 1;
  }
  const int scale = size / sheet.width;
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  // Dividing by scale maps a block of output pixels to one source pixel: at scale 4, x from 8 to
  // 11 reads source column 2.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      for (int c = 0; c < 4; ++c)
        rgba[(static_cast<size_t>(y) * size + x) * 4 + c] =
            sheet.rgba[(static_cast<size_t>(y / scale) * sheet.width + x / scale) * 4 + c];
  std::vector<unsigned char> bytes;
  std::string error;
  if (!tdtools::encode_png(size, size, rgba, bytes, error) || !tdtools::write_file(argv[3], bytes, error)) {
    std::fprintf(stderr, "%s: error: %s\n", argv[3], error.c_str());
    return 1;
  }
  return 0;
}
