// The files around a store on disk: where a save really goes, its temporary file, and keeping a
// file that could not be read out of the way of the next save.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "engine/config_file.hpp"
#include "engine/config_file_text.hpp"

namespace td {

namespace {

// Linux gives up on a chain of links after 40 hops; so does a save.
constexpr int MAX_LINK_HOPS = 40;

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1);
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A byte-for-byte copy in a fresh file; false if the file cannot be read or the copy written.
bool copy_file(const std::string& from, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return false;
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; done < n && ok;) {
      ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) ok = false;
      else done += w;
    }
    if (!ok) break;
  }
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) ::unlink(to.c_str());
  return ok;
}

std::string today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

}  // namespace

std::string ConfigFile::save_target(const std::string& path) {
  std::string p = path;
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char buf[4096];
    ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return p;
    std::string to(buf, static_cast<std::size_t>(n));
    p = to.front() == '/' ? to : folder_of(p) + to;
  }
  return p;
}

std::string ConfigFile::temp_path(const std::string& path) { return path + ".tmp"; }

void ConfigFile::remove_stale_temp(const std::string& path) {
  const std::string tmp = temp_path(save_target(path));
  struct stat st {};
  if (::lstat(tmp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(tmp.c_str());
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
  if (::link(target.c_str(), name.c_str()) == 0) return name;
  if (::rename(target.c_str(), name.c_str()) == 0) return name;
  reason = config_text::errno_text(errno);
  return {};
}

}  // namespace td
