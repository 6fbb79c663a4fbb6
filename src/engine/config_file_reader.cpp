// Reading the store: a lenient line reader that skips what it cannot read exactly and keeps the rest.

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/config_file.hpp"
#include "engine/config_file_text.hpp"
#include "engine/store_files.hpp"
#include "engine/console.hpp"

namespace td {

namespace {

constexpr std::string_view REASON_NO_EQUALS = "falta o '=' entre a chave e o valor";
constexpr std::string_view REASON_EMPTY_KEY = "chave vazia";
constexpr std::string_view REASON_EMPTY_VALUE = "valor vazio";
constexpr std::string_view REASON_UNKNOWN_VALUE = "valor em forma desconhecida";
constexpr std::string_view REASON_INT_RANGE = "número inteiro fora do intervalo de 64 bits";
constexpr std::string_view REASON_REAL_RANGE = "número real fora do intervalo";
constexpr std::string_view REASON_UNTERMINATED_TEXT = "texto sem aspas de fechamento";
constexpr std::string_view REASON_UNTERMINATED_KEY = "chave entre aspas sem aspas de fechamento";
constexpr std::string_view REASON_TRAILING = "conteúdo inesperado depois do valor";
constexpr std::string_view REASON_HEADER = "cabeçalho de seção sem ']'";
constexpr std::string_view REASON_HEADER_TRAILING = "conteúdo inesperado depois do cabeçalho de seção";
constexpr std::string_view REASON_NO_SECTION = "chave antes de qualquer seção";

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_space(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_space(s[pos])) ++pos;
  return pos;
}

std::string_view trim(std::string_view s) {
  std::size_t b = skip_space(s, 0);
  std::size_t e = s.size();
  while (e > b && is_space(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Nothing but spaces and perhaps a comment from `pos` on.
bool only_comment_left(std::string_view s, std::size_t pos) {
  pos = skip_space(s, pos);
  return pos == s.size() || s[pos] == ';';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool read_hex4(std::string_view s, std::size_t pos, std::uint32_t& out) {
  if (pos + 4 > s.size()) return false;
  out = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    int h = hex_value(s[pos + i]);
    if (h < 0) return false;
    out = out * 16 + static_cast<std::uint32_t>(h);
  }
  return true;
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

// Decodes text from `pos` (just past an opening quote, or the start of a continuation line) up to the
// closing quote, appending to `out`. Returns true and leaves `pos` past the quote if it closes on this
// line. An escape this reader does not know (`\q`, a bad `\u`, a backslash ending the line) is kept
// as written: a hand-edited path like "C:\Jogos" then survives instead of costing the line.
bool decode_text(std::string_view s, std::size_t& pos, std::string& out) {
  while (pos < s.size()) {
    char c = s[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c != '\\' || pos + 1 >= s.size()) {
      out += c;
      ++pos;
      continue;
    }
    char e = s[pos + 1];
    pos += 2;
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'u': {
        std::uint32_t cp = 0;
        if (!read_hex4(s, pos, cp)) {
          out += "\\u";
          break;
        }
        pos += 4;
        if (cp >= 0xd800 && cp < 0xdc00) {
          std::uint32_t lo = 0;
          if (pos + 1 < s.size() && s[pos] == '\\' && s[pos + 1] == 'u' && read_hex4(s, pos + 2, lo) &&
              lo >= 0xdc00 && lo < 0xe000) {
            pos += 6;
            cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
          } else {
            cp = 0xfffd;  // a lone surrogate has no UTF-8 form
          }
        } else if (cp >= 0xdc00 && cp < 0xe000) {
          cp = 0xfffd;
        }
        append_utf8(out, cp);
        break;
      }
      default:
        out += '\\';
        out += e;
    }
  }
  return false;
}

// Exactly the forms the writer produces plus what other writers use: `-?digits` is a whole number;
// a point and/or an exponent makes a real (`1.0`, `.5`, `5.`, `1e-07`, `1.23457e+08`).
std::string_view parse_scalar(std::string_view t, ConfigValue& out) {
  if (t == "true" || t == "false") {
    out = ConfigValue(t == "true");
    return {};
  }
  // `inf_neg` is how some writers of this format spell minus infinity.
  if (t == "inf" || t == "-inf" || t == "inf_neg") {
    out = ConfigValue(t == "inf" ? std::numeric_limits<double>::infinity()
                                 : -std::numeric_limits<double>::infinity());
    return {};
  }
  if (t == "nan") {
    out = ConfigValue(std::numeric_limits<double>::quiet_NaN());
    return {};
  }
  std::size_t p = (!t.empty() && t[0] == '-') ? 1 : 0;
  std::size_t int_begin = p;
  while (p < t.size() && is_digit(t[p])) ++p;
  std::size_t int_digits = p - int_begin;
  if (p == t.size()) {
    if (int_digits == 0) return REASON_UNKNOWN_VALUE;
    std::int64_t v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec == std::errc::result_out_of_range) return REASON_INT_RANGE;
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return REASON_UNKNOWN_VALUE;
    out = ConfigValue(v);
    return {};
  }
  std::size_t frac_digits = 0;
  bool point = false;
  if (t[p] == '.') {
    point = true;
    ++p;
    std::size_t b = p;
    while (p < t.size() && is_digit(t[p])) ++p;
    frac_digits = p - b;
  }
  if (int_digits + frac_digits == 0) return REASON_UNKNOWN_VALUE;
  bool exponent = false;
  std::int64_t exp_value = 0;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    exponent = true;
    ++p;
    bool neg = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) neg = t[p++] == '-';
    std::size_t b = p;
    while (p < t.size() && is_digit(t[p])) {
      if (exp_value < 100000) exp_value = exp_value * 10 + (t[p] - '0');
      ++p;
    }
    if (p == b) return REASON_UNKNOWN_VALUE;
    if (neg) exp_value = -exp_value;
  }
  if (p != t.size() || !(point || exponent)) return REASON_UNKNOWN_VALUE;
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for a double rounds to zero, the nearest value there is; too large has no honest value.
    std::string_view digits = t.substr(int_begin);
    std::int64_t lead = -1;  // decimal exponent of the first non-zero digit
    std::int64_t place = static_cast<std::int64_t>(int_digits) - 1;
    for (char c : digits) {
      if (c == '.') continue;
      if (!is_digit(c)) break;
      if (c != '0') {
        lead = place;
        break;
      }
      --place;
    }
    if (lead + exp_value < 0) {
      out = ConfigValue(int_begin == 1 ? -0.0 : 0.0);
      return {};
    }
    return REASON_REAL_RANGE;
  }
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return REASON_UNKNOWN_VALUE;
  out = ConfigValue(v);
  return {};
}

struct Line {
  enum Kind { blank, header, entry, open_text, error } kind = blank;
  std::string_view reason;  // for error
  std::string name;         // section name, or key
  ConfigValue value;        // for entry
  std::string text;         // for open_text: the text so far
};

Line parse_line(std::string_view s) {
  Line r;
  std::size_t pos = skip_space(s, 0);
  auto fail = [&r](std::string_view why) {
    r.kind = Line::error;
    r.reason = why;
    return std::move(r);
  };
  if (pos == s.size() || s[pos] == ';') return r;
  if (s[pos] == '[') {
    std::size_t close = s.find(']', pos + 1);
    if (close == std::string_view::npos) return fail(REASON_HEADER);
    if (!only_comment_left(s, close + 1)) return fail(REASON_HEADER_TRAILING);
    r.kind = Line::header;
    r.name = std::string(s.substr(pos + 1, close - pos - 1));
    return r;
  }
  if (s[pos] == '"') {
    ++pos;
    if (!decode_text(s, pos, r.name)) return fail(REASON_UNTERMINATED_KEY);
    pos = skip_space(s, pos);
    if (pos == s.size() || s[pos] != '=') return fail(REASON_NO_EQUALS);
  } else {
    std::size_t eq = s.find('=', pos);
    if (eq == std::string_view::npos) return fail(REASON_NO_EQUALS);
    std::string_view key = trim(s.substr(pos, eq - pos));
    if (key.empty()) return fail(REASON_EMPTY_KEY);
    r.name = std::string(key);
    pos = eq;
  }
  pos = skip_space(s, pos + 1);
  if (pos == s.size()) return fail(REASON_EMPTY_VALUE);
  if (s[pos] == '"') {
    ++pos;
    std::string text;
    if (!decode_text(s, pos, text)) {
      r.kind = Line::open_text;
      r.text = std::move(text);
      return r;
    }
    if (!only_comment_left(s, pos)) return fail(REASON_TRAILING);
    r.kind = Line::entry;
    r.value = ConfigValue(std::move(text));
    return r;
  }
  std::size_t end = s.find(';', pos);
  std::string_view token = trim(s.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
  if (token.empty()) return fail(REASON_EMPTY_VALUE);
  std::string_view why = parse_scalar(token, r.value);
  if (!why.empty()) return fail(why);
  r.kind = Line::entry;
  return r;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

std::size_t ConfigFile::parse(std::string_view text, Console* console, ConfigLoadStats* stats) {
  clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::vector<std::string_view> lines = split_lines(text);
  std::size_t skipped = 0;
  std::size_t read = 0;
  auto report = [&](std::size_t index, std::string_view why) {
    ++skipped;
    // A file of millions of bad lines must not become millions of console lines.
    if (console && skipped <= MAX_REPORTED_LINES) {
      console->printerr("linha " + std::to_string(index + 1) + " ignorada no arquivo de configuração: " +
                        std::string(why));
    }
  };
  bool in_section = false;
  std::string section;
  auto store = [&](std::size_t index, std::string key, ConfigValue value) {
    if (!in_section) {
      report(index, REASON_NO_SECTION);
    } else {
      set_value(section, key, std::move(value));
    }
  };
  std::size_t i = 0;
  while (i < lines.size()) {
    Line line = parse_line(lines[i]);
    switch (line.kind) {
      case Line::blank: break;
      case Line::header:
        ++read;
        in_section = true;
        section = std::move(line.name);
        break;
      case Line::entry:
        if (in_section) ++read;
        store(i, std::move(line.name), std::move(line.value));
        break;
      case Line::error: report(i, line.reason); break;
      case Line::open_text: {
        // A text may run over several lines, but only while the following lines are not well-formed
        // `key=value` or `[section]` lines of their own: a quote that never closes then costs only its
        // own line, never the rest of the file. A text that fails to close anywhere is reported on its
        // first line, and reading resumes on the next line as if the quote had never opened.
        std::size_t j = i + 1;
        std::string_view why = REASON_UNTERMINATED_TEXT;
        for (; j < lines.size(); ++j) {
          Line::Kind k = parse_line(lines[j]).kind;
          if (k == Line::header || k == Line::entry) break;
          line.text += '\n';
          std::size_t pos = 0;
          if (decode_text(lines[j], pos, line.text)) {
            why = only_comment_left(lines[j], pos) ? std::string_view{} : REASON_TRAILING;
            break;
          }
        }
        if (why.empty()) {
          if (in_section) ++read;
          store(i, std::move(line.name), ConfigValue(std::move(line.text)));
          i = j;
        } else {
          report(i, why);
        }
        break;
      }
    }
    ++i;
  }
  if (console && skipped > MAX_REPORTED_LINES) {
    console->printerr("outras " + std::to_string(skipped - MAX_REPORTED_LINES) +
                      " linhas ignoradas no arquivo de configuração");
  }
  if (stats) *stats = ConfigLoadStats{read, skipped, {}};
  return skipped;
}

using config_text::errno_text;

ConfigLoadResult ConfigFile::load(const std::string& path, Console* console, ConfigLoadStats* stats) {
  clear();
  if (stats) *stats = {};
  // Why the whole file was not read: to the caller that asked for it, else on the console.
  auto refuse = [&](ConfigLoadResult result, const std::string& why) {
    if (stats) stats->problem = why;
    else if (console) console->printerr(why);
    return result;
  };
  const std::string file = "o arquivo de configuração " + path;
  // Looked at before it is opened: opening a FIFO could wait for a writer forever, and a device
  // could be endless.
  namespace files = store_files;
  const files::Look seen = files::look_through(path);
  if (seen.kind == files::Kind::missing) {
    if (seen.err == 0) return ConfigLoadResult::file_not_found;
    return refuse(ConfigLoadResult::unreadable, file + " não pôde ser lido: " + errno_text(seen.err));
  }
  const std::string not_a_file = file + " não é um arquivo comum e foi deixado como está";
  if (seen.kind != files::Kind::regular) return refuse(ConfigLoadResult::not_a_file, not_a_file);
  const std::string too_large = file + " passa de " + std::to_string(MAX_FILE_BYTES / (1024 * 1024)) +
                                " MB e foi deixado como está";
  if (seen.size > MAX_FILE_BYTES) return refuse(ConfigLoadResult::too_large, too_large);
  std::string data;
  int err = 0;
  switch (files::read_regular(path, MAX_FILE_BYTES, data, err)) {
    case files::Read::ok: break;
    case files::Read::missing: return ConfigLoadResult::file_not_found;
    case files::Read::not_regular: return refuse(ConfigLoadResult::not_a_file, not_a_file);
    case files::Read::open_failed:
      return refuse(ConfigLoadResult::unreadable, file + " não pôde ser aberto: " + errno_text(err));
    case files::Read::read_failed:
      return refuse(ConfigLoadResult::unreadable, file + " não pôde ser lido: " + errno_text(err));
    case files::Read::too_large: return refuse(ConfigLoadResult::too_large, too_large);
  }
  return parse(data, console, stats) == 0 ? ConfigLoadResult::ok : ConfigLoadResult::skipped_lines;
}

}  // namespace td
