// libFuzzer target for the store's reader and for the saver on top of it: `make fuzz` runs it over
// fuzz/corpus. Each input is read as store text, then found by the game as its save file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "config_file_check.hpp"
#include "save_file_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string broken = td::fuzz::check_config_text(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "config file property broken: %s\n", broken.c_str());
    std::abort();
  }
  broken = td::fuzz::check_save_file(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "save file property broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
