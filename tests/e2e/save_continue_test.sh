#!/usr/bin/env bash
# save_continue_test.sh TRAPDOOR LEVEL_SCRIPT WORKDIR
# Two runs of the real program on one data folder. The first takes a power-up by keys (test mode's
# offer key) and plays from level 1 to level 3 by an input script, and so saves the run at each new
# level; the second, with --continue, goes on at level 3 with the same character, health, coins,
# lives and power-ups; closed during that level, it leaves the run saved as it was, and a third
# start continues the very same run.
set -u
trapdoor="$1"; level_script="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
data="$work/data"

# The first character and seed (in this order) whose run the autopilot carries to level 3 alive;
# Coinlike first, whose special (free in test mode) brings coins to keep.
found=""
for character in Coinlike Toothlike Epsilon_201-B Fish; do
  for seed in 3 4 8 9 11 2 6 7 10 12; do
    if "$level_script" "$seed" "$character" 3 power-up >"$work/run.script" 2>"$work/script.err"; then
      found="$character $seed"; break 2
    fi
  done
done
[ -n "$found" ] || { echo "no seed reaches level 3"; cat "$work/script.err"; exit 1; }
read -r character seed <<<"$found"
begins=$(sed -n 's/.*level 3 begins on frame \([0-9]*\).*/\1/p' "$work/run.script")

"$trapdoor" --headless --test-mode --seed "$seed" --level 1 --character "$character" --data-dir "$data" \
  --input-script "$work/run.script" --frames $((begins + 30)) >"$work/first.out" 2>"$work/first.err" ||
  { echo "first run failed"; cat "$work/first.err"; exit 1; }

save="$data/save-file.cfg"
[ -f "$save" ] || { echo "the first run wrote no save file"; ls -la "$data"; exit 1; }
value() { sed -n "s/^$1=//p" "$save" | tr -d '"'; }
[ "$(value current_level)" = 3 ] || { echo "saved level is '$(value current_level)', not 3"; cat "$save"; exit 1; }
[ "$(value character_name)" = "$character" ] || { echo "saved character '$(value character_name)'"; exit 1; }
health=$(value current_health); coins=$(value amount_of_coins); lives=$(value amount_of_lives)
power_ups=$(sed -n 's/^powerup_[0-9]*="\(.*\)"$/\1/p' "$save" | tr '\n' ' ' | sed 's/ $//')
[ -n "$power_ups" ] || { echo "the saved run has no power-up"; cat "$save"; exit 1; }
cp "$save" "$work/saved-at-level-3.cfg"

"$trapdoor" --headless --continue --seed "$seed" --data-dir "$data" --frames 10 >"$work/second.out" \
  2>"$work/second.err" || { echo "second run failed"; cat "$work/second.err"; exit 1; }
line=$(grep '^corrida salva continuada: ' "$work/second.out")
want="corrida salva continuada: nivel 3, $character, vida $health/"
want_tail="moedas $coins, vidas $lives, powerups: $power_ups"
case "$line" in
  "$want"*"$want_tail") ;;
  *) echo "second run: '$line'"; echo "wanted:     '$want…, $want_tail'"; cat "$work/second.out"; exit 1 ;;
esac
grep -q '^terminou de carregar os powerups$' "$work/second.out" || { echo "no end of the power-up replay"; exit 1; }

# Continued and closed before the next level: the run is still saved, byte for byte, and continues again.
cmp -s "$save" "$work/saved-at-level-3.cfg" || { echo "the continued run's save changed:"; diff "$work/saved-at-level-3.cfg" "$save"; exit 1; }
"$trapdoor" --headless --continue --seed "$seed" --data-dir "$data" --frames 2 >"$work/third.out" 2>&1 ||
  { echo "third run failed"; cat "$work/third.out"; exit 1; }
[ "$(grep '^corrida salva continuada: ' "$work/third.out")" = "$line" ] ||
  { echo "the third start did not continue the same run"; cat "$work/third.out"; exit 1; }
echo "ok: $character seed $seed, level 3 with health $health, coins $coins, lives $lives, power-ups: $power_ups"
