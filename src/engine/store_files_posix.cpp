// The store's file operations on POSIX systems (Linux, the browser's file system).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/store_files.hpp"

namespace td::store_files {

namespace {

Look from_stat(int rc, const struct stat& st) {
  Look l;
  if (rc != 0) {
    l.err = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    return l;
  }
  if (S_ISREG(st.st_mode)) {
    l.kind = Kind::regular;
    l.size = static_cast<std::uint64_t>(st.st_size);
  } else {
    l.kind = S_ISLNK(st.st_mode) ? Kind::link : Kind::other;
  }
  return l;
}

}  // namespace

Look look(const std::string& path) {
  struct stat st {};
  int rc = ::lstat(path.c_str(), &st);
  return from_stat(rc, st);
}

Look look_through(const std::string& path) {
  struct stat st {};
  int rc = ::stat(path.c_str(), &st);
  return from_stat(rc, st);
}

Read read_regular(const std::string& path, std::uint64_t max, std::string& out, int& err) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return err == ENOENT || err == ENOTDIR ? Read::missing : Read::open_failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Read::not_regular;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      return Read::read_failed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > max) {  // it grew while being read
      ::close(fd);
      return Read::too_large;
    }
  }
  ::close(fd);
  return Read::ok;
}

Written write_new(const std::string& path, std::string_view bytes, bool owner_only) {
  // O_EXCL and O_NOFOLLOW: the bytes go into a fresh file of our own, never through a link into
  // some other file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, owner_only ? 0600 : 0644);
  if (fd < 0) return {Step::create, errno};
  auto fail = [&](Step step, int err) {
    ::close(fd);
    ::unlink(path.c_str());
    return Written{step, err};
  };
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(Step::write, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) return fail(Step::flush, errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(path.c_str());
    return {Step::close, err};
  }
  return {};
}

int replace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  // Make the rename itself durable. The new file is complete and in place whatever happens here, so
  // a failure to sync the folder is not a failed replace.
  std::size_t slash = to.rfind('/');
  std::string dir = slash == std::string::npos ? std::string(".") : to.substr(0, slash == 0 ? 1 : slash);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return 0;
}

int hard_link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno; }

void remove(const std::string& path) { ::unlink(path.c_str()); }

std::string link_target(const std::string& path) {
  char buf[4096];
  ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return {};
  return std::string(buf, static_cast<std::size_t>(n));
}

bool is_absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::tm local_time(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

unsigned long process_id() { return static_cast<unsigned long>(::getpid()); }

std::vector<std::string> folder_names(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(d);
  return names;
}

Lock lock_file(const std::string& path, std::intptr_t& handle) {
  // O_NOFOLLOW: the lock file is ours alone; a link in its place is no lock and is left alone.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return Lock::impossible;
  // A record lock, not flock: it belongs to the process, the kernel drops it when the process
  // dies however it dies, and it works on network file systems too.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EACCES || err == EAGAIN ? Lock::held_elsewhere : Lock::impossible;
  }
  handle = fd;
  return Lock::taken;
}

void unlock_file(std::intptr_t handle) { ::close(static_cast<int>(handle)); }

}  // namespace td::store_files
