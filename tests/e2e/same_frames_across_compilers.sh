#!/usr/bin/env bash
# The same seed and input script must give the same frames whichever compiler built the game:
# replays and recorded tests depend on it. Runs a few scenarios through two builds of `trapdoor`
# and compares what they print and the last frame they draw, byte for byte, and the state digests
# of the replays both record, so that a difference names the first frame it shows in; the replay
# the first build recorded must verify on the second.
set -u
a="${1:?first trapdoor}" b="${2:?second trapdoor}" assets="${3:?asset folder}" here="$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
run_case() {
  local name="$1"; shift
  for side in a b; do
    local exe=$a; [ $side = b ] && exe=$b
    "$exe" --headless --asset-dir "$assets" --data-dir "$work/$name-$side-data" "$@" \
      --screenshot "$work/$name-$side.png" >"$work/$name-$side.txt" 2>&1
    cat "$work/$name-$side-data"/replays/*.replay 2>/dev/null | grep -E '^[0-9]+ d ' >"$work/$name-$side.digests"
  done
  local replay_a verified=0
  replay_a=$(ls "$work/$name-a-data"/replays/*.replay 2>/dev/null | head -n1)
  if [ -n "$replay_a" ]; then
    "$b" --replay "$replay_a" --verify --asset-dir "$assets" >"$work/$name-verify.txt" 2>&1 || verified=$?
  fi
  if cmp -s "$work/$name-a.txt" "$work/$name-b.txt" && cmp -s "$work/$name-a.png" "$work/$name-b.png" &&
     cmp -s "$work/$name-a.digests" "$work/$name-b.digests" && [ "$verified" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "differs: $name"
    # The first digest that differs names the frame where the two builds part.
    paste -d'|' "$work/$name-a.digests" "$work/$name-b.digests" |
      awk -F'|' '$1 != $2 { split($1 != "" ? $1 : $2, f, " "); print "  first differing digest: frame " f[1]; print "    a: " $1; print "    b: " $2; exit }'
    [ "$verified" = 0 ] || { echo "  the first build's replay on the second:"; head -3 "$work/$name-verify.txt"; }
    diff "$work/$name-a.txt" "$work/$name-b.txt" | head -5
  fi
}
run_case fight-level2 --seed 21 --level 2 --character Toothlike --frames 3000 --input-script "$here/long_walk.script"
run_case fight-level6 --seed 5 --level 6 --character Fish --frames 1500 --input-script "$here/long_walk.script"
run_case master-level11 --seed 8 --level 11 --character RD-001_Alpha --master-mode --frames 1200 --input-script "$here/long_walk.script"
# Both level-4 bosses in their busiest moments: the laser cross over a spiral, the soul among its clones.
run_case boss-failed-experiment --seed 1 --level 4 --character RD-001_Alpha --frames 640 --input-script "$here/../../docs/boss-failed-experiment.script"
run_case boss-disembodied-soul --seed 20 --level 4 --character Toothlike --frames 677 --input-script "$here/../../docs/boss-disembodied-soul.script"
run_case menus-to-level1 --seed 6 --frames 400 --input-script "$here/menus.script"
run_case dump-level12 --seed 3 --level 12 --dump-map --frames 1
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
