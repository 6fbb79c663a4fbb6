#!/usr/bin/env bash
# two_copies_test.sh TRAPDOOR WORKDIR [TRIALS]
# Two copies of the real program on one data folder. While the first runs, the second says in one
# line that another copy is saving there and plays without saving: the saved run it would have
# discarded and the settings stay as they were. Then kill trials: both copies change the settings
# as fast as the settings screen takes keys and are killed at random moments; settings.cfg is
# always whole, and the next start leaves no temporary file behind.
set -u
trapdoor="$1"; work="$2"; trials="${3:-20}"
rm -rf "$work"; mkdir -p "$work"
data="$work/data"; mkdir -p "$data"
save="$data/save-file.cfg"
printf '%s\n' '[run_data]' '' 'character_name="Fish"' 'current_level=3' 'amount_of_coins=12' '' \
  '[persistent]' '' 'coin_amount=40' >"$save"
printf '%s\n' '[sound]' '' 'music_volume=30' >"$data/settings.cfg"
cp "$save" "$work/save-before.cfg"; cp "$data/settings.cfg" "$work/settings-before.cfg"

# The main menu, Settings (down, down, left, attack), then the music volume stepped left and right.
{
  printf '%s\n' '2 press ui_down' '3 release ui_down' '5 press ui_down' '6 release ui_down' \
    '8 press ui_left' '9 release ui_left' '11 press attack' '12 release attack'
  for ((f = 20; f < 4000; f += 4)); do
    dir=ui_left; (( (f / 4) % 2 )) && dir=ui_right
    printf '%d press %s\n%d release %s\n' "$f" "$dir" $((f + 2)) "$dir"
  done
} >"$work/settings.script"

wait_for_start() {  # the lock file appears once the first copy holds the folder
  for _ in $(seq 60); do [ -e "$data/trapdoor.lock" ] && break; sleep 0.05; done
  sleep 0.5
}

# One copy holds the folder, sitting on the main menu.
"$trapdoor" --headless --data-dir "$data" --frames 100000000 >"$work/first.out" 2>"$work/first.err" &
first=$!
wait_for_start
# The second starts a run from the command line, which discards a saved run, and changes a setting.
timeout 60 "$trapdoor" --headless --data-dir "$data" --level 1 --seed 3 --frames 40 \
  --input-script "$work/settings.script" >"$work/second.out" 2>"$work/second.err"
code=$?
kill $first; wait $first 2>/dev/null
[ "$code" -eq 0 ] || { echo "the second copy failed ($code)"; cat "$work/second.err"; exit 1; }
line="o progresso está sendo salvo por outra cópia do jogo em $data: esta cópia joga sem salvar"
[ "$(grep -cxF "$line" "$work/second.err")" = 1 ] || { echo "the second copy did not say '$line' once:"; cat "$work/second.err"; exit 1; }
cmp -s "$save" "$work/save-before.cfg" || { echo "the second copy wrote the save:"; diff "$work/save-before.cfg" "$save"; exit 1; }
cmp -s "$data/settings.cfg" "$work/settings-before.cfg" || { echo "the second copy wrote the settings"; exit 1; }
grep -q 'esta cópia joga sem salvar' "$work/first.err" && { echo "the first copy thought another one saved"; exit 1; }

# Kill trials: both copies in the settings screen, writing at every step, killed at random.
rm -f "$data/trapdoor.lock"
torn=0
for ((i = 1; i <= trials; i++)); do
  "$trapdoor" --headless --data-dir "$data" --input-script "$work/settings.script" --frames 4000 >/dev/null 2>&1 &
  a=$!
  "$trapdoor" --headless --data-dir "$data" --input-script "$work/settings.script" --frames 4000 >/dev/null 2>&1 &
  b=$!
  sleep "0.$((RANDOM % 6 + 2))$((RANDOM % 10))"
  kill -KILL $a $b 2>/dev/null; wait $a $b 2>/dev/null
  if [ ! -s "$data/settings.cfg" ] || ! grep -q '^music_volume=' "$data/settings.cfg"; then
    echo "trial $i: settings.cfg torn ($(wc -c <"$data/settings.cfg" 2>/dev/null || echo no) bytes)"; torn=$((torn + 1))
    cp "$work/settings-before.cfg" "$data/settings.cfg"
  fi
done
[ "$torn" -eq 0 ] || { echo "$torn of $trials kill trials tore settings.cfg"; exit 1; }
"$trapdoor" --headless --data-dir "$data" --frames 1 >/dev/null 2>&1 || { echo "a start after the trials failed"; exit 1; }
left=$(find "$data" -name '*.tmp*' | wc -l)
[ "$left" -eq 0 ] || { echo "temporary files survived the next start:"; ls -la "$data"; exit 1; }
echo "ok: the second copy played without saving; $trials kill trials of two copies left settings.cfg whole"
