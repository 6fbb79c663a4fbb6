#!/usr/bin/env bash
# bonus_run_test.sh desert|depths TRAPDOOR BONUS_SCRIPT PNG_CHECK WORKDIR
# One run of the real program continues a saved run that brings a merchant (the camel with 70
# coins already spent; the dealer with two deals already made), and by an input script clears the
# level, steps into the merchant's secret place (after the third deal, for the dealer), beats the
# bonus level's boss and reaches the coin tally. The program must print the merchant's arrival and
# the tally of the coins the in-process run banked, and the save must then hold the victory: the
# "SecretBoss" unlock, master mode unlocked and no run left to continue. A second run stops in the
# fight and takes its picture (WORKDIR/fight.png).
set -u
. "$(dirname "$0")/continued_run_lib.sh"
kind="$1"; trapdoor="$2"; bonus_script="$3"; png_check="$4"; work="$5"
rm -rf "$work"; mkdir -p "$work"
if [ "$kind" = desert ]; then levels="1 2 3"; merchant="Spawna camelo!"; else levels="8 12 4"; merchant="Spawna Dealer!"; fi

find_run "$bonus_script" "$kind" "$levels" "3Eyes Fish Toothlike Epsilon_201-B" "1 2 3 4" ||
  { echo "no run wins the $kind"; cat "$work/script.err"; exit 1; }
begins=$(frame_of "bonus level begins"); beaten=$(frame_of "boss beaten"); tally=$(frame_of "tally")
coins=$(sed -n 's/^# expect tally_coins=//p' "$work/run.script")
[ -n "$begins" ] && [ -n "$beaten" ] && [ -n "$tally" ] && [ -n "$coins" ] || { echo "the script has no expectations"; head "$work/run.script"; exit 1; }

play "$work/data" $((tally + 60)) >"$work/run.out" 2>"$work/run.err" || { echo "the run failed"; cat "$work/run.err"; exit 1; }
grep -qxF "$merchant" "$work/run.out" || { echo "the merchant never came ('$merchant')"; cat "$work/run.out"; exit 1; }
grep -qxF "vai somar $coins moedas" "$work/run.out" || { echo "no tally of $coins coins"; cat "$work/run.out"; exit 1; }
save="$work/data/save-file.cfg"
section() { awk -v s="[$1]" '$0 == s {on=1; next} /^\[/ {on=0} on && NF' "$save"; }
section conditions_to_unlock_chars | grep -qx 'SecretBoss="SecretBoss"' || { echo "the victory's unlock is not saved"; cat "$save"; exit 1; }
section master_mode | grep -qx 'is_unlocked=true' || { echo "master mode is not unlocked"; cat "$save"; exit 1; }
if grep -qx '\[run_data\]' "$save"; then echo "the won run is still there to continue"; cat "$save"; exit 1; fi
no_missing_templates "the run" || exit 1
play "$work/picture" $(((begins + beaten) / 2)) --screenshot "$work/fight.png" >/dev/null 2>&1 || { echo "the fight picture run failed"; exit 1; }
"$png_check" "$work/fight.png" 640 360 12 || exit 1
echo "ok: $kind from level $level, $character seed $seed: boss beaten on frame $beaten, tally of $coins coins, SecretBoss saved"
