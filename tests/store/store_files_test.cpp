// The store's file operations, the same checks on each system's side: built natively and run by
// ctest for the POSIX side, cross-built and run under wine for the Windows side
// (tests/windows/windows_test.sh). Plain C++, so it needs no test library built for Windows.
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/config_file.hpp"
#include "engine/store_files.hpp"
#include "engine/utf8_path.hpp"

namespace files = td::store_files;

namespace {

int passed = 0, failed = 0;

void check(bool ok, const char* what, const std::string& detail = {}) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAIL: %s %s\n", what, detail.c_str());
  }
}

std::string read_all(const std::string& path) {
  std::string out;
  int err = 0;
  files::read_regular(path, 1 << 20, out, err);
  return out;
}

}  // namespace

int main() {
  // A folder whose name needs more than ASCII: UTF-8 in the game, UTF-16 at Windows' door.
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec) / "trapdoor-store-test";
  std::filesystem::remove_all(base, ec);
  const std::string dir = td::utf8_string(base) + "/pasta ã ü";
  std::filesystem::create_directories(td::utf8_path(dir), ec);
  check(!ec, "the test folder", ec.message());

  const std::string save = dir + "/save-file.cfg";
  check(files::look(save).kind == files::Kind::missing && files::look(save).err == 0, "a missing name looks missing");
  std::string bytes;
  int err = 0;
  check(files::read_regular(save, 100, bytes, err) == files::Read::missing, "reading a missing name says so");

  // A new file: whole, on disk, and never over an existing name.
  const files::Written w = files::write_new(save, "[a]\nb=1\n", false);
  check(w.failed == files::Step::none, "write_new writes a new file", std::to_string(w.err));
  const files::Look seen = files::look(save);
  check(seen.kind == files::Kind::regular && seen.size == 8, "the new file is a regular one of 8 bytes",
        std::to_string(static_cast<int>(seen.kind)) + " " + std::to_string(seen.size));
  check(files::look_through(save).kind == files::Kind::regular, "look_through sees the same file");
  const files::Written again = files::write_new(save, "other", false);
  check(again.failed == files::Step::create && again.err == EEXIST, "write_new refuses an existing name",
        std::to_string(again.err));
  check(read_all(save) == "[a]\nb=1\n", "the refused write left the file as it was");
  check(files::read_regular(save, 4, bytes, err) == files::Read::too_large, "a file past the limit is refused");

  // A folder is not a file, looked at or opened.
  check(files::look(dir).kind == files::Kind::other, "a folder looks like no file");
  check(files::look_through(dir).kind == files::Kind::other, "a folder leads to no file");
  check(files::read_regular(dir, 100, bytes, err) == files::Read::not_regular, "a folder is not read");

  // Replace: the new bytes in the old name in one step, the temporary gone.
  const std::string tmp = save + ".tmp";
  check(files::write_new(tmp, "[a]\nb=2\n", false).failed == files::Step::none, "the temporary is written");
  check(files::replace(tmp, save) == 0, "replace puts the temporary in place");
  check(read_all(save) == "[a]\nb=2\n", "the name holds the new bytes");
  check(files::look(tmp).kind == files::Kind::missing, "the temporary's name is gone");
  check(files::replace(dir + "/none", save) == ENOENT, "replacing from a missing file says ENOENT");
  check(read_all(save) == "[a]\nb=2\n", "a failed replace leaves the old file");

  // A second name, a removal, the local date.
  const std::string second = dir + "/second name.cfg";
  check(files::hard_link(save, second) == 0 && read_all(second) == read_all(save), "hard_link gives a second name");
  files::remove(second);
  check(files::look(second).kind == files::Kind::missing, "remove removes");
  check(files::link_target(save).empty(), "a plain file leads nowhere else");
  check(files::folder_of("a/b/c.cfg") == "a/b/" && files::folder_of("c.cfg").empty(), "folder_of");
  check(files::is_absolute(td::utf8_string(base)) && !files::is_absolute("relative/c.cfg"), "is_absolute");
  const std::tm epoch = files::local_time(0);
  check(epoch.tm_year == 70 || epoch.tm_year == 69, "local_time of the epoch", std::to_string(epoch.tm_year));

  // The store itself through the seam: a save, a load, nothing left beside it.
  td::ConfigFile store;
  store.set_value("run_data", "current_level", 7);
  store.set_value("run_data", "character_name", "Peixe ã");
  const td::ConfigSaveResult saved = store.save(save);
  check(saved.ok, "the store saves", saved.reason);
  td::ConfigFile loaded;
  check(loaded.load(save) == td::ConfigLoadResult::ok, "the store loads what it saved");
  check(loaded.get_int("run_data", "current_level") == 7 && loaded.get_string("run_data", "character_name") == "Peixe ã",
        "the values came back");
  check(files::look(td::ConfigFile::temp_path(save)).kind == files::Kind::missing, "no temporary is left");
  check(!store.save(dir).ok, "a save over a folder fails");
  check(files::look(dir).kind == files::Kind::other, "and leaves the folder");

  // An unreadable save kept aside, and a stale temporary cleared.
  std::string reason;
  const std::string aside = td::ConfigFile::keep_copy_aside(save, reason);
  check(!aside.empty() && aside.find(".unreadable-") != std::string::npos, "keep_copy_aside names a copy", reason);
  check(read_all(aside) == read_all(save), "the copy holds the same bytes");
  check(files::write_new(td::ConfigFile::temp_path(save), "x", false).failed == files::Step::none, "a stale temporary");
  td::ConfigFile::remove_stale_temp(save);
  check(files::look(td::ConfigFile::temp_path(save)).kind == files::Kind::missing, "remove_stale_temp clears it");

  std::filesystem::remove_all(base, ec);
  std::printf("store files: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
