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
[ $fail -eq 0 ] && echo "layers.sh reports each rule it checks"
exit $fail
