/*
 * Supplies the text and file handling under the asset compilers. Source text is split into
 * numbered token lines, the number parsers turn tokens into values or nullopt, and Diagnostics
 * gathers messages under those line numbers. write_file puts the finished bytes in place, creating
 * parent folders first and replacing the target by a rename.
 */
#include "tools/lib/asset_text.hpp"

#include <atomic>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace tdtools {

std::vector<SourceLine> tokenize_lines(std::string_view text, int keep_hash_at) {
  std::vector<SourceLine> out;
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++number;
    SourceLine sl;
    // Blank and comment lines are counted though they are dropped below, so numbers match what an
    // editor shows.
    sl.number = number;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      if (i >= line.size()) break;
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      std::string_view tok = line.substr(i, j - i);
      // With keep_hash_at 1, "a #ff0000 # note" gives the tokens "a" and "#ff0000". The default of
      // -1 matches no index, so there any '#' token ends the line.
      if (tok[0] == '#' && static_cast<int>(sl.tokens.size()) != keep_hash_at) break;
      sl.tokens.emplace_back(tok);
      i = j;
    }
    if (!sl.tokens.empty()) out.push_back(std::move(sl));
    if (end == text.size()) break;
    pos = end + 1;
  }
  return out;
}

void Diagnostics::fail(int line, std::string_view message) {
  std::ostringstream s;
  s << file << ":" << line << ": error: " << message;
  errors.push_back(s.str());
}

void Diagnostics::warn(int line, std::string_view message) {
  std::ostringstream s;
  s << file << ":" << line << ": warning: " << message;
  warnings.push_back(s.str());
}

std::optional<double> parse_real(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  const char* b = s.data();
  // from_chars does not accept a leading plus.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
  // The end pointer must reach the end of the token, so "1.5x" is refused. from_chars also reads
  // "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long> parse_whole(std::string_view s) {
  if (s.empty()) return std::nullopt;
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  // An empty file sets the fail bit on s, not on f, so it still reads as success with empty text.
  s << f.rdbuf();
  out = s.str();
  return !f.bad();
}

bool make_parent_dirs(const std::string& path, std::string& error) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent folder to create.
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  if (ec) {
    error = "cannot create folder " + parent.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool write_file(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
  if (!make_parent_dirs(path, error)) return false;
  // Written beside the target and renamed, so an interrupted build never leaves half a file
  // that a later incremental build would take as up to date. The temporary's name is this
  // writer's own (process and call): two writers of one file never share, or rename away, a
  // temporary.
  static std::atomic<unsigned> calls{0};
  std::string tmp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(calls++);
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) {
      error = "cannot write " + tmp;
      return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write to light before the rename, so a short temporary does not
    // replace the target.
    f.flush();
    if (!f) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot rename " + tmp + " to " + path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace tdtools
