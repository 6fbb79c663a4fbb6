#!/usr/bin/env bash
# menu_music_test.sh TRAPDOOR LUFS WORKDIR
# The real program in an Xvfb window, its sound through SDL's disk audio driver: five seconds on
# the main menu must not be silent, and must sit within 2 LU of the levels' music (five seconds at
# the start of each world's first level, effects muted so that the music alone is measured).
set -u
trapdoor="$1"; lufs="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
FRAMES=300  # five seconds at 60 frames a second
TOLERANCE=2

record() {  # name, then the game's options
  local name="$1"; shift
  mkdir -p "$work/$name-data"
  printf '[sound]\nmusic_volume=100\neffects_volume=0\n' >"$work/$name-data/settings.cfg"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" xvfb-run -a -s "-screen 0 1280x720x24" \
    "$trapdoor" --seed 3 --frames "$FRAMES" --data-dir "$work/$name-data" "$@" >"$work/$name.out" 2>&1 ||
    { echo "the $name run failed:"; cat "$work/$name.out"; exit 1; }
  [ -s "$work/$name.raw" ] || { echo "no sound was recorded for $name"; cat "$work/$name.out"; exit 1; }
  "$lufs" "$work/$name.raw" 44100 2 | cut -d' ' -f1
}

menu=$(record menu) || exit 1
[ "$menu" != "-inf" ] || { echo "the main menu is silent"; exit 1; }
levels=()
for level in 1 5 9; do
  l=$(record "level$level" --level "$level") || exit 1
  [ "$l" != "-inf" ] || { echo "level $level's music is silent"; exit 1; }
  levels+=("$l")
done
echo "main menu: $menu LUFS; levels 1, 5, 9: ${levels[*]} LUFS"
awk -v m="$menu" -v a="${levels[0]}" -v b="${levels[1]}" -v c="${levels[2]}" -v t="$TOLERANCE" 'BEGIN {
  mean = (a + b + c) / 3; d = m - mean; if (d < 0) d = -d
  printf "the menu track is %.2f LU from the levels'\'' %.2f LUFS\n", d, mean
  exit (d <= t) ? 0 : 1 }'
