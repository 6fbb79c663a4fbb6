#!/usr/bin/env bash
# expect_exit.sh CODE STREAM TEXT -- PROGRAM ARGS...
# Runs the program and checks its exit code and that STREAM (stdout or stderr) contains TEXT.
set -u
code="$1"; stream="$2"; text="$3"; shift 3
[ "$1" = "--" ] && shift
out=$(mktemp); err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
got=$?
fail=0
if [ "$got" -ne "$code" ]; then echo "exit code $got, expected $code"; fail=1; fi
file="$out"; [ "$stream" = stderr ] && file="$err"
if ! grep -qF -- "$text" "$file"; then echo "$stream lacks: $text"; fail=1; fi
if [ "$fail" -ne 0 ]; then
  echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"
fi
exit "$fail"
