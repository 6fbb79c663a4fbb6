#!/usr/bin/env bash
# rebind_test.sh TRAPDOOR WORKDIR
# The real program in an Xvfb window, driven by xdotool key presses: from the main menu into
# Settings, the music turned down to 0 %, the keyboard page, attack rebound to X, back out.
# settings.cfg then holds both, and the next start (a run of level 1, its sound written to a file
# by SDL's disk driver) fires while X is held, heard as the shots' cue over silent music, and is
# silent while Space, attack's old key, is held.
set -u
trapdoor="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work"
data="$work/data"; mkdir -p "$data"

# $1: program arguments; $2: the xdotool steps, run once the window is up and focused.
in_window() {
  xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    $0 $1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
    xdotool windowfocus --sync "$win"
    sleep 0.5
    eval "$2"
    wait $pid' "$trapdoor" "$1" "$2"
}

# Each key is held a tenth of a second and let go for a quarter, so two presses of one key never
# fall in the same frame of a busy machine.
press() { for k in "$@"; do printf 'xdotool keydown %s; sleep 0.1; xdotool keyup %s; sleep 0.25; ' "$k" "$k"; done; }
steps=$(press Down Down Left space)          # main menu: New Game, Quit, Settings, press it
steps+=$(press Left Left Left Left Left Left Left Left Left Left Left Left)  # the music row, down to 0 %
steps+=$(press Up Right Right Right Down)     # the tabs, to Keyboard, then its Attack row
steps+=$(press space x)                       # wait for the new key, give it X
steps+=$(press Escape)                        # back to the main menu
SDL_AUDIODRIVER=dummy in_window "--frames 1500 --data-dir $data" "$steps" >"$work/first.out" 2>&1 \
  || { echo "first run failed"; cat "$work/first.out"; exit 1; }
for line in 'attack_1="X"' 'attack_2="J"' 'special_1="K"' 'music_volume=0' 'effects_volume=100'; do
  grep -qx "$line" "$data/settings.cfg" || { echo "settings.cfg lacks $line:"; cat "$data/settings.cfg"; exit 1; }
done

# A restart: hold a key for the whole run of level 1; what the mixer played lands in a file.
sound_while_holding() {  # $1: key name for xdotool; prints how many bytes of the sound are not silence
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$1.raw" \
    in_window "--seed 7 --level 1 --frames 240 --data-dir $data" \
    "xdotool keydown $1; while kill -0 \$pid 2>/dev/null; do sleep 0.2; done; xdotool keyup $1" \
    >"$work/$1.out" 2>&1 || { echo "the run holding $1 failed" >&2; cat "$work/$1.out" >&2; return 1; }
  [ -s "$work/$1.raw" ] || { echo "no sound was written for $1" >&2; return 1; }
  tr -d '\000' <"$work/$1.raw" | wc -c
}
with_x=$(sound_while_holding x) || exit 1
with_space=$(sound_while_holding space) || exit 1
echo "bytes of sound: holding X $with_x, holding Space $with_space"
[ "$with_space" -eq 0 ] || { echo "holding Space made a sound (music not muted, or Space still fires)"; exit 1; }
[ "$with_x" -gt 10000 ] || { echo "holding X, the new attack key, fired nothing"; exit 1; }
