#!/usr/bin/env bash
# death_run_test.sh TRAPDOOR WORKDIR
# The real program dies on purpose and ends where a player expects. A saved run with 23 coins is
# continued in test mode; the player stands still while test mode's hazard key keeps placing fires,
# lasers and bombs beside it until the last life goes. The death screen banks the coins (5 + 23).
# The same run again, with attack pressed once the death screen shows, goes through Return and the
# coin tally to the main menu, where attack starts a new run from the selection.
set -u
trapdoor="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work/data"
save="$work/data/save-file.cfg"
write_save() {
  cat >"$save" <<'CFG'
[run_data]
character_name="Fish"
max_health=3
max_walk_speed=130.0
attack_damage=1
fire_cooldown=0.2
greed_level=0
special_recover_multiplier=1.0
current_level=2
left_to_key=7
left_to_heart=4
left_to_powerup=9
is_on_master_mode=false
score=120
amount_of_coins=23
current_health=3
current_special=0.0
amount_of_deals_made=0
amount_of_money_spent=0
amount_of_lives=1

[persistent]
coin_amount=5
CFG
}
dead_by=2400
script="$work/hazards.script"
: >"$script"
for f in $(seq 30 40 $((dead_by - 200))); do printf '%d press test_hazard\n%d release test_hazard\n' "$f" $((f + 1)) >>"$script"; done
value() { sed -n "s/^$1=//p" "$save" | tr -d '"'; }

write_save
"$trapdoor" --headless --test-mode --continue --seed 5 --data-dir "$work/data" --input-script "$script" \
  --frames "$dead_by" --screenshot "$work/death.png" >"$work/first.out" 2>"$work/first.err" ||
  { echo "first run failed"; cat "$work/first.err"; exit 1; }
grep -q '^corrida salva continuada: nivel 2, Fish' "$work/first.out" || { echo "the saved run was not continued"; cat "$work/first.out"; exit 1; }
[ "$(grep -c '^vai somar 23 moedas$' "$work/first.out")" = 1 ] || { echo "the coins were not banked once by frame $dead_by"; tail -20 "$work/first.out"; exit 1; }
[ "$(value coin_amount)" = 28 ] || { echo "bank holds '$(value coin_amount)', not 28"; cat "$save"; exit 1; }
if grep -q '^\[run_data\]' "$save"; then echo "the dead run is still saved"; exit 1; fi
grep -q '^highscore=' "$save" && { echo "the highscore was written before Return"; exit 1; }

write_save
cp "$script" "$work/return.script"
printf '%d press attack\n%d release attack\n' "$dead_by" $((dead_by + 1)) >>"$work/return.script"
printf '%d press attack\n%d release attack\n' $((dead_by + 600)) $((dead_by + 601)) >>"$work/return.script"
printf '%d press attack\n%d release attack\n' $((dead_by + 660)) $((dead_by + 661)) >>"$work/return.script"
"$trapdoor" --headless --test-mode --continue --seed 5 --data-dir "$work/data" --input-script "$work/return.script" \
  --frames $((dead_by + 720)) >"$work/second.out" 2>"$work/second.err" ||
  { echo "second run failed"; cat "$work/second.err"; exit 1; }
[ "$(value coin_amount)" = 28 ] || { echo "after the tally the bank holds '$(value coin_amount)', not 28"; cat "$save"; exit 1; }
[ -n "$(value highscore)" ] || { echo "Return wrote no highscore"; cat "$save"; exit 1; }
# Main menu -> New Game -> selection -> Play: a second level is generated in this program.
levels=$(grep -c '^a seed usada para gerar o mapa atual é' "$work/second.out")
[ "$levels" = 2 ] || { echo "expected a new run after the main menu, saw $levels levels generated"; tail -30 "$work/second.out"; exit 1; }
echo "ok: died, banked 23 coins once (bank 28), Return, tally, main menu, new run"
