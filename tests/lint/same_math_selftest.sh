#!/usr/bin/env bash
# same_math.sh must report each way of reaching the C library's functions and pass our own.
set -u
check="${1:?same_math.sh}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/engine" "$tree/src/game/sub" "$tree/src/platform"
n=0
bad() { n=$((n + 1)); printf '%s\n' "$2" >"$tree/src/$1/bad_$n.cpp"; }
ok() { n=$((n + 1)); printf '%s\n' "$2" >"$tree/src/$1/ok_$n.cpp"; }
bad engine 'double c = std::cos(a);'
bad engine 'return {std::sin(t), 0};'
bad game/sub 'x = ::atan2(y, x);'
bad game 'double g = pow(10.0, db / 20.0);'
bad game 'auto e = std::exp (-t);'
bad platform 'float s = sinf(a);'
bad game '  v = std::powl(a, b);'
bad engine 'double l = std::log(x);'
bad game 'h = std::hypot(a, b);'
ok engine 'double c = td::cos(a), s = td::sin(a);'
ok game 'return td::atan2(y, x) + td::pow(2.0, td::exp(t));'
ok game 'node->cos(1); wave.sin(2); position(3); std::sqrt(x); std::fabs(y);'
ok platform 'Log log(l);  // allowed: a member named log'
out=$("$check" "$tree")
code=$?
fail=0
[ $code -ne 0 ] || { echo "same_math.sh passed a tree that calls the C library"; fail=1; }
for f in $(cd "$tree" && find src -name 'bad_*'); do
  echo "$out" | grep -q "$f:" || { echo "not reported: $f ($(cat "$tree/$f"))"; fail=1; }
done
for f in $(cd "$tree" && find src -name 'ok_*'); do
  echo "$out" | grep -q "$f:" && { echo "reported although allowed: $f ($(cat "$tree/$f"))"; fail=1; }
done
find "$tree" -name 'bad_*' -delete
"$check" "$tree" >/dev/null || { echo "same_math.sh failed a tree that uses only td's functions"; fail=1; }
[ $fail -eq 0 ] && echo "same_math.sh reports each way of calling the C library"
exit $fail
