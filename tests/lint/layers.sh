#!/usr/bin/env bash
# The layers' include directions (app -> game -> engine <- platform): the engine includes no game,
# platform, app or SDL header; the game no platform, app or SDL header; the platform no game or app
# header; only src/platform includes SDL (the web program, src/web, reaches it through the
# platform too); and no include climbs out of its root with "../".
set -u
root="${1:?source dir}"
src="$root/src"
fail=0
check() {  # <folder under src> <what it may not include> <extended regex after '#include'>
  local dir="$1" what="$2" pattern="$3" hits
  [ -d "$src/$dir" ] || return 0
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$src/$dir" \
           --include='*.cpp' --include='*.hpp' --include='*.h' --include='*.inl' || true)
  if [ -n "$hits" ]; then
    echo "src/$dir includes $what:"
    echo "$hits" | sed "s#^$root/##"
    fail=1
  fi
}
sdl='[<"]SDL'
for layer in engine game app web; do check "$layer" "SDL (only src/platform may)" "$sdl"; done
check engine "a game, platform or app header" '"(game|platform|app)/'
check game "a platform or app header" '"(platform|app)/'
check platform "a game or app header" '"(game|app)/'
for layer in engine game platform app web; do check "$layer" "a path out of its root" '[<"][^">]*\.\./'; done
[ $fail -eq 0 ] && echo "src: every include follows the layers"
exit $fail
