#!/usr/bin/env bash
# Measures the sound mix as a player hears it: a minute of a level-1 fight played by the test
# autopilot, recorded through SDL's disk audio driver, whole and with the music or the effects
# muted, and the ten loudest cues started at once; each measured with ffmpeg's ebur128 filter
# (integrated loudness and true peak). Needs a Release build (make build) and ffmpeg.
#   scripts/measure-mix.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build="${1:-build/release}"
seconds="${2:-60}"
rec="$build/tests/e2e/fight_recording"
[ -x "$rec" ] || { echo "no $rec: run make build first" >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "ffmpeg is needed (apt-get install ffmpeg)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in all music effects ten; do
  len=$seconds; [ "$mode" = ten ] && len=2
  mkdir -p "$work/$mode"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$mode.raw" "$rec" "$build/data" "$work/$mode" "$mode" "$len" 2>/dev/null &
done
wait
printf '%-8s %14s %14s\n' take "integrated" "true peak"
for mode in all music effects ten; do
  out=$(ffmpeg -hide_banner -nostats -f f32le -ar 44100 -ac 2 -i "$work/$mode.raw" -af ebur128=peak=true -f null - 2>&1)
  i=$(echo "$out" | sed -n 's/^ *I: *\(-\?[0-9.]*\) LUFS/\1/p' | tail -n1)
  p=$(echo "$out" | sed -n 's/^ *Peak: *\(-\?[0-9.inf]*\) dBFS/\1/p' | tail -n1)
  printf '%-8s %9s LUFS %9s dBFS\n' "$mode" "$i" "$p"
done
