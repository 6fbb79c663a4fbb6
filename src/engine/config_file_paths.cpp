// The files around a store on disk: where a save really goes, its temporary file, and keeping a
// file that could not be read out of the way of the next save.
#include <atomic>
#include <cerrno>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/config_file_text.hpp"
#include "engine/store_files.hpp"

namespace td {

namespace files = store_files;

namespace {

// Linux gives up on a chain of links after 40 hops; so does a save.
constexpr int MAX_LINK_HOPS = 40;
// A file kept aside is one the store could not use, which it never reads past 4 MB; a copy that
// would take more than this is a second name instead.
constexpr std::uint64_t MAX_COPY_BYTES = 64u * 1024 * 1024;

bool exists(const std::string& path) { return files::look(path).kind != files::Kind::missing; }

// A byte-for-byte copy in a fresh file; false if the file cannot be read or the copy written.
bool copy_file(const std::string& from, const std::string& to) {
  std::string bytes;
  int err = 0;
  if (files::read_regular(from, MAX_COPY_BYTES, bytes, err) != files::Read::ok) return false;
  return files::write_new(to, bytes, true).failed == files::Step::none;
}

std::string today() {
  std::tm local = files::local_time(std::time(nullptr));
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

}  // namespace

bool ConfigFile::is_regular_file(const std::string& path) { return files::look(path).kind == files::Kind::regular; }

std::string ConfigFile::local_time_text() {
  std::tm local = files::local_time(std::time(nullptr));
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &local);
  return buf;
}

std::string ConfigFile::save_target(const std::string& path) {
  std::string p = path;
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    if (files::look(p).kind != files::Kind::link) return p;
    std::string to = files::link_target(p);
    if (to.empty()) return p;
    p = files::is_absolute(to) ? to : files::folder_of(p) + to;
  }
  return p;
}

std::string ConfigFile::temp_path(const std::string& path) {
  // A name of this process and this save alone: two copies of the game (or two saves of one) never
  // write into, or rename, each other's temporary file.
  static std::atomic<unsigned long> next{0};
  return path + std::string(TEMP_INFIX) + std::to_string(files::process_id()) + "-" + std::to_string(next.fetch_add(1) + 1);
}

void ConfigFile::remove_stale_temp(const std::string& path) {
  const std::string target = save_target(path);
  const std::string folder = files::folder_of(target);
  const std::string name = target.substr(folder.size());
  // The temporaries of every earlier save: `<name>.tmp` (older versions) and `<name>.tmp-<pid>-<n>`.
  const std::string old_name = name + ".tmp", prefix = name + std::string(TEMP_INFIX);
  for (const std::string& entry : files::folder_names(folder.empty() ? std::string(".") : folder)) {
    if (entry != old_name && !entry.starts_with(prefix)) continue;
    const std::string p = folder + entry;
    if (files::look(p).kind == files::Kind::regular) files::remove(p);
  }
}

std::string ConfigFile::keep_copy_aside(const std::string& path, std::string& reason) {
  const std::string target = save_target(path);
  const std::string base = target + ".unreadable-" + today();
  std::string name = base;
  for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n);
  // A real copy, so that nothing done to the file afterwards reaches it. A file that allows no
  // reading gets a second name for the same bytes instead, or, where the file system has no hard
  // links, is moved aside.
  if (copy_file(target, name)) return name;
  if (files::hard_link(target, name) == 0) return name;
  const int err = files::replace(target, name);
  if (err == 0) return name;
  reason = config_text::errno_text(err);
  return {};
}

}  // namespace td
