/*
 * Interning is a hash lookup, then an append on a miss; nothing is ever removed, so ids and the
 * views name_text returns stay valid while the table lives.
 */
#include "engine/interned_name.hpp"

#include <deque>
#include <string>
#include <unordered_map>

namespace td {

namespace {

struct NameTable {
  // The empty text holds index 0, so the first name interned gets 1.
  std::deque<std::string> texts{std::string()};  // by id; a deque keeps each text where it is
  std::unordered_map<std::string_view, NameId> ids;  // views into `texts`
};

NameTable& table() {
  static NameTable t;
  return t;
}

}  // namespace

NameId intern(std::string_view text) {
  if (text.empty()) return NO_NAME;
  NameTable& t = table();
  if (auto it = t.ids.find(text); it != t.ids.end()) return it->second;
  const auto id = static_cast<NameId>(t.texts.size());
  t.texts.emplace_back(text);
  // The key must view the stored copy, as the caller's text may not last.
  t.ids.emplace(std::string_view(t.texts.back()), id);
  return id;
}

NameId find_name(std::string_view text) {
  const NameTable& t = table();
  auto it = t.ids.find(text);
  return it == t.ids.end() ? NO_NAME : it->second;
}

std::string_view name_text(NameId id) {
  const NameTable& t = table();
  return id < t.texts.size() ? std::string_view(t.texts[id]) : std::string_view();
}

}  // namespace td
