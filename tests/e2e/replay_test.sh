#!/usr/bin/env bash
# replay_test.sh TRAPDOOR LEVEL_SCRIPT MENU_FLOW_SCRIPT WORKDIR
# Every session of the real program leaves a replay in replays/ beside the save, and --replay
# --verify plays it headless: a scripted run over three levels, a run started from the main menu
# and the saved run continued by Load all verify and draw the recording's last frame; an edited
# event fails naming the digest it first moves; another version, a cut-off, unreadable or missing
# file exit 2 with one line; a killed run keeps what it played; the folder keeps the last 20.
set -u
trapdoor="$1"; level_script="$2"; menu_script="$3"; work="$4"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "$*"; exit 1; }
only_replay() {  # folder: the one replay it holds
  local n; n=$(ls "$1"/replays/*.replay 2>/dev/null | wc -l)
  [ "$n" = 1 ] || fail "$1/replays holds $n replays, not 1"
  ls "$1"/replays/*.replay
}
verify() {  # replay [more options]: exit code on stdout, the program's output in $work/verify.*
  "$trapdoor" --replay "$@" --verify >"$work/verify.out" 2>"$work/verify.err"
  echo $?
}

# A scripted run from level 1 to level 3.
found=""
for seed in 3 4 8 9 11 2 6 7; do
  if "$level_script" "$seed" Coinlike 3 >"$work/run.script" 2>"$work/script.err"; then found=$seed; break; fi
done
[ -n "$found" ] || { cat "$work/script.err"; fail "no seed reaches level 3"; }
seed=$found
begins=$(sed -n 's/.*level 3 begins on frame \([0-9]*\).*/\1/p' "$work/run.script")
frames=$((begins + 100))
"$trapdoor" --headless --seed "$seed" --level 1 --character Coinlike --data-dir "$work/run" \
  --input-script "$work/run.script" --frames $frames --screenshot "$work/recorded.png" >/dev/null 2>"$work/run.err" ||
  { cat "$work/run.err"; fail "the recorded run failed"; }
replay=$(only_replay "$work/run")
grep -q "^1 run Coinlike 1 0$" "$replay" || fail "the replay does not say its run began on frame 1"
grep -q "^$frames end frames$" "$replay" || fail "the replay does not end on frame $frames: $(tail -n1 "$replay")"
size=$(stat -c %s "$replay")
save_before=$(md5sum <"$work/run/save-file.cfg")
code=$(verify "$replay" --data-dir "$work/run" --screenshot "$work/played.png")
[ "$code" = 0 ] || { cat "$work/verify.err"; fail "the recorded run does not verify (exit $code)"; }
grep -q "digests match" "$work/verify.out" || fail "no verdict: $(cat "$work/verify.out")"
cmp -s "$work/recorded.png" "$work/played.png" || fail "the playback's last frame differs from the recording's"
[ "$(md5sum <"$work/run/save-file.cfg")" = "$save_before" ] || fail "playing the replay changed the player's save"
[ "$(ls "$work/run/replays" | wc -l)" = 1 ] || fail "playing a replay recorded another"

# An event moved by one frame: the first digest after it differs, and the verdict names it.
line=$(grep -nE '^[0-9]+ press ' "$replay" | awk -F: '{split($2, f, " "); if (f[1] > 200) {print $1; exit}}')
[ -n "$line" ] || fail "the run has no key press after frame 200"
edited_frame=$(sed -n "${line}p" "$replay" | cut -d' ' -f1)
sed "${line}s/^$edited_frame /$((edited_frame + 1)) /" "$replay" >"$work/edited.replay"
code=$(verify "$work/edited.replay")
[ "$code" = 1 ] || fail "an edited event gives exit $code, not 1"
named=$(sed -n 's/.*differs at frame \([0-9]*\).*/\1/p' "$work/verify.err")
first_digest=$(( (edited_frame / 60 + 1) * 60 ))
[ "$named" = "$first_digest" ] || fail "edited frame $edited_frame: named frame '$named', wanted $first_digest: $(cat "$work/verify.err")"

# Files that cannot be played: exit 2 and one line that says why.
# Cut within a line ($(...) drops the newline a cut at a line end would keep).
printf "%s" "$(head -c $((size / 2)) "$replay")" >"$work/cut.replay"
sed 's/^game .*/game 0.0.1/' "$replay" >"$work/old.replay"
sed '12s/.*/12 jump higher/' "$replay" >"$work/garbled.replay"
head -c 40 "$replay" >"$work/cut_header.replay"
printf 'trapdoor-replay 7\n' >"$work/format.replay"
cases=(
  "$work/cut.replay|truncated: line [0-9]* is cut short"
  "$work/old.replay|line 2: recorded by trapdoor 0.0.1, this is trapdoor "
  "$work/garbled.replay|line 12: unknown line kind 'jump'"
  "$work/cut_header.replay|truncated: line 4 is cut short"
  "$work/format.replay|line 1: replay format 7, this game reads format 1"
  "$work/no-such.replay|no such file"
  "$work|not a regular file"
)
for c in "${cases[@]}"; do
  file=${c%%|*}; want=${c#*|}
  code=$(verify "$file")
  [ "$code" = 2 ] || fail "$file: exit $code, not 2"
  [ "$(wc -l <"$work/verify.err")" = 1 ] || fail "$file: not one line: $(cat "$work/verify.err")"
  grep -q "^trapdoor: replay $file: $want" "$work/verify.err" || fail "$file: '$(cat "$work/verify.err")', wanted '$want'"
done

# From the main menu by keys to level 2 (saved), then Load continues that run: both verify.
for seed in 4 3 5 6 7 8 9 10; do
  if "$menu_script" first "$seed" >"$work/first.script" 2>/dev/null; then break; fi
done
begins=$(sed -n 's/.*level 2 begins on frame \([0-9]*\).*/\1/p' "$work/first.script")
"$trapdoor" --headless --test-mode --seed "$seed" --data-dir "$work/menu" --input-script "$work/first.script" \
  --frames $((begins + 30)) --screenshot "$work/menu_recorded.png" >/dev/null 2>&1 || fail "the menu run failed"
replay=$(only_replay "$work/menu")
grep -qE '^[0-9]+ run Epsilon_201-B 1 0$' "$replay" || fail "the menu run's replay has no run line for Epsilon_201-B"
code=$(verify "$replay" --screenshot "$work/menu_played.png")
[ "$code" = 0 ] || { cat "$work/verify.err"; fail "the run started from the menu does not verify"; }
cmp -s "$work/menu_recorded.png" "$work/menu_played.png" || fail "the menu run's last frame differs in playback"
mkdir -p "$work/menu/replays/kept" && mv "$replay" "$work/menu/replays/kept/"
printf '%s\n' '2 press ui_right' '3 release ui_right' '5 press attack' '6 release attack' '200 press ui_up' >"$work/load.script"
"$trapdoor" --headless --test-mode --seed 99 --data-dir "$work/menu" --input-script "$work/load.script" --frames 400 \
  >"$work/load.out" 2>&1 || fail "the Load run failed"
grep -q "corrida salva continuada: nivel 2" "$work/load.out" || fail "Load did not continue the saved run"
replay=$(only_replay "$work/menu")
grep -q '^file save-file.cfg .*run_data' "$replay" || fail "the continued run's replay lacks the save it started from"
code=$(verify "$replay")
[ "$code" = 0 ] || { cat "$work/verify.err"; fail "the run continued by Load does not verify"; }

# Without --seed the run's seed is drawn at random, and the replay draws it again.
"$trapdoor" --headless --level 1 --data-dir "$work/unseeded" --input-script "$work/run.script" --frames 600 >/dev/null 2>&1 ||
  fail "the unseeded run failed"
replay=$(only_replay "$work/unseeded")
grep -q '^seed -$' "$replay" || fail "the unseeded run's replay names a seed"
code=$(verify "$replay")
[ "$code" = 0 ] || { cat "$work/verify.err"; fail "the unseeded run's replay does not verify"; }

# Killed mid-run: what was played until a second before stays, and verifies.
"$trapdoor" --headless --seed 5 --level 1 --data-dir "$work/killed" --input-script "$work/run.script" \
  --frames 100000000 >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do
  [ "$(cat "$work"/killed/replays/*.replay 2>/dev/null | grep -c ' d ')" -ge 3 ] && break
  sleep 0.1
done
kill -9 $pid; wait $pid 2>/dev/null
replay=$(only_replay "$work/killed")
if grep -q ' end ' "$replay"; then fail "a killed run wrote an end line"; fi
code=$(verify "$replay")
[ "$code" = 0 ] || { cat "$work/verify.err"; fail "the killed run's replay does not verify"; }

# The folder keeps the last 20 replays, and what is in kept/ stays.
for i in $(seq 22); do
  "$trapdoor" --headless --seed "$i" --level 1 --frames 2 --data-dir "$work/many" >/dev/null 2>&1 || fail "short run $i failed"
  [ "$i" = 1 ] && mkdir -p "$work/many/replays/kept" && mv "$work"/many/replays/*.replay "$work/many/replays/kept/"
done
n=$(ls "$work"/many/replays/*.replay | wc -l)
[ "$n" = 20 ] || fail "the folder holds $n replays after 21 more runs, not 20"
grep -q '^seed 2$' "$(ls "$work"/many/replays/*.replay | head -n1)" && fail "the oldest replay was kept over a newer one"
grep -q '^seed 3$' "$(ls "$work"/many/replays/*.replay | head -n1)" || fail "the oldest left is not the third run's"
[ -n "$(ls "$work"/many/replays/kept/*.replay)" ] || fail "the kept replay was removed"

echo "ok: three levels ($size bytes), the menu's run and Load's verify and draw the same last frame; edits, versions and damage refused"
