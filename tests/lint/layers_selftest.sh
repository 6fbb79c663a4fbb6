#!/usr/bin/env bash
# layers.sh must name every file that breaks a rule and pass a tree that breaks none: a check that
# cannot fail would let the layers drift unnoticed.
set -u
check="${1:?layers.sh}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
put() { mkdir -p "$(dirname "$tree/$1")"; printf '%s\n' "$2" >"$tree/$1"; }
# One include line a file: each bad_* file breaks one rule, the ok_* files follow them all.
put src/engine/ok_engine.cpp '#include "engine/node.hpp"'
put src/game/ok_game.cpp '#include "engine/node.hpp"'
put src/game/ok_game2.hpp '#include "game/map/digger.hpp"'
put src/platform/ok_platform.cpp '#include <SDL.h>'
put src/platform/ok_platform2.cpp '#include "engine/node.hpp"'
put src/app/ok_app.cpp '#include "platform/sdl_platform.hpp"'
put src/app/ok_app2.cpp '#include "game/game_entry.hpp"'
put src/engine/bad_engine_game.cpp '#include "game/game_world.hpp"'
put src/engine/bad_engine_platform.hpp '#include "platform/sdl_input.hpp"'
put src/engine/bad_engine_app.cpp '  #  include "app/run_loop.hpp"'
put src/engine/bad_engine_sdl.cpp '#include <SDL.h>'
put src/engine/bad_engine_sdl2.cpp '#include "SDL_mixer.h"'
put src/engine/bad_engine_up.cpp '#include "../game/hud/hud.hpp"'
put src/game/bad_game_platform.cpp '#include "platform/sdl_platform.hpp"'
put src/game/sub/bad_game_app.hpp '#include "app/command_line.hpp"'
put src/game/bad_game_sdl.cpp '#include <SDL_image.h>'
put src/app/bad_app_sdl.cpp '#include <SDL.h>'
put src/platform/bad_platform_game.cpp '#include "game/globals/globals.hpp"'
put src/platform/bad_platform_app.cpp '#include "app/run_loop.hpp"'
put src/web/ok_web.cpp '#include "platform/sdl_platform.hpp"'
put src/web/bad_web_sdl.cpp '#include <SDL.h>'
# The game's folders: each may include only those its line in folders.txt names.
put src/game/folders.txt "$(printf '%s\n' '# ground first' 'data:' 'map: data' 'sub: data map' '.: data map sub' \
  'still: map/ok_map_still.cpp -> sub/listed.hpp')"
put src/game/data/ok_data.cpp '#include "game/data/rows.hpp"'
put src/game/map/ok_map.cpp '#include "game/data/rows.hpp"'
put src/game/map/ok_map_still.cpp '#include "game/sub/listed.hpp"'
put src/game/sub/ok_sub.hpp '#include "game/map/digger.hpp"'
put src/game/data/bad_data_up.cpp '#include "game/map/digger.hpp"'
put src/game/map/bad_map_up.hpp '  # include "game/sub/other.hpp"'
put src/game/data/bad_data_top.cpp '#include "game/game_world.hpp"'
out=$("$check" "$tree")
code=$?
fail=0
[ $code -ne 0 ] || { echo "layers.sh passed a tree that breaks the rules"; fail=1; }
for f in $(cd "$tree" && find src -name 'bad_*'); do
  echo "$out" | grep -q "$f:" || { echo "not reported: $f ($(cat "$tree/$f"))"; fail=1; }
done
for f in $(cd "$tree" && find src -name 'ok_*'); do
  echo "$out" | grep -q "$f:" && { echo "reported although allowed: $f ($(cat "$tree/$f"))"; fail=1; }
done
find "$tree" -name 'bad_*' -delete
"$check" "$tree" >/dev/null || { echo "layers.sh failed a tree that follows the rules"; fail=1; }

# A folder order that is no order, a folder it leaves out and a listed include that is gone are
# refused as well.
bad_order() {  # <what> <folders.txt lines...>
  local what="$1"; shift
  printf '%s\n' "$@" >"$tree/src/game/folders.txt"
  out=$("$check" "$tree") && { echo "layers.sh passed $what"; fail=1; }
  echo "$out" | grep -q "src/game/folders.txt" || { echo "layers.sh did not name folders.txt for $what"; fail=1; }
}
bad_order "two folders that include each other" 'data: map' 'map: data' 'sub: data map' '.: data map sub'
bad_order "a folder with no line" 'data:' 'map: data' '.: data map'
bad_order "a listed include that no longer runs back up" 'data:' 'map: data' 'sub: data map' '.: data map sub' \
  'still: map/ok_map_still.cpp -> sub/listed.hpp' 'still: map/ok_map.cpp -> sub/gone.hpp'
rm "$tree/src/game/folders.txt"
"$check" "$tree" >/dev/null && { echo "layers.sh passed a game with no folders.txt"; fail=1; }
[ $fail -eq 0 ] && echo "layers.sh reports each rule it checks"
exit $fail
