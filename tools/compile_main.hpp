#pragma once
// The shared shape of the three asset compilers: `<tool> SOURCE OUTPUT`, diagnostics on stderr,
// exit status 1 on any error so the build stops and names the file and line.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/lib/asset_text.hpp"

namespace tdtools {

using CompileFn = std::function<bool(const std::string& text, Diagnostics& diag, std::vector<unsigned char>& out)>;

inline int compile_main(int argc, char** argv, const char* what, const CompileFn& compile) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE OUTPUT   (compiles one %s)\n", argv[0], what);
    return 2;
  }
  std::string text;
  if (!read_file(argv[1], text)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", argv[1]);
    return 1;
  }
  Diagnostics diag;
  diag.file = argv[1];
  std::vector<unsigned char> bytes;
  bool ok = compile(text, diag, bytes) && diag.ok();
  for (const auto& w : diag.warnings) std::fprintf(stderr, "%s\n", w.c_str());
  for (const auto& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!ok) {
    if (diag.errors.empty()) std::fprintf(stderr, "%s: error: could not compile\n", argv[1]);
    return 1;
  }
  std::string error;
  if (!write_file(argv[2], bytes, error)) {
    std::fprintf(stderr, "%s: error: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tdtools
