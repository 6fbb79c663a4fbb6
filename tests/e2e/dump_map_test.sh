#!/usr/bin/env bash
# dump_map_test.sh TRAPDOOR WORKDIR
# The real program's --dump-map: for each level and seed, two runs print the same text; the dump
# has its exact form (seed, level, 32 grid rows, start, end, the spawn list with its count) and
# names the seed the generation printed; another seed gives another map.
set -u
trapdoor="$1"; work="$2"
mkdir -p "$work/save"
SEED_LINE='a seed usada para gerar o mapa atual é '

dump() {  # $1 level, $2 seed, $3 output file
  "$trapdoor" --headless --dump-map --level "$1" --seed "$2" --data-dir "$work/save" >"$3" 2>"$3.err" ||
    { echo "level $1 seed $2: exit code $?"; cat "$3.err"; exit 1; }
}

# Checks the dump block of one output: prints "ok" or what is wrong.
check_form() {
  awk -v level="$2" -v seed_line="$SEED_LINE" '
    function fail(msg) { print "line " NR ": " msg ": " $0; bad = 1; exit }
    index($0, seed_line) == 1 { printed = substr($0, length(seed_line) + 1) }
    $0 ~ /^seed / && state == 0 { state = 1; seed = $2
      if (seed !~ /^[0-9]+$/ || seed + 0 > 999) fail("seed is not 0 to 999")
      if (seed != printed) fail("seed differs from the printed one (" printed ")"); next }
    state == 1 { if ($0 != "level " level) fail("expected level " level); state = 2; next }
    state == 2 { if ($0 != "grid") fail("expected grid"); state = 3; rows = 0; next }
    state == 3 { if (length($0) != 32 || $0 ~ /[^#.]/) fail("grid row is not 32 of # and .")
                 if (++rows == 32) state = 4; next }
    state == 4 { if ($0 !~ /^start [0-9]+ [0-9]+$/) fail("expected start x y"); state = 5; next }
    state == 5 { if ($0 !~ /^end [0-9]+ [0-9]+$/) fail("expected end x y"); state = 6; next }
    state == 6 { if ($1 != "spawn") fail("expected spawn")
                 for (i = 3; i <= NF; ++i) if ($i !~ /^[0-9]+,[0-9]+$/) fail("spawn cell is not x,y")
                 if (NF - 2 != $2) fail("spawn count differs from the cells listed")
                 state = 7; next }
    END { if (!bad && state != 7) { print "dump incomplete (stopped in part " state ")"; bad = 1 }
          if (!bad) print "ok" }' "$1"
}

fail=0
for level in 1 6 12; do
  for seed in 3 40; do
    dump "$level" "$seed" "$work/a.txt"
    dump "$level" "$seed" "$work/b.txt"
    if ! cmp -s "$work/a.txt" "$work/b.txt"; then
      echo "level $level seed $seed: two runs printed different text"; diff "$work/a.txt" "$work/b.txt" | head; fail=1
    fi
    verdict=$(check_form "$work/a.txt" "$level")
    if [ "$verdict" != ok ]; then echo "level $level seed $seed: $verdict"; fail=1; fi
  done
  dump "$level" 3 "$work/a.txt"
  dump "$level" 40 "$work/b.txt"
  if [ "$(sed -n '/^grid$/,/^end /p' "$work/a.txt")" = "$(sed -n '/^grid$/,/^end /p' "$work/b.txt")" ]; then
    echo "level $level: seeds 3 and 40 printed the same map"; fail=1
  fi
done
exit "$fail"
