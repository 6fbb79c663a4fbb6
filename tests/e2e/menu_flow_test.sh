#!/usr/bin/env bash
# menu_flow_test.sh TRAPDOOR MENU_FLOW_SCRIPT WORKDIR
# The screens of the real program on one fresh data folder, by keys alone. First run: the main
# menu, the selection (Epsilon_201-B), level 1 with a power-up, the trap door, level 2 (saved),
# then the program ends. Second run: the main menu offers Load, which continues on level 2 with the
# same character, coins and power-ups; leaving from the pause menu then banks those coins through
# the tally, back to the main menu, with nothing left to continue. Third run: a level-12 win banks its coins through the tally
# back to the main menu, where New Game and Upgrade buy RD-001_Alpha's second rank, and Play starts
# a run with it.
set -u
trapdoor="$1"; script="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
data="$work/data"
save="$data/save-file.cfg"
value() { sed -n "s/^$1=//p" "$save" | tr -d '"'; }

# The pilot plays to prove the screens, not the balance: level 12's own enemies and its two-part
# last boss beat it on many seeds, so it tries up to sixty.
pick_seed() {  # mode: the first seed whose run the autopilot carries through
  for seed in 4 3 5 6 7 8 9 10 $(seq 11 60); do
    if "$script" "$1" "$seed" >"$work/$1.script" 2>"$work/$1.err"; then echo "$seed"; return 0; fi
  done
  return 1
}

seed=$(pick_seed first) || { echo "no seed carries the first run to level 2"; cat "$work/first.err"; exit 1; }
begins=$(sed -n 's/.*level 2 begins on frame \([0-9]*\).*/\1/p' "$work/first.script")
"$trapdoor" --headless --test-mode --seed "$seed" --data-dir "$data" --input-script "$work/first.script" \
  --frames $((begins + 30)) >"$work/first.out" 2>"$work/first.err" || { echo "first run failed"; cat "$work/first.err"; exit 1; }
[ "$(value current_level)" = 2 ] || { echo "saved level is '$(value current_level)', not 2"; cat "$save"; exit 1; }
[ "$(value character_name)" = Epsilon_201-B ] || { echo "saved character '$(value character_name)'"; exit 1; }
health=$(value current_health); coins=$(value amount_of_coins); lives=$(value amount_of_lives)
power_ups=$(sed -n 's/^powerup_[0-9]*="\(.*\)"$/\1/p' "$save" | tr '\n' ' ' | sed 's/ $//')
[ -n "$power_ups" ] || { echo "the saved run has no power-up"; cat "$save"; exit 1; }

# Right selects Load (shown only with a saved run), attack presses it; later esc opens the pause
# menu, left selects Yes and attack leaves the run.
printf '%s\n' '2 press ui_right' '3 release ui_right' '5 press attack' '6 release attack' \
  '40 press esc' '41 release esc' '50 press ui_left' '51 release ui_left' '53 press attack' '54 release attack' \
  >"$work/load.script"
"$trapdoor" --headless --test-mode --seed "$seed" --data-dir "$data" --input-script "$work/load.script" --frames 400 \
  >"$work/second.out" 2>"$work/second.err" || { echo "second run failed"; cat "$work/second.err"; exit 1; }
want="corrida salva continuada: nivel 2, Epsilon_201-B, vida $health/6, moedas $coins, vidas $lives, powerups: $power_ups"
grep -qxF "$want" "$work/second.out" || { echo "wanted: '$want'"; cat "$work/second.out"; exit 1; }
if grep -q '^\[run_data\]' "$save"; then echo "the left run is still saved"; exit 1; fi
[ "$(value coin_amount)" = "$coins" ] || { echo "bank $(value coin_amount) after leaving, wanted $coins"; cat "$save"; exit 1; }
[ -z "$(value highscore)" ] || { echo "leaving recorded a highscore"; exit 1; }

seed=$(pick_seed win) || { echo "no seed wins level 12"; cat "$work/win.err"; exit 1; }
done_at=$(sed -n 's/.*done on frame \([0-9]*\).*/\1/p' "$work/win.script")
banked=$(sed -n 's/.*wins level 12 with \([0-9]*\) coins.*/\1/p' "$work/win.script")
before=$(value coin_amount); before=${before:-0}
"$trapdoor" --headless --test-mode --seed "$seed" --level 12 --character Coinlike --data-dir "$data" \
  --input-script "$work/win.script" --frames "$done_at" >"$work/third.out" 2>"$work/third.err" ||
  { echo "third run failed"; cat "$work/third.err"; exit 1; }
[ "$(value RD-001_Alpha)" = 2 ] || { echo "RD-001_Alpha's rank is '$(value RD-001_Alpha)'"; cat "$save"; exit 1; }
[ "$(value coin_amount)" = $((before + banked - 5)) ] ||
  { echo "bank $(value coin_amount), wanted $before + $banked - 5"; cat "$save"; exit 1; }
[ "$(value is_unlocked)" = true ] || { echo "the win did not unlock master mode"; exit 1; }
echo "ok: level 2 continued with $coins coins and $power_ups, then left; $banked coins won, 5 spent on RD-001_Alpha's rank 2"
