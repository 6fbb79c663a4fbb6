// Writing the store: the text form of values and sections, and the atomic save.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/config_file.hpp"
#include "engine/config_file_text.hpp"
#include "engine/store_files.hpp"

namespace td {

namespace config_text {

void append_quoted(std::string& out, std::string_view s) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Every other control byte is escaped too, so a written text never spans lines and never holds
        // bytes an editor might eat; UTF-8 is written as it is.
        if (c < 0x20 || c == 0x7f) {
          out += "\\u00";
          out += HEX[c >> 4];
          out += HEX[c & 0xf];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

static void append_real(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  if (std::isinf(v)) {
    out += v > 0 ? "inf" : "-inf";
    return;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back as `v`
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  out += s;
  // Without a point or an exponent the value would read back as a whole number.
  if (s.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void append_value(std::string& out, const ConfigValue::Storage& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, *i);
    out.append(buf, res.ptr);
  } else if (auto* d = std::get_if<double>(&v)) {
    append_real(out, *d);
  } else if (auto* b = std::get_if<bool>(&v)) {
    out += *b ? "true" : "false";
  } else {
    append_quoted(out, std::get<std::string>(v));
  }
}

std::string errno_text(int err) { return std::generic_category().message(err); }

}  // namespace config_text

using config_text::append_quoted;
using config_text::append_value;
using config_text::errno_text;

bool ConfigFile::is_bare_key(std::string_view key) {
  if (key.empty()) return false;
  for (char ch : key) {
    auto c = static_cast<unsigned char>(ch);
    // Printable ASCII only, minus the characters that start a header, comment or text, end a key, or
    // escape: anything else is quoted so that every reader sees the same key.
    if (c <= 0x20 || c >= 0x7f) return false;
    if (ch == '=' || ch == '"' || ch == '[' || ch == ']' || ch == ';' || ch == '\\') return false;
  }
  return true;
}

std::string ConfigFile::to_text() const {
  std::string out;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (i > 0) out += '\n';
    out += '[';
    out += s.name;
    out += "]\n\n";
    for (auto& [key, value] : s.entries) {
      if (is_bare_key(key)) {
        out += key;
      } else {
        append_quoted(out, key);
      }
      out += '=';
      append_value(out, value.storage());
      out += '\n';
    }
  }
  return out;
}

ConfigSaveResult ConfigFile::save(const std::string& path) const {
  namespace files = store_files;
  const std::string text = to_text();
  // Through a symbolic link to the file it leads to, so that a save kept elsewhere on purpose stays
  // there and the link stays a link.
  const std::string target = save_target(path);
  const files::Kind kind = files::look(target).kind;
  if (kind != files::Kind::missing && kind != files::Kind::regular)
    return ConfigSaveResult{false, "não foi possível substituir " + target + ": não é um arquivo comum"};
  // A temporary file in the same folder (an atomic replace works only within one file system),
  // under a name no other save uses, so that two saves at once never tear each other's file.
  std::string tmp;
  auto fail = [](std::string_view what, const std::string& file, int err) {
    return ConfigSaveResult{false, "não foi possível " + std::string(what) + " " + file + ": " + errno_text(err)};
  };
  files::Written written;
  // A name left by an earlier process of the same id is passed over.
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = temp_path(target);
    written = files::write_new(tmp, text, false);
    if (!(written.failed == files::Step::create && written.err == EEXIST)) break;
  }
  switch (written.failed) {
    case files::Step::none: break;
    case files::Step::create: return fail("criar", tmp, written.err);
    case files::Step::write: return fail("escrever", tmp, written.err);
    case files::Step::flush: return fail("gravar no disco", tmp, written.err);
    case files::Step::close: return fail("fechar", tmp, written.err);
  }
  if (int err = files::replace(tmp, target); err != 0) {
    files::remove(tmp);
    return fail("substituir", target, err);
  }
  return ConfigSaveResult{true, {}};
}

}  // namespace td
