#!/usr/bin/env bash
# The data folder the web page packs: a native build's art and sounds as they are, its music loops
# (most of the weight) as 8-bit PCM by that build's pcm8c. Only what changed is redone; the stamp
# .packed is touched when anything did, which relinks the page.
#   scripts/web-data.sh <native build> <output folder>
set -euo pipefail
native="${1:?native build}" out="${2:?output folder}"
src="$native/data"
pcm8c="$native/tools/pcm8c"
[ -x "$pcm8c" ] && [ -d "$src" ] || { echo "error: $native has no data folder or pcm8c (run make build)" >&2; exit 1; }
mkdir -p "$out"
changed=0
while IFS= read -r -d '' f; do
  rel="${f#"$src"/}"
  dst="$out/$rel"
  [ -f "$dst" ] && [ "$dst" -nt "$f" ] && continue
  mkdir -p "$(dirname "$dst")"
  case "$rel" in
    Music/*.wav) "$pcm8c" "$f" "$dst" ;;
    *) cp "$f" "$dst" ;;
  esac
  changed=1
done < <(find "$src" -type f -print0)
# Files the native build no longer has leave the page too.
while IFS= read -r -d '' f; do
  rel="${f#"$out"/}"
  [ "$rel" = .packed ] && continue
  [ -f "$src/$rel" ] || { rm -f "$f"; changed=1; }
done < <(find "$out" -type f -print0)
if [ $changed -eq 1 ] || [ ! -f "$out/.packed" ]; then touch "$out/.packed"; fi
