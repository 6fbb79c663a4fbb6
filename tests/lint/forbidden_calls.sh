#!/usr/bin/env bash
# Game code reads time only from the frame's dt, randomness only from the tree's generator, files only
# through the store, and writes only through the console. This catches a slip before it ships.
set -u
root="${1:?source dir}"
pattern='(^|[^A-Za-z0-9_.:>])(s?rand|random|srandom|printf|puts|getenv|fopen|time|clock|system)[[:space:]]*\(|std::(cout|cerr|random_device|mt19937|uniform_(int|real)_distribution|chrono|ifstream|ofstream|fstream)|#include[[:space:]]*[<"](SDL|iostream|random|chrono|fstream)'
hits=$(grep -rnE "$pattern" "$root/src/game" --include='*.cpp' --include='*.hpp' | grep -v '// allowed:' || true)
if [ -n "$hits" ]; then
  echo "forbidden calls in src/game:"
  echo "$hits"
  exit 1
fi
echo "src/game: no forbidden calls"
