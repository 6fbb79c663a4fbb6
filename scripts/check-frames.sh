#!/usr/bin/env bash
# check-frames.sh TRAPDOOR ASSETS PNG_CHECK FIGHT_PICTURE [--record]
# Replays every picture in tests/e2e/frames/pictures.list with the command that took it and
# compares the pixels; replays the whole autopilot runs there and compares what they print, the
# save file they leave and their last frame. A picture marked "holds" that no longer comes out the
# same fails the check: a change meant to leave the game as it was has moved a frame.
# --record writes the expected files of the entries kept under tests/e2e/frames/ (never docs/).
set -u
trapdoor="${1:?trapdoor}" assets="${2:?asset folder}" png_check="${3:?png_check}" fight_picture="${4:?fight_picture}"
record=false; [ "${5:-}" = --record ] && record=true
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top" || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
held=0 moved=0 stale=0 back=0 n=0

same_file() {  # what, expected, got
  if $record && [[ "$2" == tests/e2e/frames/* ]]; then cp "$3" "$2"; return 0; fi
  cmp -s "$2" "$3" && return 0
  echo "  $1 differs from $2:"; diff "$2" "$3" | head -5 | sed 's/^/    /'
  return 1
}
same_picture() {  # expected, got
  if $record && [[ "$1" == tests/e2e/frames/* ]]; then cp "$2" "$1"; return 0; fi
  "$png_check" --same "$1" "$2" 2>&1 | sed 's/^/  /'
  return "${PIPESTATUS[0]}"
}

while read -r state picture how args; do
  case "$state" in ''|'#'*) continue ;; esac
  n=$((n + 1))
  data="$work/data-$n" got="$work/frame-$n.png" out="$work/out-$n.txt"
  mkdir -p "$data"
  read -ra a <<<"$args"
  ok=true
  case "$how" in
    run|whole)
      "$trapdoor" --headless --asset-dir "$assets" --data-dir "$data" "${a[@]}" --screenshot "$got" >"$out" 2>&1 ;;
    save)
      cp "${a[0]}" "$data/save-file.cfg"
      "$trapdoor" --headless --asset-dir "$assets" --data-dir "$data" "${a[@]:1}" --screenshot "$got" >"$out" 2>&1 ;;
    fight)
      "$fight_picture" "$assets" "${a[0]}" "${a[1]}" "$got" "${a[2]}" >"$out" 2>&1 ;;
    *) echo "pictures.list: unknown way '$how' for $picture"; exit 2 ;;
  esac
  [ -f "$got" ] || { echo "  no picture came out for $picture:"; head -3 "$out" | sed 's/^/    /'; ok=false; }
  if $ok; then
    if [ "$how" = whole ]; then
      same_picture "$picture.png" "$got" || ok=false
      same_file "what it printed" "$picture.out" "$out" || ok=false
      same_file "the save file" "$picture.save-file.cfg" "$data/save-file.cfg" || ok=false
    else
      same_picture "$picture" "$got" || ok=false
    fi
  fi
  if [ "$state" = holds ]; then
    if $ok; then held=$((held + 1)); else moved=$((moved + 1)); echo "MOVED: $picture ($how $args)"; fi
  else
    if $ok; then back=$((back + 1)); echo "holds again (mark it holds): $picture"; else stale=$((stale + 1)); fi
  fi
done < tests/e2e/frames/pictures.list

echo "$held held, $moved moved, $stale stale as recorded, $back stale ones holding again"
[ "$moved" -eq 0 ] && [ "$held" -gt 0 ]
