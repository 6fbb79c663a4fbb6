#pragma once
// The store's file operations: the one place the save files meet the operating system. Each system
// has its side (store_files_posix.cpp, store_files_windows.cpp); the store above them is the same
// everywhere. Errors are errno values (the Windows side maps its own codes onto them), so a message
// reads the same on every system. Paths are UTF-8.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace td::store_files {

enum class Kind { missing, regular, link, other };

struct Look {
  Kind kind = Kind::missing;
  std::uint64_t size = 0;  // of a regular file
  int err = 0;             // why it could not be looked at (kind missing then)
};

// What the name is itself: a link is reported as a link, not followed.
Look look(const std::string& path);
// What the name leads to, links followed: what an open would reach.
Look look_through(const std::string& path);

enum class Read { ok, missing, not_regular, open_failed, read_failed, too_large };
// The whole of a regular file into `out`, refusing more than `max` bytes. The open never waits
// (a FIFO swapped in after a look returns at once) and what was opened is checked again.
Read read_regular(const std::string& path, std::uint64_t max, std::string& out, int& err);

enum class Step { none, create, write, flush, close };
struct Written {
  Step failed = Step::none;  // none: the file is whole and on disk
  int err = 0;
};
// A new file holding `bytes`, flushed to disk: never an existing name and never through a link.
// `owner_only` keeps others from reading it. A failure leaves no file.
Written write_new(const std::string& path, std::string_view bytes, bool owner_only);

// Puts `from` in the place of `to` in one step, so a reader sees the old file or the new one,
// whole, and makes the change durable. Returns 0 or an errno value.
int replace(const std::string& from, const std::string& to);
// A second name for the same bytes; 0 or an errno value.
int hard_link(const std::string& from, const std::string& to);
void remove(const std::string& path);

// Where the link `path` leads, as written in it (relative to the link's folder unless absolute);
// empty when it is no link or cannot be read.
std::string link_target(const std::string& path);
bool is_absolute(const std::string& path);
// The folder part of `path` with its separator ("" for a bare name).
std::string folder_of(const std::string& path);

std::tm local_time(std::time_t t);

// This process's id: the temporary files of its saves carry it, so no other process uses their names.
unsigned long process_id();
// The names in the folder `dir`, without "." and ".."; none when it cannot be listed.
std::vector<std::string> folder_names(const std::string& dir);

// A lock on the file `path` (made if missing) that this process holds until unlock_file or its
// end, however it ends. `handle` receives what unlock_file needs.
enum class Lock { taken, held_elsewhere, impossible };
Lock lock_file(const std::string& path, std::intptr_t& handle);
void unlock_file(std::intptr_t handle);

}  // namespace td::store_files
