#!/usr/bin/env bash
# The Windows zip as a player meets it, under wine: unpacked into a folder whose name has a space
# and a non-ASCII letter, it answers --help; every docs/ picture taken from a docs/*.script input
# script replays headless to the native build's very pixels; a run saved under %APPDATA%\trapdoor
# is the native save, byte for byte, and continues to the native frame; and a real window under
# Xvfb shows the main menu. First the store's file operations on the Windows side.
# Usage: windows_test.sh ZIP NATIVE_TRAPDOOR PNG_CHECK LEVEL_SCRIPT STORE_FILES_TEST.exe
set -uo pipefail
zip="${1:?zip}" native="${2:?native program}" png_check="${3:?png_check}" level_script="${4:?level_script}" store_test="${5:?store_files_test.exe}"
top="$(cd "$(dirname "$0")/../.." && pwd)"
native="$(cd "$(dirname "$native")" && pwd)/$(basename "$native")"
png_check="$(cd "$(dirname "$png_check")" && pwd)/$(basename "$png_check")"
level_script="$(cd "$(dirname "$level_script")" && pwd)/$(basename "$level_script")"
zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
store_test="$(cd "$(dirname "$store_test")" && pwd)/$(basename "$store_test")"
work=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1; rm -rf "$work"' EXIT
# A wine of its own: a throwaway Windows user whose %APPDATA% lies in the work folder.
export WINEPREFIX="$work/wine" WINEDEBUG=-all HOME="$work/home"
mkdir -p "$HOME"
passed=0 failed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL: $*"; failed=$((failed + 1)); }

games="$work/Meus Jogos ã"
mkdir -p "$games"
python3 -m zipfile -e "$zip" "$games" || { echo "FAIL: cannot unpack $zip"; exit 1; }
exe="$games/trapdoor/trapdoor.exe"
for f in trapdoor.exe SDL2.dll SDL2_image.dll SDL2_mixer.dll data/Sprites/Items/TrapDoor.png data/Music/LevelMusic1.wav; do
  [ -f "$games/trapdoor/$f" ] || bad "the zip lacks trapdoor/$f"
done
# Every DLL the program or SDL asks for is Windows' own or in the folder.
for bin in "$games"/trapdoor/*.exe "$games"/trapdoor/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$bin" | sed -n 's/^\s*DLL Name: //p'); do
    case "${dll,,}" in
      kernel32.dll|user32.dll|gdi32.dll|winmm.dll|imm32.dll|ole32.dll|oleaut32.dll|shell32.dll|setupapi.dll|version.dll|advapi32.dll|msvcrt.dll|cfgmgr32.dll) ;;
      *) [ -f "$games/trapdoor/$dll" ] || bad "$(basename "$bin") needs $dll, which the zip lacks" ;;
    esac
  done
done
wineboot -i >/dev/null 2>&1

# The store's file operations, Windows side (the same program runs natively in ctest).
store=$(wine "$store_test" 2>&1); code=$?
store=$(tr -d '\r' <<<"$store")
if [ $code -eq 0 ] && grep -q '^store files: [0-9]* passed, 0 failed$' <<<"$store"; then ok
else bad "the store's file operations on Windows: $store"; fi

# --help, from the unpacked folder.
help=$(wine "$exe" --help 2>/dev/null | tr -d '\r')
if grep -q -- '--input-script FILE' <<<"$help"; then ok; else bad "--help printed: $(head -3 <<<"$help")"; fi

# The pictures: each docs/ picture that an input script under docs/ replays, on both builds.
cd "$top" || exit 1
n=0
while read -r state picture how args; do
  case "$state" in ''|'#'*) continue ;; esac
  case "$how" in run|save) ;; *) continue ;; esac
  [[ "$args" =~ docs/[^[:space:]]*\.script ]] || continue
  n=$((n + 1))
  read -ra a <<<"$args"
  for side in native windows; do
    data="$work/pictures/$n-$side"
    mkdir -p "$data"
    run=(); [ $side = native ] && run=("$native") || run=(wine "$exe")
    if [ "$how" = save ]; then cp "${a[0]}" "$data/save-file.cfg"; set -- "${a[@]:1}"; else set -- "${a[@]}"; fi
    "${run[@]}" --headless --data-dir "$data" "$@" --screenshot "$work/pictures/$n-$side.png" >"$data.out" 2>&1 ||
      bad "$side run for $picture exited $?: $(tail -2 "$data.out")"
  done
  if "$png_check" --same "$work/pictures/$n-native.png" "$work/pictures/$n-windows.png" >"$work/pictures/$n.diff" 2>&1; then ok
  else bad "$picture: the Windows build draws other pixels ($(cat "$work/pictures/$n.diff"))"; fi
done < tests/e2e/frames/pictures.list
[ $n -ge 20 ] || bad "only $n pictures replayed from docs/ scripts"
echo "$n docs/ pictures replayed on both builds"

# A run saved and continued: the autopilot's keys take level 1 down to level 2, which saves. The
# Windows program gets no --data-dir: it saves under %APPDATA%\trapdoor.
keys="$work/keys.script"
"$level_script" 3 RD-001_Alpha 2 >"$keys" 2>/dev/null || bad "the autopilot found no way down level 1"
begins=$(sed -n 's/.*level 2 begins on frame \([0-9]*\).*/\1/p' "$keys")
run=(--headless --seed 3 --level 1 --character RD-001_Alpha --frames $((begins + 30)) --input-script "$keys")
mkdir -p "$work/native-save"
"$native" "${run[@]}" --data-dir "$work/native-save" >/dev/null 2>&1
wine "$exe" "${run[@]}" >/dev/null 2>&1 || bad "the Windows run to level 2 exited $?"
appdata=$(find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/Roaming/trapdoor' -type d | head -1)
if [ -z "$appdata" ] || [ ! -f "$appdata/save-file.cfg" ]; then
  bad "no save-file.cfg under %APPDATA%\\trapdoor"
elif ! grep -q '^current_level=2' "$appdata/save-file.cfg"; then
  bad "the Windows save is not at level 2"
elif cmp -s "$appdata/save-file.cfg" "$work/native-save/save-file.cfg"; then ok
else bad "the Windows save differs from the native one: $(diff "$work/native-save/save-file.cfg" "$appdata/save-file.cfg" | head -5)"; fi
[ ! -e "$appdata/save-file.cfg.tmp" ] || bad "a temporary file was left beside the save"
"$native" --headless --continue --seed 9 --frames 90 --data-dir "$work/native-save" --screenshot "$work/continued-native.png" >/dev/null 2>&1
wine "$exe" --headless --continue --seed 9 --frames 90 --screenshot "$work/continued-windows.png" >/dev/null 2>&1 ||
  bad "the continued Windows run exited $?"
if "$png_check" --same "$work/continued-native.png" "$work/continued-windows.png" >"$work/continued.diff" 2>&1; then ok
else bad "the continued run draws other pixels on Windows ($(cat "$work/continued.diff"))"; fi

# A real window under Xvfb: found by its title, at the screen's size, showing the main menu.
mkdir -p "$work/window-data" "$work/menu-data"
# Wine's desktop process, started by the runs above with no display, would refuse the window: a
# fresh one starts with Xvfb's.
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1
window=$(SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  wine "$0" --frames 150 --data-dir "$1" --screenshot "$2" >"$3" 2>&1 &
  pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name "^Trapdoor$" | head -n1)
  echo "$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n "s/.*Geometry: //p")"
  wait $pid; echo "exit $?"' "$exe" "$work/window-data" "$work/window.png" "$work/window.out")
grep -q '^640x360$' <<<"$window" || bad "no 640x360 window named Trapdoor came up: $window"
grep -q '^exit 0$' <<<"$window" || bad "the windowed program did not end well: $window $(tail -3 "$work/window.out")"
"$native" --headless --frames 150 --data-dir "$work/menu-data" --screenshot "$work/menu.png" >/dev/null 2>&1
# Shown in real time, the window's animations stand elsewhere than the fixed-step frame's, so the
# picture is the main menu when nearly all of it agrees.
diff=$("$png_check" --same "$work/menu.png" "$work/window.png" 2>&1) && differ=0 ||
  differ=$(sed -n 's/.*differ in \([0-9]*\) of.*/\1/p' <<<"$diff")
if [ -f "$work/window.png" ] && [ "${differ:-230400}" -lt 46080 ]; then ok
else bad "the window does not show the main menu: $diff"; fi
[ -n "${TRAPDOOR_WINDOWS_KEEP:-}" ] && cp "$work/window.png" "$TRAPDOOR_WINDOWS_KEEP"

echo "Windows build under wine: $passed passed, $failed failed"
[ $failed -eq 0 ]
