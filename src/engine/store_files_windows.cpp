// The store's file operations on Windows. Paths are UTF-8 in the game and UTF-16 here, at the
// system's door. An atomic replace is FlushFileBuffers on the new file, then MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH; a link is a reparse point.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cerrno>

#include "engine/store_files.hpp"

namespace td::store_files {

namespace {

// Converts in two calls: the first measures, the second fills. The length is passed explicitly, so
// no terminator is counted into the result. Empty input returns early because the system call
// rejects a length of zero.
std::wstring wide(const std::string& s) {
  if (s.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string narrow(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// The errno value a message names for the system's code.
int errno_of(DWORD code) {
  // Several codes share one errno value, and a code not listed becomes EIO, so a failure never
  // maps to 0, which callers read as success.
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return EIO;
  }
}

// Narrower than the ENOENT group of errno_of: ERROR_INVALID_NAME is not missing here, so look
// reports it with err set to ENOENT.
bool is_missing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Judges what was really opened, not the name. Pipes, consoles and folders come out as other. The
// handle stays open; closing it is the caller's job.
Look from_handle(HANDLE h) {
  Look l;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    l.kind = Kind::other;
    return l;
  }
  l.kind = Kind::regular;
  // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301. The cast comes before
  // the shift, which would not fit in 32 bits.
  l.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return l;
}

}  // namespace

Look look(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  Look l;
  if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)) {
    DWORD code = GetLastError();
    l.err = is_missing(code) ? 0 : errno_of(code);
    return l;
  }
  // Tested before the folder bit, because a link to a folder carries both attributes and must be
  // reported as a link.
  if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    l.kind = Kind::link;
  } else if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
    l.kind = Kind::other;
  } else {
    l.kind = Kind::regular;
    l.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  return l;
}

Look look_through(const std::string& path) {
  // Opened for no access at all, which a folder allows with backup semantics.
  HANDLE h = CreateFileW(wide(path).c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    Look l;
    DWORD code = GetLastError();
    l.err = is_missing(code) ? 0 : errno_of(code);
    return l;
  }
  Look l = from_handle(h);
  CloseHandle(h);
  return l;
}

// On read_failed or too_large, `out` still holds the bytes read so far. `err` is set only when the
// open or a read fails.
Read read_regular(const std::string& path, std::uint64_t max, std::string& out, int& err) {
  out.clear();
  HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD code = GetLastError();
    err = errno_of(code);
    if (is_missing(code)) return Read::missing;
    // A folder refuses a plain open: it is no file, not a file that cannot be read.
    return look_through(path).kind == Kind::other ? Read::not_regular : Read::open_failed;
  }
  if (from_handle(h).kind != Kind::regular) {
    CloseHandle(h);
    return Read::not_regular;
  }
  char buf[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
      err = errno_of(GetLastError());
      CloseHandle(h);
      return Read::read_failed;
    }
    // A successful read of zero bytes is the end of the file.
    if (n == 0) break;
    out.append(buf, n);
    // Checked after each chunk, so a file that grows meanwhile is caught too. With max 100000, the
    // first 65536 bytes pass and a full second chunk, 131072 in total, is refused.
    if (out.size() > max) {
      CloseHandle(h);
      return Read::too_large;
    }
  }
  CloseHandle(h);
  return Read::ok;
}

Written write_new(const std::string& path, std::string_view bytes, bool owner_only) {
  (void)owner_only;  // a file in the user's own profile is the user's alone already
  const std::wstring w = wide(path);
  // CREATE_NEW: a fresh file of our own; an existing name, a link among them, is refused.
  HANDLE h = CreateFileW(w.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {Step::create, errno_of(GetLastError())};
  // The error code arrives as an argument, read before CloseHandle can change it. The handle must
  // close before the delete, since it was opened without sharing and would block it.
  auto fail = [&](Step step, DWORD code) {
    CloseHandle(h);
    DeleteFileW(w.c_str());
    return Written{step, errno_of(code)};
  };
  while (!bytes.empty()) {
    DWORD n = 0;
    // WriteFile counts in 32 bits, so large data goes in pieces of at most 1 GiB; 2.5 GiB takes
    // pieces of 1, 1 and 0.5. The view then advances by what was really written.
    DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    if (!WriteFile(h, bytes.data(), chunk, &n, nullptr)) return fail(Step::write, GetLastError());
    bytes.remove_prefix(n);
  }
  if (!FlushFileBuffers(h)) return fail(Step::flush, GetLastError());
  if (!CloseHandle(h)) {
    DWORD code = GetLastError();
    DeleteFileW(w.c_str());
    return {Step::close, errno_of(code)};
  }
  return {};
}

// Without MOVEFILE_COPY_ALLOWED, a move to another volume fails with EXDEV instead of becoming a
// copy that a reader could see half done. Both names must therefore be on one volume.
int replace(const std::string& from, const std::string& to) {
  if (!MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return errno_of(GetLastError());
  return 0;
}

int hard_link(const std::string& from, const std::string& to) {
  // The system call takes the new name first, hence the swapped order.
  return CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr) ? 0 : errno_of(GetLastError());
}

void remove(const std::string& path) { DeleteFileW(wide(path).c_str()); }

// Gives the full path of the final file, not the text stored in the link. A link whose end cannot
// be opened gives an empty string.
std::string link_target(const std::string& path) {
  if (look(path).kind != Kind::link) return {};
  // The whole chain at once: the system opens through every link to the file at its end.
  HANDLE h = CreateFileW(wide(path).c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  wchar_t buf[4096];
  DWORD n = GetFinalPathNameByHandleW(h, buf, 4096, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(h);
  // When the buffer is too small, the call returns the size needed and buf holds no usable path.
  if (n == 0 || n >= 4096) return {};
  std::wstring target(buf, n);
  // The longer prefix goes first, since the shorter one matches it too. \\?\UNC\srv\share\f
  // becomes \\srv\share\f, and \\?\C:\a becomes C:\a.
  if (target.rfind(L"\\\\?\\UNC\\", 0) == 0) target = L"\\\\" + target.substr(8);
  else if (target.rfind(L"\\\\?\\", 0) == 0) target = target.substr(4);
  return narrow(target);
}

bool is_absolute(const std::string& path) {
  if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/')) return true;
  // The separator after the colon is required: C:\a is absolute, but C:a depends on the drive's
  // current folder.
  return path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

std::string folder_of(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::tm local_time(std::time_t t) {
  std::tm local{};
  localtime_s(&local, &t);
  return local;
}

unsigned long process_id() { return static_cast<unsigned long>(GetCurrentProcessId()); }

std::vector<std::string> folder_names(const std::string& dir) {
  std::vector<std::string> names;
  std::wstring pattern = wide(dir);
  // An empty `dir` gets no separator, so the pattern is a bare * and lists the current folder, not
  // the root of the drive.
  if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found{};
  HANDLE h = FindFirstFileW(pattern.c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already delivered an entry, so the body runs before the next one is asked
  // for.
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(narrow(name));
  } while (FindNextFileW(h, &found));
  FindClose(h);
  return names;
}

Lock lock_file(const std::string& path, std::intptr_t& handle) {
  // Shared opening lets a second process get as far as LockFileEx. Without it, its open would fail
  // and report impossible, which DataFolderLock::take counts as free.
  HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, SHARE_ALL, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Lock::impossible;
  // The system drops the lock when the handle closes, also when the process dies.
  OVERLAPPED whole{};
  // Locks one byte at offset 0, which works even on an empty file, and returns at once instead of
  // waiting for the holder.
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    const DWORD code = GetLastError();
    CloseHandle(h);
    return code == ERROR_LOCK_VIOLATION ? Lock::held_elsewhere : Lock::impossible;
  }
  handle = reinterpret_cast<std::intptr_t>(h);
  return Lock::taken;
}

// Closing the handle is what gives up the lock; the file itself stays on disk.
void unlock_file(std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

}  // namespace td::store_files
