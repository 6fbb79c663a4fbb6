#!/usr/bin/env bash
# screenshot_test.sh MODE TRAPDOOR PNG_CHECK SCRIPT WORKDIR
#   headless  the program without a display draws its last frame on the software renderer
#   repeat    two headless runs with the same seed and script give the same picture
#   window    the real program in an Xvfb window, driven by the input script
#   keyboard  the real program in an Xvfb window, driven by xdotool key presses: the picture
#             must differ from a run without them
#   silent    no sound device: one line says so and the game runs on without sound
#   quiet     the game's own choice of sound drivers: where none can play, that one line and
#             nothing from the sound libraries
#   nodisplay no display and no --headless: one line says so, with a non-zero exit code
#   size      the window opens at the largest whole factor that fits the screen, at least 1x
set -u
mode="$1"; trapdoor="$2"; png_check="$3"; script="$4"; work="$5"
mkdir -p "$work"
rm -f "$work"/*.png
data="$work/save"
mkdir -p "$data"
# The least a drawn demo or game frame has: floor, walls, a character, text.
MIN_COLOURS=12
check() { "$png_check" "$1" 640 360 "$MIN_COLOURS"; }

case "$mode" in
  headless)
    "$trapdoor" --headless --seed 7 --frames 120 --data-dir "$data" --input-script "$script" \
      --screenshot "$work/headless.png" || exit 1
    check "$work/headless.png"
    ;;
  repeat)
    for i in 1 2; do
      "$trapdoor" --headless --seed 7 --frames 90 --data-dir "$data" --input-script "$script" \
        --screenshot "$work/run$i.png" || exit 1
    done
    cmp "$work/run1.png" "$work/run2.png" || { echo "the same run drew different frames"; exit 1; }
    ;;
  window)
    # A dummy sound driver exercises the mixer path where the machine has no sound card.
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
      "$trapdoor" --seed 7 --frames 150 --data-dir "$data" --input-script "$script" \
      --screenshot "$work/window.png" || exit 1
    check "$work/window.png"
    ;;
  keyboard)
    run_window() {  # $1: screenshot, $2: "keys" to press keys
      xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
        "$0" --seed 7 --frames 240 --data-dir "$1" --screenshot "$2" &
        pid=$!
        if [ "$3" = keys ]; then
          win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
          xdotool windowfocus --sync "$win"
          xdotool keydown Right; sleep 1.2; xdotool keyup Right
          xdotool keydown Down; sleep 0.6; xdotool keyup Down
        fi
        wait $pid' "$trapdoor" "$data" "$1" "$2"
    }
    run_window "$work/still.png" none || exit 1
    run_window "$work/keys.png" keys || exit 1
    check "$work/keys.png" || exit 1
    "$png_check" --differ "$work/still.png" "$work/keys.png"
    ;;
  silent)
    SDL_AUDIODRIVER=no_such_driver xvfb-run -a -s "-screen 0 1280x720x24" \
      "$trapdoor" --seed 7 --frames 30 --data-dir "$data" 2>"$work/stderr.txt" || { cat "$work/stderr.txt"; exit 1; }
    n=$(grep -c "sem dispositivo de som" "$work/stderr.txt")
    [ "$n" -eq 1 ] || { echo "expected one no-sound line, got $n:"; cat "$work/stderr.txt"; exit 1; }
    ;;
  quiet)
    env -u SDL_AUDIODRIVER xvfb-run -a -s "-screen 0 1280x720x24" \
      "$trapdoor" --seed 7 --frames 30 --data-dir "$data" >/dev/null 2>"$work/stderr.txt" || { cat "$work/stderr.txt"; exit 1; }
    others=$(grep -vc "^sem dispositivo de som" "$work/stderr.txt")
    lines=$(wc -l <"$work/stderr.txt")
    [ "$others" -eq 0 ] && [ "$lines" -le 1 ] || { echo "expected at most the no-sound line, got:"; cat "$work/stderr.txt"; exit 1; }
    ;;
  nodisplay)
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/no-runtime" \
      "$trapdoor" --seed 7 --frames 600 --data-dir "$data" >/dev/null 2>"$work/stderr.txt"
    code=$?
    [ "$code" -ne 0 ] && [ "$code" -ne 124 ] || { echo "exit code $code: the game ran without a display"; exit 1; }
    lines=$(wc -l <"$work/stderr.txt")
    [ "$lines" -eq 1 ] && grep -q "no display found.*--headless" "$work/stderr.txt" \
      || { echo "expected one line naming --headless, got:"; cat "$work/stderr.txt"; exit 1; }
    ;;
  size)
    # screen size | expected window (no window manager here, so no frame), wholly on the screen
    for c in 800x600:640x360 1280x720:1280x720 1600x900:1280x720 1920x1080:1920x1080 2000x1200:1920x1080; do
      screen=${c%%:*}; want=${c##*:}
      geometry=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
        "$0" --seed 7 --frames 90 --data-dir "$1" >/dev/null 2>&1 &
        pid=$!
        win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
        sleep 0.3
        xdotool getwindowgeometry "$win"
        wait $pid' "$trapdoor" "$data")
      got=$(echo "$geometry" | sed -n "s/^ *Geometry: //p")
      at=$(echo "$geometry" | sed -n "s/^ *Position: \([0-9-]*,[0-9-]*\).*/\1/p")
      [ "$got" = "$want" ] || { echo "screen $screen: window $got, expected $want"; exit 1; }
      x=${at%,*}; y=${at#*,}; sw=${screen%x*}; sh=${screen#*x}; w=${got%x*}; h=${got#*x}
      if [ -z "$at" ] || [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$sw" ] || [ $((y + h)) -gt "$sh" ]; then
        echo "screen $screen: the $got window at ${at:-?} is not wholly on the screen"; exit 1
      fi
    done
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
