#pragma once
// Pieces of the store's text form shared by its reader, writer and value files; not part of the
// store's interface.
#include <string>
#include <string_view>

#include "engine/config_file.hpp"

namespace td::config_text {

// `s` in double quotes with backslash escapes, appended to `out`.
void append_quoted(std::string& out, std::string_view s);
// The value in file form, appended to `out`.
void append_value(std::string& out, const ConfigValue::Storage& v);
// The system's text for an errno value.
std::string errno_text(int err);

}  // namespace td::config_text
