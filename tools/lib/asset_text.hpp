#pragma once
// Line reading shared by the asset compilers: comments, tokens, numbers, and errors that name
// the file and line so an artist can find the mistake at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tdtools {

struct SourceLine {
  int number = 0;                   // 1-based line in the file
  std::vector<std::string> tokens;  // whitespace-separated, trailing `# ...` comment removed
};

// Splits text into non-empty lines of tokens. A line whose first character (after indentation)
// is '#' is a comment; so is any later token starting with '#' except where `keep_hash_at` says a
// token at that index may start with '#' (palette colours, "#rrggbb").
std::vector<SourceLine> tokenize_lines(std::string_view text, int keep_hash_at = -1);

// Diagnostics collected while compiling one file; `fail` formats "file:line: message".
struct Diagnostics {
  std::string file;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  void fail(int line, std::string_view message);
  void warn(int line, std::string_view message);
  bool ok() const { return errors.empty(); }
};

std::optional<double> parse_real(std::string_view s);
std::optional<long> parse_whole(std::string_view s);

bool read_file(const std::string& path, std::string& out);
// Creates the parent folders of `path` first; false with a reason on failure.
bool write_file(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error);
bool make_parent_dirs(const std::string& path, std::string& error);

}  // namespace tdtools
