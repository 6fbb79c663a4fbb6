#!/usr/bin/env bash
# The game builds for Windows too (make windows): POSIX-only calls and headers live in the store's
# POSIX side (src/engine/store_files_posix.cpp) and nowhere else, so the Windows build breaks in no
# file but the one with a Windows side beside it.
set -u
root="${1:?source dir}"
pattern='#include[[:space:]]*<(unistd|fcntl|dirent|pwd|sys/(stat|types|mman|wait|time))\.h>|(^|[^A-Za-z0-9_])(localtime_r|gmtime_r|lstat|fsync|readlink|symlink|mkfifo|realpath|getpwuid)[[:space:]]*\(|O_NOFOLLOW|O_CLOEXEC|O_DIRECTORY'
hits=$(grep -rnE "$pattern" "$root/src/engine" "$root/src/game" "$root/src/app" "$root/src/platform" \
         --include='*.cpp' --include='*.hpp' | grep -v '/src/engine/store_files_posix\.cpp:' || true)
if [ -n "$hits" ]; then
  echo "POSIX-only calls outside the store's POSIX side (use engine/store_files.hpp):"
  echo "$hits"
  exit 1
fi
echo "POSIX-only calls: only in src/engine/store_files_posix.cpp"
