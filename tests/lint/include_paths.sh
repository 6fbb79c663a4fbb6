#!/usr/bin/env bash
# The build gives each library only the include paths of the layers it may use, so a wrong include
# fails to compile instead of waiting for a review. Preprocesses one include at a time with a
# library's own paths (written by CMake, one folder a line) and checks it is found or not found.
set -u
cxx="${1:?compiler}" paths="${2:?folder of <layer>.txt}"
# layer | header as written after #include | found or missing
cases='
engine|"engine/math.hpp"|found
engine|"game/game_world.hpp"|missing
engine|"platform/sdl_platform.hpp"|missing
engine|"app/run_loop.hpp"|missing
engine|<SDL.h>|missing
game|"game/game_world.hpp"|found
game|"engine/math.hpp"|found
game|"platform/sdl_platform.hpp"|missing
game|"app/run_loop.hpp"|missing
game|<SDL.h>|missing
app|"app/run_loop.hpp"|found
app|"game/game_world.hpp"|found
app|<SDL.h>|missing
platform|"platform/sdl_platform.hpp"|found
platform|"engine/math.hpp"|found
platform|<SDL.h>|found
platform|"game/game_world.hpp"|missing
platform|"app/run_loop.hpp"|missing
'
failed=0 checked=0
while IFS='|' read -r layer header expect; do
  [ -n "$layer" ] || continue
  [ -f "$paths/$layer.txt" ] || continue  # a build without that layer (no SDL, say)
  flags=()
  while read -r dir; do
    [ -n "$dir" ] || continue
    # The build's own roots as -I; the system's (SDL and what it pulls in) as -isystem, as CMake does.
    case "$dir" in "$(dirname "$paths")"/*) flags+=(-I "$dir") ;; *) flags+=(-isystem "$dir") ;; esac
  done <"$paths/$layer.txt"
  out=$(printf '#include %s\n' "$header" | "$cxx" -std=c++20 -E -x c++ "${flags[@]}" - 2>&1 >/dev/null)
  code=$?
  name=$(echo "$header" | tr -d '"<>')
  got=found
  if [ $code -ne 0 ]; then
    # Missing means the header was not found, not that it failed for some other reason.
    if echo "$out" | grep -qE "$name.*(No such file|not found)"; then got=missing; else got="error: $out"; fi
  fi
  checked=$((checked + 1))
  if [ "$got" != "$expect" ]; then
    echo "$layer including $header: expected $expect, got $got"
    failed=1
  fi
done <<<"$cases"
[ $checked -gt 0 ] || { echo "no include paths in $paths"; exit 1; }
[ $failed -eq 0 ] && echo "each layer finds exactly the headers it may include"
exit $failed
