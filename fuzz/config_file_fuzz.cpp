// libFuzzer target for the store's reader: `make fuzz` runs it over fuzz/corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "config_file_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string broken = td::fuzz::check_config_text(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "config file property broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
