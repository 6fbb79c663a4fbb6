#!/usr/bin/env bash
# save_kill_test.sh TRAPDOOR LEVEL_SCRIPT WORKDIR [RUNS]
# Kills the real program with SIGKILL at random moments while it plays through levels (and so saves
# at every new level), over many runs. Each time, save-file.cfg must be the old file or a new one,
# whole: never empty, never cut short, never a mix; what the folder held before (the highscore, the
# bank) is never lost. A temporary file a kill left behind is ignored and cleaned by the next start.
set -u
trapdoor="$1"; level_script="$2"; work="$3"; runs="${4:-60}"
rm -rf "$work"; mkdir -p "$work"

found=""
for seed in 4 3 6 7 9 10 11 12; do
  if "$level_script" "$seed" RD-001_Alpha 4 >"$work/run.script" 2>/dev/null; then found="$seed"; break; fi
done
[ -n "$found" ] || { echo "no seed carries the autopilot to level 4"; exit 1; }
seed="$found"

SEEDED=$'[persistent]\n\nhighscore=12345\ncoin_amount=77\n\n[conditions_to_unlock_chars]\n\nFossil="Fossil"\n'
RUN_KEYS="character_name base_max_health base_attack_damage base_fire_cooldown base_max_walk_speed base_greed special_recover_multiplier left_to_key left_to_heart left_to_powerup kills time_played amount_of_money_spent amount_of_deals_made amount_of_coins current_level current_health current_special amount_of_lives score is_on_master_mode"

# "old", "new <level>", or what is wrong with the file.
judge() {
  local file="$1"
  [ -f "$file" ] || { echo "missing"; return; }
  local text; text=$(cat "$file"; printf x); text="${text%x}"
  [ "$text" = "$SEEDED" ] && { echo "old"; return; }
  [ "${text: -1}" = $'\n' ] || { echo "does not end a line: cut short"; return; }
  awk -v keys="$RUN_KEYS" -v seeded="$SEEDED" '
    BEGIN { n = split(keys, want, " "); k = 0 }
    { body = body $0 "\n" }
    /^\[run_data\]$/ { in_run = 1; prefix = substr(body, 1, length(body) - length($0) - 1); next }
    in_run && /^$/ { next }
    in_run && /^powerup_[0-9]+="[a-z_]+"$/ { next }
    in_run {
      eq = index($0, "="); key = substr($0, 1, eq - 1); value = substr($0, eq + 1)
      if (eq == 0 || ++k > n || key != want[k] || value == "") { print "bad run line " NR ": " $0; bad = 1; exit }
      if (key == "current_level") level = value
    }
    END {
      if (bad) exit
      if (!in_run) { print "no run and not the old file"; exit }
      if (prefix != seeded "\n") { print "the persistent sections changed"; exit }
      if (k != n) { print "run cut short after " k " keys"; exit }
      if (level < 2 || level > 5) { print "level " level; exit }
      print "new " level
    }' "$file"
}

# How long a run to level 4 takes here (a sanitizer build or a busy machine is slower): the kills
# are spread over that time. It stops where the boss level begins, the last save before a fight.
end=$(sed -n 's/.*level 4 begins on frame \([0-9]*\).*/\1/p' "$work/run.script")
mkdir -p "$work/timing"; printf '%s' "$SEEDED" >"$work/timing/save-file.cfg"
t0=$(date +%s%N)
"$trapdoor" --headless --seed "$seed" --level 1 --character RD-001_Alpha --data-dir "$work/timing" \
  --input-script "$work/run.script" --frames "$end" >/dev/null 2>&1 || { echo "the timing run failed"; exit 1; }
span_ms=$(( ($(date +%s%N) - t0) / 1000000 + 1 ))
[ "$(judge "$work/timing/save-file.cfg")" = "new 4" ] ||
  { echo "the timing run did not save level 4: $(judge "$work/timing/save-file.cfg")"; exit 1; }

old=0; new=0; temps=0
for ((i = 1; i <= runs; i++)); do
  data="$work/data$i"; mkdir -p "$data"
  printf '%s' "$SEEDED" >"$data/save-file.cfg"
  "$trapdoor" --headless --seed "$seed" --level 1 --character RD-001_Alpha --data-dir "$data" \
    --input-script "$work/run.script" >/dev/null 2>&1 &
  pid=$!
  # Anywhere from the start to the fourth save.
  delay=$(( (RANDOM * 32768 + RANDOM) % span_ms ))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  verdict=$(judge "$data/save-file.cfg")
  case "$verdict" in
    old) old=$((old + 1)) ;;
    new*) new=$((new + 1)) ;;
    *) echo "run $i: save-file.cfg is broken: $verdict"; cat -A "$data/save-file.cfg" | head -40; exit 1 ;;
  esac
  if [ -e "$data/save-file.cfg.tmp" ]; then
    temps=$((temps + 1))
    before=$(cat "$data/save-file.cfg")
    saved_level=$(sed -n 's/^current_level=//p' "$data/save-file.cfg")
    "$trapdoor" --headless --continue --data-dir "$data" --frames 1 >"$work/next$i.out" 2>&1 ||
      { echo "run $i: the next start failed"; cat "$work/next$i.out"; exit 1; }
    [ ! -e "$data/save-file.cfg.tmp" ] || { echo "run $i: the temporary file survived the next start"; exit 1; }
    if [ -n "$saved_level" ]; then
      grep -q "^corrida salva continuada: nivel $saved_level," "$work/next$i.out" ||
        { echo "run $i: the next start did not continue the saved level $saved_level"; cat "$work/next$i.out"; exit 1; }
    fi
  fi
  rm -rf "$data"
done
echo "ok: $runs runs killed within ${span_ms} ms; $old left the old file, $new a new one; $temps left a temporary file"
[ "$new" -gt 0 ] || { echo "no run lived long enough to save: the test proves nothing"; exit 1; }
