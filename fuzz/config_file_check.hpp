#pragma once
// What must hold for any input the store reads, shared by the fuzz target and the test that replays
// its corpus: reading never fails, each skipped line is reported once, whatever was read is written
// so that it reads back cleanly as the very same store, and good lines after bad ones still load.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/config_file.hpp"
#include "engine/console.hpp"

namespace td::fuzz {

inline bool same_value(const ConfigValue& a, const ConfigValue& b) {
  if (a.storage().index() != b.storage().index()) return false;
  if (!a.is_real()) return a == b;
  double x = a.as_real(), y = b.as_real();
  return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0;
}

// Empty when every property holds; otherwise what broke.
inline std::string check_config_text(std::string_view input) {
  Console console;
  console.capture = true;
  console.echo = false;
  ConfigFile cfg;
  const std::size_t skipped = cfg.parse(input, &console);
  // The first skipped lines are named one by one, the rest counted on one line.
  const std::size_t named = std::min(skipped, ConfigFile::MAX_REPORTED_LINES);
  if (console.lines.size() != named + (skipped > named ? 1 : 0)) return "skipped lines and console lines disagree";
  for (std::size_t i = 0; i < console.lines.size(); ++i) {
    const auto& line = console.lines[i];
    const std::string form = i < named ? "linha " : "outras " + std::to_string(skipped - named) + " linhas";
    if (!line.error || line.text.rfind(form, 0) != 0) return "console line in the wrong form: " + line.text;
  }

  const std::string text = cfg.to_text();
  Console again;
  again.capture = true;
  again.echo = false;
  ConfigFile back;
  if (back.parse(text, &again) != 0) return "written text does not read back: " + again.lines.front().text;
  if (back.to_text() != text) return "written text changes when read and written again";
  if (back.get_sections() != cfg.get_sections()) return "sections changed on the way back";
  for (auto& section : cfg.get_sections()) {
    if (back.get_section_keys(section) != cfg.get_section_keys(section)) return "keys changed in " + section;
    for (auto& key : cfg.get_section_keys(section)) {
      if (!same_value(*back.find(section, key), *cfg.find(section, key))) return "value changed: " + key;
    }
  }

  // Whatever came before, a well-formed line after it still loads: no quote swallows the rest.
  ConfigFile tail;
  tail.parse(std::string(input) + "\n[fuzz_probe]\nprobe=1\n");
  if (tail.get_int("fuzz_probe", "probe", 0) != 1 || !tail.find("fuzz_probe", "probe")->is_int())
    return "a well-formed line after the input was lost";
  return {};
}

}  // namespace td::fuzz
