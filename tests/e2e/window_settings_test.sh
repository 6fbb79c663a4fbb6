#!/usr/bin/env bash
# window_settings_test.sh TRAPDOOR WORKDIR
# The real window under Xvfb takes the scale, size and fullscreen state settings.cfg gives it, and
# a window dragged to a new size or switched to fullscreen by Alt+Enter is remembered for the next
# start.
set -u
trapdoor="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work"

# $1: data folder; $2: xdotool steps once the window is up ($win). Prints the window's size last.
geometry() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
    "$0" --frames 240 --data-dir "$1" >/dev/null 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
    sleep 0.6
    eval "$2"
    xdotool getwindowgeometry "$win" | sed -n "s/^ *Geometry: //p"
    wait $pid' "$trapdoor" "$1" "$2" | tail -n1
}

# settings.cfg's [display] lines (\n between them) | the window expected on a 1600 x 900 screen
cases=(
  "|1280x720"
  "window_scale=1|640x360"
  "window_scale=9|1280x720"
  "window_width=1000\nwindow_height=600|1000x600"
)
n=0
for c in "${cases[@]}"; do
  lines=${c%%|*}; want=${c##*|}; n=$((n + 1))
  dir="$work/case$n"; mkdir -p "$dir"
  [ -n "$lines" ] && printf "[display]\n$lines\n" >"$dir/settings.cfg"
  got=$(geometry "$dir" "")
  [ "$got" = "$want" ] || { echo "with '$lines': window $got, expected $want"; exit 1; }
done

# Dragged by hand to 900 x 500: written once it settles, and the next start opens at that size.
dir="$work/dragged"; mkdir -p "$dir"
geometry "$dir" 'xdotool windowsize "$win" 900 500; sleep 2' >/dev/null
grep -qx "window_width=900" "$dir/settings.cfg" && grep -qx "window_height=500" "$dir/settings.cfg" \
  || { echo "the dragged size was not kept:"; cat "$dir/settings.cfg" 2>/dev/null; exit 1; }
got=$(geometry "$dir" "")
[ "$got" = "900x500" ] || { echo "after a restart the dragged window is $got, expected 900x500"; exit 1; }
# Alt+Enter goes fullscreen and is kept; at the next start the window opens fullscreen, so Alt+Enter
# there goes back to a window, kept as well.
dir="$work/fullscreen"; mkdir -p "$dir"
alt_enter='xdotool windowfocus --sync "$win"; xdotool keydown alt; sleep 0.1; xdotool key Return; sleep 0.1; xdotool keyup alt; sleep 1'
geometry "$dir" "$alt_enter" >/dev/null
grep -qx "fullscreen=true" "$dir/settings.cfg" || { echo "Alt+Enter's fullscreen was not kept:"; cat "$dir/settings.cfg" 2>/dev/null; exit 1; }
geometry "$dir" "$alt_enter" >/dev/null
grep -qx "fullscreen=false" "$dir/settings.cfg" || { echo "the window did not start fullscreen:"; cat "$dir/settings.cfg"; exit 1; }
echo "window: scale, size, a dragged size and fullscreen taken from settings.cfg"
