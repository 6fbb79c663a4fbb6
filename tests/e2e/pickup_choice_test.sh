#!/usr/bin/env bash
# pickup_choice_test.sh TRAPDOOR PICKUP_SCRIPT WORKDIR
# One run of the real program in test mode from an input script: it kills enemies, takes a coin and
# a heart, opens a chest and picks a power-up by keys. The statistics line test mode prints at the
# grant must be the one the in-process run printed, and must differ from the figures before it.
set -u
trapdoor="$1"; pickup_script="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"

# The first character and seed (in this order) whose run the autopilot gets through all of it.
found=""
for character in Toothlike Epsilon_201-B Fish RD-001_Alpha; do
  for seed in 2 3 4 5 6 7 8; do
    if "$pickup_script" "$seed" "$character" >"$work/run.script" 2>"$work/script.err"; then
      found="$character $seed"; break 2
    fi
  done
done
[ -n "$found" ] || { echo "no seed gets through kills, coin, heart and chest"; cat "$work/script.err"; exit 1; }
read -r character seed <<<"$found"
comment() { sed -n "s/^# $1: //p" "$work/run.script"; }
done_on=$(sed -n 's/^# all done on frame \([0-9]*\)$/\1/p' "$work/run.script")
before=$(comment before); expect=$(comment expect)
[ -n "$expect" ] && [ -n "$done_on" ] || { echo "the script has no expectations"; head "$work/run.script"; exit 1; }
# The figures (all but the list of power-ups) change with the chosen power-up.
[ "${before% power ups:*}" != "${expect% power ups:*}" ] ||
  { echo "the choice changed no figure: '$before' -> '$expect'"; exit 1; }

"$trapdoor" --headless --test-mode --seed "$seed" --level 1 --character "$character" --data-dir "$work/data" \
  --input-script "$work/run.script" --frames $((done_on + 2)) >"$work/run.out" 2>"$work/run.err" ||
  { echo "the run failed"; cat "$work/run.err"; exit 1; }
got=$(grep -m1 '^estatísticas: ' "$work/run.out")
[ "$got" = "$expect" ] || { echo "printed: '$got'"; echo "wanted:  '$expect'"; cat "$work/run.out"; exit 1; }
if grep -q 'cena não registrada' "$work/run.err" "$work/run.out"; then
  echo "a drop asked for a template that does not exist"; grep 'cena não registrada' "$work/run.err" "$work/run.out"; exit 1
fi
echo "ok: $character seed $seed: $(head -1 "$work/run.script" | sed 's/^# //'); $got"
