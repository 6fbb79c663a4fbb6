#!/usr/bin/env bash
# own_data_folders.sh CTEST BUILD_DIR WRAPPER
# Every test the build registers, the discovered unit tests included, runs through WRAPPER, which
# gives it a home and a data folder of its own: a test added without it could reach the player's
# own saves the day it starts the game without --data-dir.
set -u
ctest="$1"; build="$2"; wrapper="$3"
listing=$(cd "$build" && "$ctest" -N -V 2>&1) || { echo "ctest cannot list the tests:"; echo "$listing"; exit 1; }
# -N -V prints each test's command line, then its number and name.
report=$(awk -v w="$wrapper" '
  /^[0-9]+: Test command: / { sub(/^[0-9]+: Test command: /, ""); cmd = $0; next }
  /^ *Test +#[0-9]+: / { total++; name = $0; sub(/^ *Test +#[0-9]+: /, "", name)
                         if (index(cmd, w " ") != 1) { bad++; print "  " name ": " substr(cmd, 1, 160) }
                         cmd = "" }
  END { print "total " total + 0 " bad " bad + 0 }' <<<"$listing")
total=$(sed -n 's/^total \([0-9]*\) bad.*/\1/p' <<<"$report"); bad=$(sed -n 's/^total [0-9]* bad \([0-9]*\)$/\1/p' <<<"$report")
[ "$total" -gt 100 ] || { echo "only $total tests listed; the listing's form changed?"; echo "$listing" | head -20; exit 1; }
if [ "$bad" -ne 0 ]; then
  echo "$bad of $total tests run without $wrapper:"; grep -v '^total ' <<<"$report"; exit 1
fi
echo "ok: all $total tests run with a data folder of their own"
