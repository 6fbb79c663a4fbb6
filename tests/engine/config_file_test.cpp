/*
 * Tests the configuration store in memory, without touching the disk: values are set or parsed
 * from text, read back through lookups, and written out with to_text(). Round trips feed that text
 * into parse() on a second store and compare values by kind and by bits. The parsing tests are
 * tables in which each row gives a text and what must come of it, either a stored value or the
 * exact console message. parse() returns the number of skipped lines, so zero means that the whole
 * text was understood. The last tests cover conversion, order, erasing and refused section names.
 */
#include "engine/config_file.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/console.hpp"

using namespace td;
using namespace std::string_literals;

namespace {

// Same kind and same value; reals compared bit for bit so -0.0, NaN and the last digit all count.
::testing::AssertionResult same_value(const ConfigValue& a, const ConfigValue& b) {
  // The index tells which kind the value holds, so a whole number 1 and a real 1.0 count as
  // different even though they are numerically equal.
  if (a.storage().index() != b.storage().index())
    return ::testing::AssertionFailure() << a.to_text() << " and " << b.to_text() << " differ in kind";
  if (a.is_real()) {
    double x = a.as_real(), y = b.as_real();
    // Comparing bytes tells -0.0 from 0.0, which == treats as equal. NaN is let through on both
    // sides whatever its bits, since it never equals itself and its payload is not part of what
    // these tests require.
    if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::isnan(x) && std::isnan(y)))
      return ::testing::AssertionFailure() << a.to_text() << " != " << b.to_text();
    return ::testing::AssertionSuccess();
  }
  if (!(a == b)) return ::testing::AssertionFailure() << a.to_text() << " != " << b.to_text();
  return ::testing::AssertionSuccess();
}

// Returned by value, so each caller starts with no recorded lines and can compare the count or the
// list directly.
Console quiet_console() {
  Console c;
  c.capture = true;
  c.echo = false;
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Writing and reading back

TEST(ConfigFile, EveryValueKindRoundTripsThroughText) {
  // Limits and awkward texts. Literals with an inner NUL need the s suffix, or they would be cut
  // at that byte. The last row holds a real backslash followed by u0041: unless the writer escapes
  // the backslash, the reader would turn it into "A". Texts that look like a header, a comment or
  // a key test that quoting hides them from the line rules.
  const ConfigValue values[] = {
      ConfigValue(0),
      ConfigValue(-1),
      ConfigValue(std::numeric_limits<std::int64_t>::min()),
      ConfigValue(std::numeric_limits<std::int64_t>::max()),
      ConfigValue(1.0),
      ConfigValue(0.1615),
      ConfigValue(0.1 + 0.2),  // needs all 17 digits
      ConfigValue(123456789.125),
      ConfigValue(-0.0),
      ConfigValue(5e-324),
      ConfigValue(DBL_MAX),
      ConfigValue(1e-7),
      ConfigValue(1e22),
      ConfigValue(std::numeric_limits<double>::infinity()),
      ConfigValue(-std::numeric_limits<double>::infinity()),
      ConfigValue(std::numeric_limits<double>::quiet_NaN()),
      ConfigValue(true),
      ConfigValue(false),
      ConfigValue(""),
      ConfigValue("say \"hi\""),
      ConfigValue("C:\\back\\slash\\"),
      ConfigValue("line one\nline two\r\nline three"),
      ConfigValue("tab\there, bell\a, nul\0 inside"s),
      ConfigValue("nul\0"s),
      ConfigValue("ção, 日本, 🎲"),
      ConfigValue("[not_a_section]"),
      ConfigValue("key=value"),
      ConfigValue("; not a comment"),
      ConfigValue("\""),
      ConfigValue("\\"),
      ConfigValue("\\u0041 stays as written"),
  };
  ConfigFile cfg;
  // Keys are v0, v1 and so on by row, so the number in a failure message points straight at the
  // entry in the table.
  for (std::size_t i = 0; i < std::size(values); ++i) cfg.set_value("values", "v" + std::to_string(i), values[i]);
  Console console = quiet_console();
  ConfigFile back;
  ASSERT_EQ(back.parse(cfg.to_text(), &console), 0u) << cfg.to_text();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const ConfigValue* v = back.find("values", "v" + std::to_string(i));
    ASSERT_NE(v, nullptr) << i;
    EXPECT_TRUE(same_value(*v, values[i])) << "value " << i;
  }
  // Writing the parsed store again must give the same text, so repeated saves and loads do not
  // drift.
  EXPECT_EQ(back.to_text(), cfg.to_text());
  EXPECT_TRUE(console.lines.empty());
}

TEST(ConfigFile, ValuesAreWrittenInTheirPlainForms) {
  struct Case {
    ConfigValue value;
    const char* text;
  };
  // A real must keep a point or an exponent in its text, as "1.0" and "1e+22" do, because bare
  // digits read back as a whole number. Reals use the fewest digits that still give the same
  // double: 0.1615 stays short while 0.30000000000000004 needs all 17. Control characters become
  // escapes, and UTF-8 text is written as it is.
  const Case cases[] = {
      {ConfigValue(42), "42"},
      {ConfigValue(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {ConfigValue(1.0), "1.0"},
      {ConfigValue(-3.0), "-3.0"},
      {ConfigValue(0.1615), "0.1615"},
      {ConfigValue(123456789.125), "123456789.125"},
      {ConfigValue(1e-7), "1e-07"},
      {ConfigValue(1e22), "1e+22"},
      {ConfigValue(0.30000000000000004), "0.30000000000000004"},
      {ConfigValue(true), "true"},
      {ConfigValue(false), "false"},
      {ConfigValue("RD-001_Alpha"), "\"RD-001_Alpha\""},
      {ConfigValue("a \"b\" \\ c\nd"), "\"a \\\"b\\\" \\\\ c\\nd\""},
      {ConfigValue("\x01"), "\"\\u0001\""},
      {ConfigValue("ção"), "\"ção\""},
  };
  for (auto& c : cases) EXPECT_EQ(c.value.to_text(), c.text);
}

TEST(ConfigFile, WritesSectionsWithBlankLinesAndATrailingNewline) {
  ConfigFile cfg;
  cfg.set_value("persistent", "highscore", 1200);
  cfg.set_value("persistent", "RD-001_Alpha", 3);
  cfg.set_value("run_data", "character_name", "RD-001_Alpha");
  cfg.set_value("run_data", "base_fire_cooldown", 0.5);
  // Setting an existing key changes its value in place, so highscore=1500 is still written before
  // RD-001_Alpha.
  cfg.set_value("persistent", "highscore", 1500);  // keeps its first place
  EXPECT_EQ(cfg.to_text(),
            "[persistent]\n\nhighscore=1500\nRD-001_Alpha=3\n\n"
            "[run_data]\n\ncharacter_name=\"RD-001_Alpha\"\nbase_fire_cooldown=0.5\n");
  // With no sections there is not even a line break, so an empty store writes an empty text.
  EXPECT_EQ(ConfigFile().to_text(), "");
}

TEST(ConfigFile, KeysAreBareOnlyWhenTheyReadBackBare) {
  struct Case {
    std::string key;
    bool bare;
  };
  // Letters, digits, '-' and '_' pass bare. The writer is stricter than the reader here: "with
  // space" gets quotes on writing, although parse() also takes an unquoted key with spaces inside.
  // The last row passes its length to keep the NUL byte in the key.
  const Case cases[] = {
      {"highscore", true},     {"3Eyes", true},         {"RD-001_Alpha", true},  {"powerup_12", true},
      {"a=b", false},          {"with space", false},   {" lead", false},        {"trail ", false},
      {"[x", false},           {"x]", false},           {";x", false},           {"q\"uote", false},
      {"new\nline", false},    {"cr\r", false},         {"", false},             {"ção", false},
      {"back\\slash", false},  {std::string("n\0l", 3), false},
  };
  ConfigFile cfg;
  for (auto& c : cases) {
    EXPECT_EQ(ConfigFile::is_bare_key(c.key), c.bare) << c.key;
    // The key is stored as its own value, so after the round trip each entry shows whether it came
    // back under the right name.
    cfg.set_value("keys", c.key, c.key);
  }
  ConfigFile back;
  ASSERT_EQ(back.parse(cfg.to_text()), 0u) << cfg.to_text();
  EXPECT_EQ(back.get_section_keys("keys"), cfg.get_section_keys("keys"));
  for (auto& c : cases) EXPECT_EQ(back.get_string("keys", c.key), c.key);
}

// ---------------------------------------------------------------------------------------------------
// Reading what other tools and people write

TEST(ConfigFile, ReadsEveryHandEditedForm) {
  // A row checks one lookup in its text; where a text has more to show, another row repeats it
  // with a different key. The expected value also fixes the kind, so 1.0 must come back as a real
  // and 007 as the whole number 7.
  struct Case {
    const char* name;
    std::string text;
    const char* section;
    std::string key;
    ConfigValue expected;
  };
  const std::string godot_layout = "[persistent]\n\nhighscore=10\n\n[master_mode]\n\nis_unlocked=true\n";
  const Case cases[] = {
      {"blank lines after headers and between sections", godot_layout, "master_mode", "is_unlocked", true},
      {"blank lines keep the earlier section", godot_layout, "persistent", "highscore", 10},
      {"key starting with a digit", "[s]\n3Eyes=2\n", "s", "3Eyes", 2},
      {"key with a hyphen", "[s]\nRD-001_Alpha=4\n", "s", "RD-001_Alpha", 4},
      {"quoted key", "[s]\n\"my key\"=1\n", "s", "my key", 1},
      {"quoted key with escapes", "[s]\n\"a\\\"=b\"=1\n", "s", "a\"=b", 1},
      {"spaces around =", "[s]\nk  =  7\n", "s", "k", 7},
      {"tabs and indent", "[s]\n\t k\t=\t\"v\"\t\n", "s", "k", "v"},
      {"comment lines", "; made by hand\n[s]\n; note\n  ; indented\nk=1\n", "s", "k", 1},
      {"comment after a value", "[s]\nk=5 ; five\n", "s", "k", 5},
      {"comment after a header", "[s] ; main\nk=5\n", "s", "k", 5},
      {"key set twice: last wins", "[s]\nk=1\nk=2\n", "s", "k", 2},
      {"section opened twice merges", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n", "a", "z", 3},
      {"CRLF line ends", "[s]\r\n\r\nk=\"v\"\r\nn=3\r\n", "s", "n", 3},
      {"CRLF text", "[s]\r\nk=\"v\"\r\n", "s", "k", "v"},
      {"byte-order mark", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", 1},
      {"no trailing newline", "[s]\nk=1", "s", "k", 1},
      {"real 1.0", "[s]\nr=1.0\n", "s", "r", 1.0},
      {"real 0.1615", "[s]\nr=0.1615\n", "s", "r", 0.1615},
      {"real 1e-07", "[s]\nr=1e-07\n", "s", "r", 1e-7},
      {"real 1.23457e+08", "[s]\nr=1.23457e+08\n", "s", "r", 1.23457e+08},
      {"real with capital E", "[s]\nr=2E3\n", "s", "r", 2000.0},
      {"real without leading digit", "[s]\nr=-.5\n", "s", "r", -0.5},
      {"real too small rounds to zero", "[s]\nr=1e-400\n", "s", "r", 0.0},
      {"non-finite real", "[s]\nr=-inf\n", "s", "r", -std::numeric_limits<double>::infinity()},
      {"minus infinity spelled inf_neg", "[s]\nr=inf_neg\n", "s", "r", -std::numeric_limits<double>::infinity()},
      {"plus infinity", "[s]\nr=inf\n", "s", "r", std::numeric_limits<double>::infinity()},
      {"whole number with leading zeros", "[s]\nn=007\n", "s", "n", 7},
      {"int64 min", "[s]\nn=-9223372036854775808\n", "s", "n", std::numeric_limits<std::int64_t>::min()},
      {"int64 max", "[s]\nn=9223372036854775807\n", "s", "n", std::numeric_limits<std::int64_t>::max()},
      {"false", "[s]\nb=false\n", "s", "b", false},
      {"UTF-8 text", "[s]\nt=\"coração 🎲\"\n", "s", "t", "coração 🎲"},
      {"escapes", "[s]\nt=\"a\\nb\\tc\\\\d\\\"e\"\n", "s", "t", "a\nb\tc\\d\"e"},
      {"unicode escapes", "[s]\nt=\"\\u00e7\\ud83c\\udfb2\"\n", "s", "t", "ç🎲"},
      {"unknown escape kept as written", "[s]\nt=\"C:\\Jogos\"\n", "s", "t", "C:\\Jogos"},
      {"raw line break in a text", "[s]\nt=\"first\nsecond\"\nn=1\n", "s", "t", "first\nsecond"},
      {"raw line break in a CRLF file", "[s]\r\nt=\"first\r\nsecond\"\r\n", "s", "t", "first\nsecond"},
      {"text over lines that look like junk", "[s]\nt=\"a\n; b\n\nc = d\"\n", "s", "t", "a\n; b\n\nc = d"},
      {"line after a multi-line text", "[s]\nt=\"a\nb\"\nn=4\n", "s", "n", 4},
      {"key holding spaces inside", "[s]\nmy key=1\n", "s", "my key", 1},
      {"empty section name", "[]\nk=1\n", "", "k", 1},
  };
  for (auto& c : cases) {
    Console console = quiet_console();
    ConfigFile cfg;
    EXPECT_EQ(cfg.parse(c.text, &console), 0u) << c.name;
    EXPECT_TRUE(console.lines.empty()) << c.name;
    // find() hands back the stored value itself, while the typed getters would convert between
    // numbers and hide a wrong kind.
    const ConfigValue* v = cfg.find(c.section, c.key);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_TRUE(same_value(*v, c.expected)) << c.name;
  }
}

TEST(ConfigFile, DuplicateKeyKeepsItsFirstPlace) {
  ConfigFile cfg;
  ASSERT_EQ(cfg.parse("[s]\na=1\nb=2\na=3\n"), 0u);
  // The second a= overwrites the value in the first one's place; had it been removed and added
  // again, the order would be b, a.
  EXPECT_EQ(cfg.get_section_keys("s"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cfg.get_int("s", "a"), 3);
}

TEST(ConfigFile, CrlfAndByteOrderMarkFileLoadsWhole) {
  // The byte-order mark stands right before a comment, so it must be dropped before the line is
  // classified; otherwise the first line would not start with ';' and would be reported as lacking
  // an '='.
  const std::string text =
      "\xEF\xBB\xBF; saved on a phone\r\n[run_data]\r\n\r\ncharacter_name=\"RD-001_Alpha\"\r\n"
      "base_fire_cooldown=0.35\r\nnote=\"two\r\nlines\"\r\n\r\n[persistent]\r\n\r\nhighscore=77\r\n";
  ConfigFile cfg;
  ASSERT_EQ(cfg.parse(text), 0u);
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"run_data", "persistent"}));
  EXPECT_EQ(cfg.get_section_keys("run_data"),
            (std::vector<std::string>{"character_name", "base_fire_cooldown", "note"}));
  EXPECT_EQ(cfg.get_string("run_data", "character_name"), "RD-001_Alpha");
  EXPECT_EQ(cfg.get_real("run_data", "base_fire_cooldown"), 0.35);
  // The break inside the quotes was \r\n in the file; the stored text holds only \n, so the same
  // save gives the same value whichever line ends it was written with.
  EXPECT_EQ(cfg.get_string("run_data", "note"), "two\nlines");
  EXPECT_EQ(cfg.get_int("persistent", "highscore"), 77);
}

// ---------------------------------------------------------------------------------------------------
// Bad input

TEST(ConfigFile, MalformedLineIsSkippedAndTheLinesAroundItLoad) {
  struct Case {
    const char* name;
    std::string bad;
    const char* reason;
  };
  const std::string huge(10 * 1024 * 1024, 'x');
  // The unterminated rows are the delicate ones: the next quote in the file belongs to after="x",
  // and the open text must not swallow that line. The 64-bit rows lie one past each end of the
  // range, while 1e400 is refused rather than read as infinity. The binary rows give their length
  // because they contain NUL bytes.
  const Case cases[] = {
      {"no =", "just words", "falta o '=' entre a chave e o valor"},
      {"unterminated text", "k=\"never closed", "texto sem aspas de fechamento"},
      {"unterminated text before a blank line", "k=\"open\n", "texto sem aspas de fechamento"},
      {"unknown value form", "k=Vector9(1, 2)", "valor em forma desconhecida"},
      {"capitalised boolean", "k=True", "valor em forma desconhecida"},
      {"bare word", "k=hello", "valor em forma desconhecida"},
      {"two points", "k=1.2.3", "valor em forma desconhecida"},
      {"exponent without digits", "k=1e", "valor em forma desconhecida"},
      {"plus sign", "k=+5", "valor em forma desconhecida"},
      {"lone minus", "k=-", "valor em forma desconhecida"},
      {"header without ]", "[section", "cabeçalho de seção sem ']'"},
      {"junk after header", "[x] y", "conteúdo inesperado depois do cabeçalho de seção"},
      {"binary garbage", std::string("\x01\xff\x00\x7f\xfe garbage", 13), "falta o '=' entre a chave e o valor"},
      {"binary garbage value", std::string("k=\x01\xff\x00", 5), "valor em forma desconhecida"},
      {"10 MB line", huge, "falta o '=' entre a chave e o valor"},
      {"10 MB value", "k=" + huge, "valor em forma desconhecida"},
      {"whole number above 64 bits", "k=9223372036854775808", "número inteiro fora do intervalo de 64 bits"},
      {"whole number below 64 bits", "k=-9223372036854775809", "número inteiro fora do intervalo de 64 bits"},
      {"real beyond double", "k=1e400", "número real fora do intervalo"},
      {"empty value", "k=", "valor vazio"},
      {"empty key", " = 1", "chave vazia"},
      {"junk after text", "k=\"a\" b", "conteúdo inesperado depois do valor"},
      {"unterminated quoted key", "\"k=1", "chave entre aspas sem aspas de fechamento"},
      {"quoted key without =", "\"k\" 1", "falta o '=' entre a chave e o valor"},
  };
  for (auto& c : cases) {
    // There is a good key before the bad line, one after it in the same section, and another
    // section later, so both lost lines and a lost section would be seen.
    const std::string text = "[s]\nbefore=1\n" + c.bad + "\nafter=\"x\"\n[t]\nlast=2.5\n";
    Console console = quiet_console();
    ConfigFile cfg;
    EXPECT_EQ(cfg.parse(text, &console), 1u) << c.name;
    EXPECT_EQ(cfg.get_int("s", "before"), 1) << c.name;
    EXPECT_EQ(cfg.get_string("s", "after"), "x") << c.name;
    EXPECT_EQ(cfg.get_real("t", "last"), 2.5) << c.name;
    // The key list proves that the bad line left nothing behind, not even a key with an empty or
    // partial value.
    EXPECT_EQ(cfg.get_section_keys("s"), (std::vector<std::string>{"before", "after"})) << c.name;
    ASSERT_EQ(console.lines.size(), 1u) << c.name;
    EXPECT_TRUE(console.lines[0].error) << c.name;
    EXPECT_EQ(console.lines[0].text, std::string("linha 3 ignorada no arquivo de configuração: ") + c.reason)
        << c.name;
  }
}

TEST(ConfigFile, BadLinesAtTheEdgesOfTheFile) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"key before any section", "stray=1\n[s]\nbefore=1\nafter=\"x\"\n",
       {"linha 1 ignorada no arquivo de configuração: chave antes de qualquer seção"}},
      {"multi-line text before any section", "stray=\"a\nb\"\n[s]\nbefore=1\nafter=\"x\"\n",
       {"linha 1 ignorada no arquivo de configuração: chave antes de qualquer seção"}},
      {"unterminated text at end of file", "[s]\nbefore=1\nafter=\"x\"\nlast=\"never\n\n; c\n",
       {"linha 4 ignorada no arquivo de configuração: texto sem aspas de fechamento"}},
      {"unterminated text runs into junk lines", "[s]\nbefore=1\nlost=\"open\nnot a line\nafter=\"x\"\n",
       {"linha 3 ignorada no arquivo de configuração: texto sem aspas de fechamento",
        "linha 4 ignorada no arquivo de configuração: falta o '=' entre a chave e o valor"}},
      {"closing line with junk", "[s]\nbefore=1\nbad=\"open\nclose\" junk\nafter=\"x\"\n",
       {"linha 3 ignorada no arquivo de configuração: conteúdo inesperado depois do valor",
        "linha 4 ignorada no arquivo de configuração: falta o '=' entre a chave e o valor"}},
      {"header missing ] does not change section", "[s]\nbefore=1\n[t\nafter=\"x\"\n",
       {"linha 3 ignorada no arquivo de configuração: cabeçalho de seção sem ']'"}},
  };
  for (auto& c : cases) {
    Console console = quiet_console();
    ConfigFile cfg;
    // The skipped count and the printed messages agree one for one here, because these few lines
    // stay below the limit after which the rest are only counted.
    EXPECT_EQ(cfg.parse(c.text, &console), c.lines.size()) << c.name;
    EXPECT_EQ(cfg.get_int("s", "before"), 1) << c.name;
    EXPECT_EQ(cfg.get_string("s", "after"), "x") << c.name;
    EXPECT_EQ(console.texts(), c.lines) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------------
// The store

TEST(ConfigFile, TypedGettersConvertNumbersOnly) {
  ConfigFile cfg;
  cfg.set_value("s", "int", 7);
  cfg.set_value("s", "real", -2.75);
  cfg.set_value("s", "huge", 1e300);
  cfg.set_value("s", "nan", std::numeric_limits<double>::quiet_NaN());
  cfg.set_value("s", "bool", true);
  cfg.set_value("s", "text", "12");
  EXPECT_EQ(cfg.get_int("s", "int"), 7);
  EXPECT_EQ(cfg.get_real("s", "int"), 7.0);
  EXPECT_EQ(cfg.get_int("s", "real"), -2);  // truncates toward zero
  EXPECT_EQ(cfg.get_real("s", "real"), -2.75);
  // 1e300 does not fit in 64 bits, and a plain cast would be undefined behaviour in C++; the
  // getter gives the largest whole number instead.
  EXPECT_EQ(cfg.get_int("s", "huge"), std::numeric_limits<std::int64_t>::max());
  // NaN has no nearest whole number, so the caller's default comes back. The default -9 differs
  // from 0 and from the stored values, so it shows that no conversion took place.
  EXPECT_EQ(cfg.get_int("s", "nan", -9), -9);
  EXPECT_EQ(cfg.get_int("s", "bool", -9), -9);
  EXPECT_EQ(cfg.get_int("s", "text", -9), -9);
  // A 7 converted to bool would give true, so false here means that the default was returned.
  EXPECT_FALSE(cfg.get_bool("s", "int", false));
  EXPECT_EQ(cfg.get_bool("s", "bool"), true);
  EXPECT_EQ(cfg.get_string("s", "int", "none"), "none");
  EXPECT_EQ(cfg.get_string("s", "text"), "12");
  EXPECT_EQ(cfg.get_int("s", "missing", 5), 5);
  EXPECT_EQ(cfg.get_int("missing", "int", 5), 5);
  EXPECT_TRUE(same_value(cfg.get_value("s", "missing", 1.5), ConfigValue(1.5)));
  // get_value() does no conversion: the whole number comes back as a whole number.
  EXPECT_TRUE(same_value(cfg.get_value("s", "int"), ConfigValue(7)));
}

TEST(ConfigFile, SetKeepsFirstSetOrderAndEraseRemovesEmptySections) {
  ConfigFile cfg;
  cfg.set_value("b", "x", 1);
  cfg.set_value("a", "y", 2);
  cfg.set_value("b", "z", 3);
  // Setting "x" again changes neither the order of the sections nor that of the keys.
  cfg.set_value("b", "x", 4);
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(cfg.get_section_keys("b"), (std::vector<std::string>{"x", "z"}));
  EXPECT_TRUE(cfg.has_section_key("b", "z"));
  EXPECT_FALSE(cfg.has_section_key("a", "z"));

  EXPECT_TRUE(cfg.erase_section_key("b", "x"));
  // A second erase of the same key returns false, so the result tells whether anything was
  // removed.
  EXPECT_FALSE(cfg.erase_section_key("b", "x"));
  EXPECT_EQ(cfg.get_section_keys("b"), (std::vector<std::string>{"z"}));
  EXPECT_EQ(cfg.get_int("b", "z"), 3);
  // "z" is the last key of "b", so erasing it removes the section as well; a section exists only
  // while it holds a key.
  EXPECT_TRUE(cfg.erase_section_key("b", "z"));
  EXPECT_FALSE(cfg.has_section("b"));
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"a"}));

  cfg.set_value("c", "k", 1);
  // Erasing "a" moves "c" from the second place to the first, so anything that finds sections by
  // position has to be brought up to date.
  EXPECT_TRUE(cfg.erase_section("a"));
  EXPECT_FALSE(cfg.erase_section("a"));
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"c"}));
  EXPECT_EQ(cfg.get_int("c", "k"), 1);  // lookups still right after positions moved
  EXPECT_TRUE(cfg.get_section_keys("a").empty());
}

TEST(ConfigFile, HeaderWithoutKeysMakesNoSection) {
  ConfigFile cfg;
  // A header alone is valid and is not counted as skipped, but the section comes into being only
  // with its first key. Writing the store again therefore drops "[empty]".
  ASSERT_EQ(cfg.parse("[empty]\n\n[full]\nk=1\n"), 0u);
  EXPECT_FALSE(cfg.has_section("empty"));
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"full"}));
}

TEST(ConfigFile, RefusesSectionNamesThatCannotBeWritten) {
  ConfigFile cfg;
  // A ']' would end the header early and a line break would split it. Unlike keys, section names
  // are not quoted, so set_value() refuses such a name and stores nothing.
  for (const char* name : {"a]b", "a\nb", "a\r"}) {
    EXPECT_FALSE(cfg.set_value(name, "k", 1)) << name;
    EXPECT_FALSE(cfg.has_section(name)) << name;
  }
  // A '[' inside the name does no harm, since only ']' closes the header; the round trip below
  // confirms it.
  EXPECT_TRUE(cfg.set_value("a[b", "k", 1));
  ConfigFile back;
  ASSERT_EQ(back.parse(cfg.to_text()), 0u);
  EXPECT_EQ(back.get_int("a[b", "k"), 1);
}

TEST(ConfigFile, ParseReplacesWhatWasThere) {
  ConfigFile cfg;
  cfg.set_value("old", "k", 1);
  // parse() starts from an empty store rather than merging, so "old" must be gone even though the
  // new text never mentions it.
  cfg.parse("[new]\nk=2\n");
  EXPECT_EQ(cfg.get_sections(), (std::vector<std::string>{"new"}));
}
