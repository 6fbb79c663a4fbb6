#pragma once
// Texts used as keys every frame (clip names, action names) turned once into small numbers, so
// that looking one up is an index or an integer compare instead of a string comparison. The
// table is program-wide and only ever compared for equality: the numbers depend on the order in
// which names are first seen, so they never decide behaviour and are never saved.
#include <cstdint>
#include <string_view>

namespace td {

using NameId = uint32_t;
constexpr NameId NO_NAME = 0;  // the empty text, and any text not interned yet when only looked up

// The same text always gives the same id.
NameId intern(std::string_view text);
// The id of a text already interned, NO_NAME otherwise (nothing is added).
NameId find_name(std::string_view text);
// The text of an id; empty for NO_NAME or an id never given out.
std::string_view name_text(NameId id);

}  // namespace td
