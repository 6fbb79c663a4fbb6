#!/usr/bin/env bash
# The README describes what works at its commit: every picture it shows exists, and every action its
# controls table lists is one the game reads.
set -u
root="${1:?source dir}"
readme="$root/README.md"
fail=0
for path in $(grep -oE '\]\([^)#[:space:]]+\)' "$readme" | sed -E 's/^\]\(//; s/\)$//' | grep -vE '^[a-z]+://'); do
  if [ ! -e "$root/$path" ]; then
    echo "README links $path, which does not exist"
    fail=1
  fi
done
controls=$(awk '/^## Controls/{on=1; next} /^## /{on=0} on' "$readme")
[ -n "$controls" ] || { echo "README has no Controls section"; exit 1; }
for action in $(echo "$controls" | grep -E '^\|' | cut -d'|' -f2 | grep -oE '`[a-z_]+`' | tr -d '`' | sort -u); do
  # The bindings table names every action; what counts is game code reading it.
  if ! grep -rqF --exclude=input_bindings.hpp "\"$action\"" "$root/src/game"; then
    echo "README lists the action '$action', which nothing in the game reads"
    fail=1
  fi
done
[ $fail -eq 0 ] && echo "README: pictures exist, listed actions are read"
exit $fail
