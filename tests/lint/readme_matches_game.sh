#!/usr/bin/env bash
# The README describes what works at its commit: every picture it and docs/ show exists, and every action its
# controls table lists is one the game reads.
set -u
root="${1:?source dir}"
readme="$root/README.md"
fail=0
# The README's details live in docs/: their links are relative to docs/ itself.
for doc in "$readme" "$root"/docs/*.md; do
  dir=$(dirname "$doc")
  for path in $(grep -oE '\]\([^)#[:space:]]+\)' "$doc" | sed -E 's/^\]\(//; s/\)$//' | grep -vE '^[a-z]+://'); do
    if [ ! -e "$dir/$path" ]; then
      echo "${doc#"$root"/} links $path, which does not exist"
      fail=1
    fi
  done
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
[ $fail -eq 0 ] && echo "README and docs: pictures exist, listed actions are read"
exit $fail
