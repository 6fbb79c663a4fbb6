// The store's sections and keys in memory; reading and writing the text form live in
// config_file_reader.cpp and config_file_writer.cpp.
#include "engine/config_file.hpp"

namespace td {

// The pointer leads into the sections_ vector, so adding or removing a section can leave it
// dangling.
const ConfigFile::Section* ConfigFile::find_section(std::string_view section) const {
  auto it = section_index_.find(section);
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

// Leaves a new section empty, so the caller must add a key at once to keep the rule that no
// section is empty.
ConfigFile::Section& ConfigFile::section_for_write(std::string_view section) {
  auto it = section_index_.find(section);
  if (it != section_index_.end()) return sections_[it->second];
  // Indexed before the push, while size() still equals the position the new section will take.
  section_index_.emplace(std::string(section), sections_.size());
  sections_.push_back(Section{std::string(section), {}, {}});
  return sections_.back();
}

// Keeps section_index_ in step with the vector: removing position 1 of 4 moves the sections at 2
// and 3 down, so their index entries become 1 and 2. The cost grows with the number of sections
// after pos.
void ConfigFile::remove_section_at(std::size_t pos) {
  // Must come first, since the name is read from the section about to be erased.
  section_index_.erase(sections_[pos].name);
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(pos));
  for (std::size_t i = pos; i < sections_.size(); ++i) section_index_[sections_[i].name] = i;
}

bool ConfigFile::has_section(std::string_view section) const { return find_section(section) != nullptr; }

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

// Goes through two indexes, section name and then key, to a position in entries. Use the pointer
// before the next change to the store, which may move or destroy the value.
const ConfigValue* ConfigFile::find(std::string_view section, std::string_view key) const {
  const Section* s = find_section(section);
  if (!s) return nullptr;
  auto it = s->index.find(key);
  return it == s->index.end() ? nullptr : &s->entries[it->second].second;
}

ConfigValue ConfigFile::get_value(std::string_view section, std::string_view key, ConfigValue fallback) const {
  const ConfigValue* v = find(section, key);
  return v ? *v : std::move(fallback);
}

std::int64_t ConfigFile::get_int(std::string_view section, std::string_view key, std::int64_t fallback) const {
  const ConfigValue* v = find(section, key);
  return v ? v->as_int(fallback) : fallback;
}

double ConfigFile::get_real(std::string_view section, std::string_view key, double fallback) const {
  const ConfigValue* v = find(section, key);
  return v ? v->as_real(fallback) : fallback;
}

bool ConfigFile::get_bool(std::string_view section, std::string_view key, bool fallback) const {
  const ConfigValue* v = find(section, key);
  return v ? v->as_bool(fallback) : fallback;
}

std::string ConfigFile::get_string(std::string_view section, std::string_view key, std::string fallback) const {
  const ConfigValue* v = find(section, key);
  return v ? v->as_string(std::move(fallback)) : std::move(fallback);
}

bool ConfigFile::set_value(std::string_view section, std::string_view key, ConfigValue value) {
  // Checked before section_for_write, so a refused name leaves no empty section behind.
  if (section.find_first_of("]\n\r") != std::string_view::npos) return false;
  Section& s = section_for_write(section);
  auto it = s.index.find(key);
  if (it != s.index.end()) {
    // Only the value changes, so the key's position and its index entry stay valid.
    s.entries[it->second].second = std::move(value);
  } else {
    s.index.emplace(std::string(key), s.entries.size());
    s.entries.emplace_back(std::string(key), std::move(value));
  }
  return true;
}

bool ConfigFile::erase_section(std::string_view section) {
  auto it = section_index_.find(section);
  if (it == section_index_.end()) return false;
  remove_section_at(it->second);
  return true;
}

// Erasing a key shifts the later entries down by one, so their positions in the section's index
// are rewritten from pos onward.
bool ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
  auto sit = section_index_.find(section);
  if (sit == section_index_.end()) return false;
  std::size_t spos = sit->second;
  Section& s = sections_[spos];
  auto kit = s.index.find(key);
  if (kit == s.index.end()) return false;
  // Copied out because erasing kit from the index invalidates it.
  std::size_t pos = kit->second;
  s.index.erase(kit);
  s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(pos));
  for (std::size_t i = pos; i < s.entries.size(); ++i) s.index[s.entries[i].first] = i;
  // Comes last, because s no longer refers to this section once it is removed.
  if (s.entries.empty()) remove_section_at(spos);
  return true;
}

// Both go together, or a stale index entry would point past the end of sections_.
void ConfigFile::clear() {
  sections_.clear();
  section_index_.clear();
}

std::vector<std::string> ConfigFile::get_sections() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  for (auto& s : sections_) out.push_back(s.name);
  return out;
}

// An unknown section gives an empty list.
std::vector<std::string> ConfigFile::get_section_keys(std::string_view section) const {
  std::vector<std::string> out;
  if (const Section* s = find_section(section)) {
    out.reserve(s->entries.size());
    for (auto& e : s->entries) out.push_back(e.first);
  }
  return out;
}

}  // namespace td
