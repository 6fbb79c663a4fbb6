// artc: one `.art` pixel-art source to a PNG sheet.
#include "tools/compile_main.hpp"
#include "tools/lib/art_file.hpp"
#include "tools/lib/image_io.hpp"

int main(int argc, char** argv) {
  return tdtools::compile_main(argc, argv, "pixel-art sheet", [](const std::string& text, tdtools::Diagnostics& diag,
                                                                 std::vector<unsigned char>& out) {
    tdtools::ArtSheet sheet = tdtools::compile_art(text, diag);
    if (!diag.ok()) return false;
    std::string error;
    if (!tdtools::encode_png(sheet.width, sheet.height, sheet.rgba, out, error)) {
      diag.fail(0, error);
      return false;
    }
    return true;
  });
}
