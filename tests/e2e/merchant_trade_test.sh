#!/usr/bin/env bash
# merchant_trade_test.sh camel|dealer TRAPDOOR MERCHANT_SCRIPT WORKDIR
# One run of the real program continues a saved run that brings a merchant (economic_growth: the
# camel after every ordinary level; pro_dealer: the dealer after every boss level), and by an input
# script clears the level, trades (both carpets bought; one deal made) and leaves by the door. The
# save written as the next level begins must hold the trade the in-process run made. Two more runs
# stop on the greeting and on the trade to take their pictures (WORKDIR/greeting.png, trade.png).
set -u
. "$(dirname "$0")/continued_run_lib.sh"
kind="$1"; trapdoor="$2"; merchant_script="$3"; work="$4"
rm -rf "$work"; mkdir -p "$work"
if [ "$kind" = camel ]; then levels="1 2 3"; else levels="8 12 4"; fi

find_run "$merchant_script" "$kind" "$levels" "Toothlike Epsilon_201-B Fish" "1 2 3 4 5 6" ||
  { echo "no run gets through the $kind's trade"; cat "$work/script.err"; exit 1; }
begins=$(sed -n 's/^# level [0-9]* begins on frame \([0-9]*\)$/\1/p' "$work/run.script")
shown=$(frame_of "trade shown"); greeting=$(frame_of "greeting shown")
expect=$(sed -n 's/^# expect //p' "$work/run.script")
[ -n "$begins" ] && [ -n "$shown" ] && [ -n "$expect" ] || { echo "the script has no expectations"; head "$work/run.script"; exit 1; }

play "$work/data" $((begins + 30)) >"$work/run.out" 2>"$work/run.err" || { echo "the run failed"; cat "$work/run.err"; exit 1; }
save="$work/data/save-file.cfg"
value() { sed -n "s/^$1=//p" "$save" | tr -d '"'; }
[ "$(value current_level)" = $((level + 1)) ] || { echo "saved level '$(value current_level)', not $((level + 1))"; cat "$save"; exit 1; }
key="${expect%%=*}"; want="${expect#*=}"
[ "$(value "$key")" = "$want" ] || { echo "saved $key '$(value "$key")', the in-process run made $want"; cat "$save"; exit 1; }
if [ "$kind" = dealer ]; then
  devils=$(grep -c '^powerup_[0-9]*="deal_with_the_devil"$' "$save")
  [ "$devils" = 2 ] || { echo "the deal recorded deal_with_the_devil $devils times, not twice"; cat "$save"; exit 1; }
fi
no_missing_templates "the trade" || exit 1
for picture in greeting:$greeting trade:$shown; do
  name="${picture%%:*}"; frame="${picture#*:}"
  play "$work/picture" "$frame" --screenshot "$work/$name.png" >/dev/null 2>&1 || { echo "the $name picture run failed"; exit 1; }
  [ -s "$work/$name.png" ] || { echo "no picture of the $name"; exit 1; }
done
echo "ok: $kind on level $level, $character seed $seed: saved $key=$want at level $((level + 1))"
