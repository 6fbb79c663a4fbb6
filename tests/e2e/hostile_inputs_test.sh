#!/usr/bin/env bash
# hostile_inputs_test.sh TRAPDOOR IMAGE_BOMB DATA_DIR WORKDIR
# Feeds the real program damaged, oversized or odd scripts, options and asset folders, as a
# hostile or unlucky user would, and checks each answer: the exit code, and that the message is
# one short line naming the problem, given before the first frame (nothing on stdout).
set -u
trapdoor="$1"; image_bomb="$2"; data="$3"; work="$4"
rm -rf "$work"
mkdir -p "$work/folder"
W="$work"

# --- the inputs ------------------------------------------------------------------------------
printf '1 touch down 0 -1e308 -1e308\n2 touch move 0 1e308 1e308\n' > "$W/nan.script"
mkfifo "$W/fifo.script"
head -c $((17 << 20)) /dev/zero | tr '\0' '#' > "$W/oversized.script"
{ head -c $((50 << 20)) /dev/zero | tr '\0' 'x'; echo ' press attack'; } > "$W/token50mb.script"
{ head -c $((12 << 20)) /dev/zero | tr '\0' 'x'; echo ' press attack'; } > "$W/token12mb.script"
printf '1 pr\033[2J\000ss attack\n' > "$W/control.script"
{ printf '1 text '; head -c $((7 << 20)) /dev/zero | tr '\0' 'b' | sed 's/b/\\b/g'; echo; } > "$W/backspaces.script"
printf '\357\273\2771 press attack\n2 release attack\n' > "$W/bom.script"
printf '\357\273\2771 prss attack\n' > "$W/bom_bad.script"
mkdir -p "$W/empty"
for kind in bomb level_bomb nowav badwav half_sheet header_wav huge_wav fifo_picture; do cp -r "$data" "$W/assets_$kind"; done
"$image_bomb" "$W/assets_bomb/Sprites/Tiles/LabCatacombs.png" 20000 || exit 1
"$image_bomb" "$W/assets_level_bomb/Sprites/Items/TrapDoor.png" 20000 || exit 1
rm "$W/assets_nowav/Sounds/CoinPickup.wav"
echo "not a sound" > "$W/assets_badwav/Sounds/CoinPickup.wav"
sheet="$W/assets_half_sheet/Sprites/Tiles/LabCatacombs.png"
truncate -s $(( $(stat -c %s "$sheet") / 2 )) "$sheet"
truncate -s 44 "$W/assets_header_wav/Sounds/CoinPickup.wav"
truncate -s 1536M "$W/assets_huge_wav/Sounds/CoinPickup.wav"  # sparse: no disk, 1.5 GB to a reader
rm "$W/assets_fifo_picture/Sprites/Items/TrapDoor.png"
mkfifo "$W/assets_fifo_picture/Sprites/Items/TrapDoor.png"
name300=$(printf 'n%.0s' $(seq 300))
deep=$(printf 'ab/%.0s' $(seq 2000))
long_name=$(head -c 100000 /dev/zero | tr '\0' 'Z')
x64=$(printf 'x%.0s' $(seq 64))
Z64=$(printf 'Z%.0s' $(seq 64))

failures=0
# check NAME CODE STREAM LINES TEXT -- ARGS...
#   STREAM is where TEXT must appear in the first line (no TEXT: nothing asked); LINES is how many
#   lines stderr may have. A refusal must come before the game starts: nothing on stdout.
check() {
  local name="$1" code="$2" stream="$3" lines="$4" text="$5"; shift 6
  local out="$W/$name.out" err="$W/$name.err"
  # A folder of its own unless the case names one: nothing here may save into the player's folder.
  local own=(--data-dir "$W/data"); [[ " $* " == *" --data-dir "* ]] && own=()
  timeout 60 "$trapdoor" "${own[@]}" "$@" >"$out" 2>"$err"
  local got=$? why=""
  [ "$got" -eq "$code" ] || why+=" exit code $got, expected $code;"
  local file="$out"; [ "$stream" = stderr ] && file="$err"
  if [ -n "$text" ]; then head -n 1 "$file" | grep -qF -- "$text" || why+=" first $stream line lacks: $text;"; fi
  [ "$(wc -l <"$err")" -le "$lines" ] || why+=" stderr has $(wc -l <"$err") lines, at most $lines expected;"
  [ "$(wc -c <"$err")" -le 600 ] || why+=" stderr is $(wc -c <"$err") bytes;"
  if [ "$code" -ne 0 ] && [ -s "$out" ]; then why+=" stdout not empty: the game started;"; fi
  if [ -n "$why" ]; then
    echo "FAIL $name:$why"
    echo "  stderr: $(head -c 600 "$err" | cat -v)"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# name                 code stream lines text -- arguments
check nan_touch          2 stderr 1 "input script $W/nan.script: line 1: x and y must lie on the 640 x 360 screen, got '-1e308 -1e308'" -- --headless --level 1 --input-script "$W/nan.script"
check script_folder      2 stderr 1 "input script $W/folder is a folder, not a file" -- --headless --input-script "$W/folder"
check script_fifo        2 stderr 1 "input script $W/fifo.script is not a regular file" -- --headless --input-script "$W/fifo.script"
check script_device      2 stderr 1 "input script /dev/zero is not a regular file" -- --headless --input-script /dev/zero
check script_oversized   2 stderr 1 "input script $W/oversized.script is larger than 16 MB" -- --headless --input-script "$W/oversized.script"
check token_50mb         2 stderr 1 "input script $W/token50mb.script is larger than 16 MB" -- --headless --input-script "$W/token50mb.script"
check token_12mb         2 stderr 1 "line 1: expected a frame number from 1, got '$x64... (12582912 bytes)'" -- --headless --input-script "$W/token12mb.script"
check control_bytes      2 stderr 1 "line 1: expected press, release, touch, mouse, text, key or focus, got 'pr\\x1b[2J\\x00ss'" -- --headless --input-script "$W/control.script"
check long_text_line     0 stderr 0 "" -- --headless --frames 3 --input-script "$W/backspaces.script"
check bom_skipped        0 stderr 0 "" -- --headless --frames 3 --input-script "$W/bom.script"
check bom_bad_line       2 stderr 1 "input script $W/bom_bad.script: line 1: expected press, release, touch, mouse, text, key or focus, got 'prss'" -- --headless --input-script "$W/bom_bad.script"
check image_bomb         2 stderr 1 "lacks the game's data: Sprites/Tiles/LabCatacombs.png is 20000 x 20000 pixels, more than the largest picture the game uses (4096 x 4096)" -- --headless --level 1 --asset-dir "$W/assets_bomb"
check image_bomb_in_play 0 stderr 1 "erro: imagem Sprites/Items/TrapDoor.png grande demais (20000 x 20000, máximo 4096 x 4096)" -- --headless --level 1 --seed 3 --frames 30 --asset-dir "$W/assets_level_bomb" --screenshot "$W/level_bomb.png"
check empty_asset_folder 2 stderr 1 "the asset folder $W/empty lacks the game's data: Music/LevelMusic1.wav is missing" -- --headless --level 1 --asset-dir "$W/empty"
check missing_wav        2 stderr 1 "lacks the game's data: Sounds/CoinPickup.wav is missing" -- --headless --level 1 --asset-dir "$W/assets_nowav"
check damaged_wav        2 stderr 1 "lacks the game's data: Sounds/CoinPickup.wav is not a WAV sound" -- --headless --level 1 --asset-dir "$W/assets_badwav"
check half_tile_sheet    2 stderr 1 "lacks the game's data: Sprites/Tiles/LabCatacombs.png is damaged: cut short" -- --headless --level 1 --asset-dir "$W/assets_half_sheet"
check header_only_wav    2 stderr 1 "lacks the game's data: Sounds/CoinPickup.wav is damaged: cut short" -- --headless --level 1 --asset-dir "$W/assets_header_wav"
check huge_wav           2 stderr 1 "lacks the game's data: Sounds/CoinPickup.wav is 1536 MB, more than the largest sound the game takes (16 MB)" -- --headless --level 1 --asset-dir "$W/assets_huge_wav"
check fifo_picture_in_play 0 stderr 1 "erro: imagem Sprites/Items/TrapDoor.png não é um arquivo comum" -- --headless --level 1 --seed 3 --frames 30 --asset-dir "$W/assets_fifo_picture" --screenshot "$W/fifo_picture.png"
check long_asset_name    2 stderr 1 "has a name longer than 255 bytes" -- --headless --level 1 --asset-dir "$W/$name300/data"
check long_data_name     2 stderr 1 "has a name longer than 255 bytes" -- --headless --level 1 --frames 100000 --data-dir "$W/$name300/save"
check long_data_path     2 stderr 1 "is longer than 4095 bytes" -- --headless --level 1 --frames 100000 --data-dir "$W/$deep"
check data_dir_100kb     2 stderr 1 "--data-dir $Z64" -- --headless --level 1 --frames 100000 --data-dir "$long_name"
check help_first         0 stdout 0 "usage: trapdoor [options]" -- --help --bogus
check help_last          0 stdout 0 "usage: trapdoor [options]" -- --bogus --help
check help_as_a_value    0 stdout 0 "usage: trapdoor [options]" -- --level 1 --frames --help
check help_with_value    2 stderr 2 "trapdoor: --help takes no value" -- --help=1
check flag_with_value    2 stderr 2 "trapdoor: --headless takes no value" -- --headless=yes
check control_option     2 stderr 2 "unknown option '--\\x1b]0;pwned\\x07'" -- $'--\033]0;pwned\007'
check long_character     2 stderr 2 "got '$Z64... (100000 bytes)'" -- --headless --character "$long_name"
check screenshot_nofolder 2 stderr 1 "--screenshot $W/none/shot.png cannot be written: there is no folder $W/none" -- --headless --level 1 --frames 100000 --screenshot "$W/none/shot.png"
check screenshot_folder  2 stderr 1 "--screenshot $W/folder is a folder, not a file" -- --headless --level 1 --frames 100000 --screenshot "$W/folder"
check data_dir_is_a_file 2 stderr 1 "--data-dir $W/nan.script is a file, not a folder" -- --headless --level 1 --frames 100000 --data-dir "$W/nan.script"

# No per-user folder to be had (no XDG_DATA_HOME, and HOME a file): one line, a game played without
# saving, and nothing written into the working folder instead.
mkdir -p "$W/cwd"
( cd "$W/cwd" && timeout 60 env -u XDG_DATA_HOME HOME="$W/nan.script" "$trapdoor" --headless --level 1 --seed 3 --frames 120 \
    >"$W/no_home.out" 2>"$W/no_home.err" )
got=$?
if [ "$got" -ne 0 ] || [ "$(wc -l <"$W/no_home.err")" -ne 1 ] || ! grep -q "playing without saving" "$W/no_home.err" \
   || [ -n "$(ls -A "$W/cwd")" ]; then
  echo "FAIL no_data_folder: exit code $got, stderr: $(head -c 600 "$W/no_home.err" | cat -v); in the working folder: $(ls -A "$W/cwd" | head -c 200)"
  failures=$((failures + 1))
else
  echo "ok   no_data_folder"
fi

# The refused screenshot left nothing behind, and the one taken in play is a real picture.
[ ! -e "$W/none" ] || { echo "FAIL: a folder was made for the refused screenshot"; failures=$((failures + 1)); }
[ -s "$W/level_bomb.png" ] || { echo "FAIL: no screenshot from the run with a picture bomb"; failures=$((failures + 1)); }
[ -s "$W/fifo_picture.png" ] || { echo "FAIL: no screenshot from the run with a FIFO for a picture"; failures=$((failures + 1)); }
[ ! -e "$W/$name300" ] || { echo "FAIL: a folder was made for a refused path"; failures=$((failures + 1)); }

rm -rf "$W"/assets_* "$W"/*.script
echo "$failures failing case(s)"
[ "$failures" -eq 0 ]
