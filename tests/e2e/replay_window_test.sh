#!/usr/bin/env bash
# replay_window_test.sh TRAPDOOR PNG_CHECK WORKDIR
# The real program in an Xvfb window, driven by xdotool key presses: a run of level 1 walked and
# fired in by hand, its window closed mid-level as a window manager's close button does. Its replay
# holds the keys and an end line, and verifies headless. Then the replay is watched in the window:
# its picture at a frame is the headless playback's, bar and all; Esc leaves for the main menu,
# where New Game and Play start a run of the player's own that records a replay of its own.
set -u
trapdoor="$1"; png_check="$2"; work="$3"
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"; mkdir -p "$work"
data="$work/data"; mkdir -p "$data"
fail() { echo "$*"; exit 1; }

# $1: program arguments; $2: the xdotool steps, run once the window is up and focused ($win).
in_window() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    $0 $1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
    xdotool windowfocus --sync "$win"
    sleep 0.5
    eval "$2"
    wait $pid' "$trapdoor" "$1" "$2"
}
hold() { printf 'xdotool keydown %s; sleep %s; xdotool keyup %s; sleep 0.2; ' "$1" "$2" "$1"; }

steps=$(hold Right 0.8)$(hold Down 0.6)$(hold space 0.1)$(hold Left 0.5)$(hold space 0.1)
steps+="sleep 0.5; $here/close_window.py \$win"
# --frames only bounds a run that a lost close message would leave open.
in_window "--seed 7 --level 1 --frames 3600 --data-dir $data" "$steps" >"$work/play.out" 2>&1 || { cat "$work/play.out"; fail "the played run failed"; }
replay=$(ls "$data"/replays/*.replay)
[ "$(echo "$replay" | wc -l)" = 1 ] || fail "not one replay: $replay"
for line in ' press ui_right$' ' release ui_right$' ' press ui_down$' ' press attack$' ' press ui_left$' ' end closed$'; do
  grep -q "$line" "$replay" || fail "the replay lacks a line like '$line'"
done
first=$(grep -m1 ' d ' "$replay" | cut -d' ' -f5); last=$(grep ' d ' "$replay" | tail -n1 | cut -d' ' -f5)
[ "$first" != "$last" ] || fail "the player stood still at $first: the keys did not reach the game"
"$trapdoor" --replay "$replay" --verify >"$work/verify.out" 2>&1 || { cat "$work/verify.out"; fail "the window's replay does not verify headless"; }
grep -q "digests match" "$work/verify.out" || fail "no verdict: $(cat "$work/verify.out")"

# Watched in the window, stopped at frame 150: the picture of the headless playback.
"$trapdoor" --replay "$replay" --headless --frames 150 --screenshot "$work/headless.png" >/dev/null 2>&1 || fail "headless playback failed"
in_window "--replay $replay --frames 150 --screenshot $work/window.png" "" >"$work/watch.out" 2>&1 || { cat "$work/watch.out"; fail "watching failed"; }
"$png_check" "$work/window.png" 640 360 16 >/dev/null || fail "the window picture is no full frame"
"$png_check" --same "$work/headless.png" "$work/window.png" 3 || fail "the watched frame 150 is not the headless playback picture"

# Esc to the main menu; New Game, Play: a run of the player's own, recorded beside the first.
# The main menu comes in a window of its own: the steps find it again.
steps="sleep 1; $(hold Escape 0.1) sleep 1.5; win=\$(xdotool search --sync --onlyvisible --name Trapdoor | tail -n1); "
steps+="xdotool windowfocus --sync \$win; sleep 0.5; $(hold space 0.1) sleep 1; $(hold space 0.1) sleep 1.5; $here/close_window.py \$win"
in_window "--replay $replay --frames 3600 --data-dir $data" "$steps" >"$work/menu.out" 2>&1 || { cat "$work/menu.out"; fail "leaving the replay failed"; }
n=$(ls "$data"/replays/*.replay | wc -l)
[ "$n" = 2 ] || fail "after the main menu's run the folder holds $n replays, not 2"
newest=$(ls "$data"/replays/*.replay | tail -n1)
grep -qE '^[0-9]+ run ' "$newest" || fail "the run started from the menu after the replay recorded no run"
"$trapdoor" --replay "$newest" --verify >"$work/verify2.out" 2>&1 || { cat "$work/verify2.out"; fail "the menu's unseeded run does not verify"; }
echo "ok: a run played by keys in the window and closed verifies; watched, it draws the headless frame; Esc leads to a new run"
