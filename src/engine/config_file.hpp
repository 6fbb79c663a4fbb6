#pragma once
// The sectioned key-value store behind save-file.cfg.
//
// Text form: `[section]` lines, then `key=value` lines in first-set order. Values are a whole number
// (`-12`, full 64-bit range), a real (`1.0`, `0.1615`, `1e-07`; always a point or an exponent when
// written, with the shortest digits that read back as the same double; `inf`, `-inf` and `nan` for the
// non-finite ones), `true`/`false`, or a text in double quotes with backslash escapes.
//
// Files are also written by other tools and edited by hand, so reading is lenient about layout (blank
// lines, `;` comments, spaces around `=`, quoted keys, CRLF, a byte-order mark, duplicate keys: last one
// wins) and strict about values: a line it cannot read exactly is skipped with one console line naming it,
// and every other line still loads.
//
// A section exists while it holds at least one key: a bare `[name]` line adds nothing, and erasing the
// last key of a section erases the section.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace td {

class Console;

class ConfigValue {
 public:
  using Storage = std::variant<std::int64_t, double, bool, std::string>;

  ConfigValue() : data_(std::int64_t{0}) {}
  // Any integer type becomes a whole number (unsigned values past the int64 range saturate), so that
  // `set_value("s", "k", 3)` never turns into a real or a boolean by accident.
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  ConfigValue(T v) : data_(to_int64(v)) {}  // NOLINT(google-explicit-constructor)
  ConfigValue(double v) : data_(v) {}       // NOLINT(google-explicit-constructor)
  ConfigValue(float v) : data_(static_cast<double>(v)) {}  // NOLINT(google-explicit-constructor)
  ConfigValue(bool v) : data_(v) {}                        // NOLINT(google-explicit-constructor)
  ConfigValue(std::string v) : data_(std::move(v)) {}      // NOLINT(google-explicit-constructor)
  ConfigValue(std::string_view v) : data_(std::string(v)) {}  // NOLINT(google-explicit-constructor)
  ConfigValue(const char* v) : data_(std::string(v)) {}       // NOLINT(google-explicit-constructor)

  bool is_int() const { return std::holds_alternative<std::int64_t>(data_); }
  bool is_real() const { return std::holds_alternative<double>(data_); }
  bool is_bool() const { return std::holds_alternative<bool>(data_); }
  bool is_string() const { return std::holds_alternative<std::string>(data_); }
  // True for a whole number or a real: either can be read as the other.
  bool is_number() const { return is_int() || is_real(); }

  // A whole number, or a real truncated toward zero (saturating at the int64 range); `fallback` for a
  // boolean, a text or NaN.
  std::int64_t as_int(std::int64_t fallback = 0) const;
  // A real, or a whole number converted; `fallback` for a boolean or a text.
  double as_real(double fallback = 0.0) const;
  bool as_bool(bool fallback = false) const;
  std::string as_string(std::string fallback = {}) const;

  const Storage& storage() const { return data_; }
  // Exact equality: same kind and same value (reals compared by value, so NaN is unequal to itself).
  bool operator==(const ConfigValue& other) const = default;

  // The value in file form, e.g. `12`, `1.0`, `true`, `"a \"b\""`.
  std::string to_text() const;

 private:
  template <class T>
  static std::int64_t to_int64(T v) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      constexpr auto max = static_cast<std::uint64_t>(INT64_MAX);
      return static_cast<std::uint64_t>(v) > max ? INT64_MAX : static_cast<std::int64_t>(v);
    } else {
      return static_cast<std::int64_t>(v);
    }
  }
  Storage data_;
};

enum class ConfigLoadResult {
  ok,              // the whole file was read
  skipped_lines,   // read, but some malformed lines were skipped (each reported on the console)
  file_not_found,  // no such file: the store is empty
  unreadable,      // the file exists but could not be read: the store is empty
  not_a_file,      // a folder, FIFO, device or socket: left alone unread, the store is empty
  too_large,       // larger than any store this program writes: left alone unread, the store is empty
};

// How much of a text was read: well-formed `[section]` and `key=value` lines, and skipped ones.
struct ConfigLoadStats {
  std::size_t lines_read = 0;
  std::size_t lines_skipped = 0;
  std::string problem;  // why a file was not read at all (load only); empty when it was
};

struct ConfigSaveResult {
  bool ok = false;
  std::string reason;  // why it failed; empty on success
  explicit operator bool() const { return ok; }
};

class ConfigFile {
 public:
  bool has_section(std::string_view section) const;
  bool has_section_key(std::string_view section, std::string_view key) const;

  // The stored value, or `fallback` when the section or key is missing.
  ConfigValue get_value(std::string_view section, std::string_view key, ConfigValue fallback = {}) const;
  // The stored value without a copy, or null.
  const ConfigValue* find(std::string_view section, std::string_view key) const;
  // Typed reads: a whole number and a real read as each other; any other kind mismatch gives `fallback`.
  std::int64_t get_int(std::string_view section, std::string_view key, std::int64_t fallback = 0) const;
  double get_real(std::string_view section, std::string_view key, double fallback = 0.0) const;
  bool get_bool(std::string_view section, std::string_view key, bool fallback = false) const;
  std::string get_string(std::string_view section, std::string_view key, std::string fallback = {}) const;

  // Creates the section and key as needed; an existing key keeps its place. A section name holding a
  // line break or `]` cannot be written as a header, so it is refused (returns false, nothing changes).
  bool set_value(std::string_view section, std::string_view key, ConfigValue value);
  // Returns whether something was erased.
  bool erase_section(std::string_view section);
  bool erase_section_key(std::string_view section, std::string_view key);
  void clear();

  std::vector<std::string> get_sections() const;
  std::vector<std::string> get_section_keys(std::string_view section) const;
  std::size_t section_count() const { return sections_.size(); }

  // No store this program writes comes near this size; a larger file is not read at all, so that a
  // link to an endless device or a huge stray file cannot exhaust memory.
  static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;
  // Only the first this many skipped lines are named on the console; one line then counts the rest.
  static constexpr std::size_t MAX_REPORTED_LINES = 10;

  // Replaces the store with the contents of the regular file at `path` (following symbolic links).
  // Each malformed line is reported on `console` (may be null). Why a file was not read at all (it
  // cannot be read, is not a regular file, or is larger than MAX_FILE_BYTES) goes into
  // `stats->problem` when `stats` is given, so the caller can say it in its own words, else on
  // `console`.
  ConfigLoadResult load(const std::string& path, Console* console = nullptr, ConfigLoadStats* stats = nullptr);
  // Replaces the store with `text`; returns how many lines were skipped.
  std::size_t parse(std::string_view text, Console* console = nullptr, ConfigLoadStats* stats = nullptr);
  // Writes atomically: a temporary file beside the target, flushed to disk, then renamed over it. A
  // `path` that is a symbolic link is written through to the file it leads to, and the link stays; a
  // target that exists but is not a regular file is never replaced. On failure the old file is
  // untouched and the reason is returned.
  ConfigSaveResult save(const std::string& path) const;

  // The file a save to `path` replaces: `path` itself, or the end of its chain of symbolic links.
  static std::string save_target(const std::string& path);
  // A fresh name for the temporary file a save to `path` writes before the rename: `path` followed
  // by TEMP_INFIX, this process's id and a count of its saves.
  static constexpr std::string_view TEMP_INFIX = ".tmp-";
  static std::string temp_path(const std::string& path);
  // Removes the temporary files that interrupted saves left beside `path`. Only the copy of the
  // game that holds the data folder's lock may: another copy's save may be under way.
  static void remove_stale_temp(const std::string& path);
  // Gives the file `path` leads to a second name beside it, `<file>.unreadable-<YYYY-MM-DD>` (with a
  // counter if that is taken), so that a save can replace the file without losing a byte of it.
  // Returns the new name, or empty with the reason in `reason`.
  static std::string keep_copy_aside(const std::string& path, std::string& reason);
  std::string to_text() const;
  // The local date and time to the minute, "YYYY-MM-DD HH:MM": the stamp of an entry a store keeps.
  static std::string local_time_text();
  // Whether `path` leads to a regular file (a screen offers what a file holds only while it is there).
  static bool is_regular_file(const std::string& path);

  // Whether a key can be written without quotes and still read back as the same key.
  static bool is_bare_key(std::string_view key);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, ConfigValue>> entries;
    Index index;  // key -> position in entries
  };
  const Section* find_section(std::string_view section) const;
  Section& section_for_write(std::string_view section);
  void remove_section_at(std::size_t pos);

  std::vector<Section> sections_;
  Index section_index_;  // name -> position in sections_
};

}  // namespace td
