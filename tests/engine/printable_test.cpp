#include <gtest/gtest.h>

#include "engine/printable.hpp"

using td::printable;

TEST(Printable, ControlBytesAndInvisibleCharactersAreEscapedAndTextKept) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain-name_1.png", "plain-name_1.png"},
      {std::string("a\x1b[31mb\0c", 9), "a\\x1b[31mb\\x00c"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"\x7f", "\\x7f"},
      {"coração", "coração"},                        // UTF-8 letters stay as they are
      {"\xef\xbb\xbfx", "\\ufeffx"},                  // a byte-order mark shows nothing: named
      {"abc\xe2\x80\xae" "evil", "abc\\u202eevil"},       // nor may a direction override turn the line
      {"zero\xe2\x80\x8bwidth", "zero\\u200bwidth"},
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},             // C1 control (CSI) steers terminals too
      {"\xff\xfe bad", "\\xff\\xfe bad"},            // not UTF-8
      {"\xe2\x82", "\\xe2\\x82"},                    // cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.in;
}

TEST(Printable, LongTextIsCutWithItsLength) {
  const std::string big(50u << 20, 'x');
  const std::string shown = printable(big);
  EXPECT_EQ(shown, std::string(td::PRINTABLE_LIMIT, 'x') + "... (52428800 bytes)");
  EXPECT_EQ(printable(std::string(td::PRINTABLE_LIMIT, 'y')), std::string(td::PRINTABLE_LIMIT, 'y'));
  // A letter that would straddle the cut is left out whole, never split into broken bytes.
  EXPECT_EQ(printable("abç", 3), "ab... (4 bytes)");
  EXPECT_EQ(printable(std::string(10, '\x1b'), 2), "\\x1b\\x1b... (10 bytes)");
}
