#!/usr/bin/env bash
# The layers' include directions (app -> game -> engine <- platform): the engine includes no game,
# platform, app or SDL header; the game no platform, app or SDL header; the platform no game or app
# header; only src/platform includes SDL (the web program, src/web, reaches it through the
# platform too); and no include climbs out of its root with "../". Inside src/game the folders keep
# the order written in src/game/folders.txt: a folder includes only the folders its line names,
# each of which stands on an earlier line.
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

# The game's folder order. A file's folder is the first part of its path under src/game ("." for
# the files directly in it); an include of another folder must be one its line allows, or one of
# the few listed as still running back up (which must exist: a mended one leaves the list).
order="$src/game/folders.txt"
if [ -d "$src/game" ]; then
  if [ ! -f "$order" ]; then
    echo "src/game has no folders.txt: the order of its folders is not written down"
    fail=1
  else
    folders=$(cd "$src/game" && find . -mindepth 1 -maxdepth 1 -type d | sed 's#^\./##' | sort)
    [ -n "$(find "$src/game" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.hpp' \))" ] && folders=$(printf '%s\n.' "$folders")
    includes=$(cd "$src/game" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' . \
                 --include='*.cpp' --include='*.hpp' --include='*.h' --include='*.inl' | sed 's#^\./##' || true)
    report=$(awk -v folders="$folders" -v includes="$includes" '
      function folder_of(path,   n, parts) { n = split(path, parts, "/"); return n > 1 ? parts[1] : "." }
      { sub(/#.*/, "") }
      /^[[:space:]]*still:/ {
        line = $0; sub(/^[[:space:]]*still:[[:space:]]*/, "", line); gsub(/[[:space:]]+/, " ", line); sub(/ $/, "", line)
        still[line] = 1; next
      }
      /:/ {
        name = $1; sub(/:$/, "", name)
        if (name in rank) { print "src/game/folders.txt: " name " is listed twice"; next }
        for (i = 2; i <= NF; i++) {
          if (!($i in rank)) print "src/game/folders.txt: " name " may include " $i ", which does not stand on an earlier line"
          else allowed[name, $i] = 1
        }
        rank[name] = NR
      }
      END {
        n = split(folders, fs, "\n")
        for (i = 1; i <= n; i++) if (fs[i] != "" && !(fs[i] in rank)) print "src/game/folders.txt: the folder " fs[i] " has no line"
        m = split(includes, inc, "\n")
        for (i = 1; i <= m; i++) {
          if (inc[i] == "") continue
          split(inc[i], f, ":"); file = f[1]; at = f[2]
          target = inc[i]; sub(/^[^"]*"game\//, "", target); sub(/".*$/, "", target)
          a = folder_of(file); b = folder_of(target)
          if (a == b || (a, b) in allowed) continue
          key = file " -> " target
          if (key in still) { seen[key] = 1; continue }
          print "src/game/" file ":" at ": " a " includes " target ", which does not stand below it"
        }
        for (key in still) if (!(key in seen)) print "src/game/folders.txt: still: " key " runs back up no more (or not at all): take it off the list"
      }' "$order")
    if [ -n "$report" ]; then
      echo "src/game breaks its folder order:"
      echo "$report"
      fail=1
    fi
  fi
fi
[ $fail -eq 0 ] && echo "src: every include follows the layers and the game's folder order"
exit $fail
