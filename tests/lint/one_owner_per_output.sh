#!/usr/bin/env bash
# one_owner_per_output.sh SOURCE_DIR WORK_DIR
# Configures the project with CMake's default generator (Unix Makefiles) and checks that every
# generated asset and header has its build rule in one target only. With Makefiles each target
# that lists an output gets a copy of its rule, and under -j two copies write one file at once.
set -u
src="$1"; work="$2"
rm -rf "$work"
mkdir -p "$work"
if ! cmake -S "$src" -B "$work" -G "Unix Makefiles" -DTRAPDOOR_BENCH=OFF >"$work/configure.log" 2>&1; then
  echo "FAIL: configuring with Unix Makefiles failed:"; tail -n 20 "$work/configure.log"; exit 1
fi
# A rule's target line in a target's build.make: "data/Sounds/Coin.wav: ..." (paths relative to
# the build folder). Each output with the targets whose build.make holds a rule for it.
owners=$(cd "$work" && for make in CMakeFiles/*.dir/build.make tools/CMakeFiles/*.dir/build.make; do
  [ -f "$make" ] || continue
  target=$(basename "$(dirname "$make")" .dir)
  grep -oE '^(data|icons|include/generated)/[^:]+:' "$make" | sed 's/:$//' | sort -u | sed "s|\$| $target|"
done | sort -u)
[ -n "$owners" ] || { echo "FAIL: no generated outputs found in the Makefiles (the check reads the wrong files)"; exit 1; }
shared=$(echo "$owners" | awk '{ n[$1]++; t[$1] = t[$1] " " $2 } END { for (o in n) if (n[o] > 1) print o ":" t[o] }' | sort)
outputs=$(echo "$owners" | awk '{ print $1 }' | sort -u | wc -l)
rm -rf "$work"
if [ -n "$shared" ]; then
  echo "FAIL: $(echo "$shared" | wc -l) generated file(s) have rules in more than one target:"
  echo "$shared" | head -n 10
  exit 1
fi
echo "ok: $outputs generated files, each with one owning target"
