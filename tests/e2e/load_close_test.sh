#!/usr/bin/env bash
# load_close_test.sh TRAPDOOR WORKDIR
# A saved run on level 3, continued by the main menu's Load in the real program's window (Xvfb,
# keys by xdotool), then the window closed during the level (the quit SDL gives a closed window;
# then a kill, as a crash or a power cut would). Each next start offers Load again, and Load goes on
# with the same level, character, coins and power-ups; the file is as the level's save left it.
set -u
trapdoor="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work"
data="$work/data"; mkdir -p "$data"
save="$data/save-file.cfg"
printf '%s\n' '[run_data]' '' 'character_name="Fish"' 'base_max_health=6' 'base_attack_damage=4' \
  'base_fire_cooldown=0.21' 'base_max_walk_speed=140' 'base_greed=1' 'special_recover_multiplier=1.0' \
  'left_to_key=5' 'left_to_heart=3' 'left_to_powerup=4' 'amount_of_money_spent=0' 'amount_of_deals_made=0' \
  'amount_of_coins=17' 'current_level=3' 'current_health=5' 'current_special=0.0' 'amount_of_lives=1' 'score=420' \
  'is_on_master_mode=false' 'powerup_0="adenine"' 'powerup_1="steroids"' '' '[persistent]' '' 'coin_amount=8' >"$save"
cp "$save" "$work/level-start.cfg"
want="corrida salva continuada: nivel 3, Fish, vida 5/7, moedas 17, vidas 1, powerups: adenine steroids"

# $1: name of the start; $2: how the window goes away (TERM: the quit a closed window gives; KILL).
load_then_close() {
  xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    SDL_AUDIODRIVER=dummy stdbuf -oL -eL "$0" --seed 5 --data-dir "$1" >"$2.out" 2>"$2.err" &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name Trapdoor | head -n1)
    xdotool windowfocus --sync "$win"
    sleep 0.5
    for k in Right space; do xdotool keydown $k; sleep 0.1; xdotool keyup $k; sleep 0.3; done
    sleep 2  # playing the level
    kill -"$3" $pid
    wait $pid 2>/dev/null
    exit 0' "$trapdoor" "$data" "$work/$1" "$2"
}

for close in TERM KILL TERM; do
  load_then_close "$close" "$close" || { echo "the $close start failed"; exit 1; }
  grep -qxF "$want" "$work/$close.out" ||
    { echo "after Load ($close start): wanted '$want'"; cat "$work/$close.out" "$work/$close.err"; exit 1; }
  cmp -s "$save" "$work/level-start.cfg" ||
    { echo "closing during the continued level changed the save:"; diff "$work/level-start.cfg" "$save"; exit 1; }
done
echo "ok: Load, close (SIGTERM, SIGKILL, SIGTERM) during level 3, Load again: $want"
