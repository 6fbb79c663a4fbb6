#!/usr/bin/env bash
# The Debian package as a player meets it: Debian's own checkers find no error in it, it unpacks
# with every file where the package says, and the program run from the unpacked tree finds its
# art and sound from its own place and draws the same frame as the build it came from.
# Usage: deb_test.sh PACKAGE.deb BUILT_PROGRAM
set -uo pipefail
deb="${1:?package}" built="${2:?the built program}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

[ -f "$deb" ] || { echo "FAIL: no package $deb"; exit 1; }
dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }
root="$work/root"

# What the package says about itself.
[ "$(dpkg-deb -f "$deb" Package)" = trapdoor ] || bad "package name is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || bad "section is $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0; do
  grep -q "$lib" <<<"$depends" || bad "Depends lacks $lib: $depends"
done

# Every file in its place, and each place the metadata names holds what it names.
for f in usr/games/trapdoor usr/share/games/trapdoor/Sprites/Items/TrapDoor.png \
         usr/share/games/trapdoor/Music/LevelMusic1.wav usr/share/games/trapdoor/Sounds/CoinPickup.wav \
         usr/share/applications/org.trapdoor.Trapdoor.desktop \
         usr/share/metainfo/org.trapdoor.Trapdoor.metainfo.xml \
         usr/share/man/man6/trapdoor.6.gz usr/share/doc/trapdoor/copyright usr/share/doc/trapdoor/changelog.gz; do
  [ -f "$root/$f" ] || bad "the package lacks /$f"
done
[ -x "$root/usr/games/trapdoor" ] || bad "/usr/games/trapdoor is not executable"
unexpected=$(cd "$root" && find . -type f | grep -vE '^\./usr/(games/trapdoor|share/(games/trapdoor|applications|metainfo|icons/hicolor|man/man6|doc/trapdoor)/)')
[ -z "$unexpected" ] || bad "files outside the game's places: $unexpected"
desktop="$root/usr/share/applications/org.trapdoor.Trapdoor.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || bad "the desktop entry starts '$exec_name', which is not in /usr/games"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if [ ! -f "$png" ]; then
    bad "no ${size}x${size} icon '$icon'"
  elif ! file "$png" | grep -q "PNG image data, $size x $size"; then
    bad "icon $png is $(file -b "$png")"
  fi
done
meta="$root/usr/share/metainfo/org.trapdoor.Trapdoor.metainfo.xml"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$meta")
[ -f "$root/usr/share/applications/$launchable" ] || bad "the metainfo launches '$launchable', which the package lacks"
for shot in $(sed -n 's:.*<image>.*/\([^/]*\.png\)</image>.*:\1:p' "$meta"); do
  [ -f "$(dirname "$0")/../../docs/$shot" ] || bad "the metainfo names a screenshot $shot that docs/ lacks"
done
[ -n "$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$meta")" ] || bad "the metainfo names no screenshot"
zcat "$root/usr/share/man/man6/trapdoor.6.gz" | grep -qF -- '\-\-input\-script' || bad "the manual page lacks the options"

# Debian's checkers.
desktop-file-validate "$desktop" || bad "desktop-file-validate"
appstreamcli validate --no-net "$meta" || bad "appstreamcli validate"
man --warnings -l "$root/usr/share/man/man6/trapdoor.6.gz" 2>"$work/man.err" >/dev/null
[ ! -s "$work/man.err" ] || bad "the manual page has warnings: $(cat "$work/man.err")"
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E:' "$work/lintian.txt" || bad "lintian reports errors"

# Run from the unpacked tree: no art is compiled into the program, so this finds it only from
# its own folder (../share/games/trapdoor), and must draw the build's frame.
for side in unpacked built; do
  program="$root/usr/games/trapdoor"
  [ $side = built ] && program="$built"
  mkdir -p "$work/$side-save"
  "$program" --headless --frames 60 --level 1 --seed 3 --data-dir "$work/$side-save" \
    --screenshot "$work/$side.png" >"$work/$side.out" 2>"$work/$side.err"
  code=$?
  [ $code -eq 0 ] || bad "$side program exited $code: $(cat "$work/$side.err")"
done
cmp -s "$work/unpacked.png" "$work/built.png" || bad "the unpacked program draws another frame than the build"
"$root/usr/games/trapdoor" --help | grep -q -- '--asset-dir' || bad "--help from the unpacked program"

if [ $fail -eq 0 ]; then echo "Debian package: 1 passed, 0 failed"; else echo "Debian package: 0 passed, 1 failed"; fi
exit $fail
