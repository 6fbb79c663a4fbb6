#!/usr/bin/env bash
# What the Windows build and its tests need beyond scripts/install-deps.sh: Debian's mingw-w64 for
# 64-bit Windows, wine to run the program, and the source packages of SDL2, SDL2_mixer and
# SDL2_image (built for Windows into the build folder by scripts/build-windows-sdl.sh). Quick when
# all is present.
set -euo pipefail
PKGS=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 dpkg-dev
      xvfb xauth xdotool python3)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
need_src=0
apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' || need_src=1
[ ${#missing[@]} -eq 0 ] && [ $need_src -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  SUDO="sudo"
else
  echo "error: missing packages (${missing[*]}) or Debian source entries, and no root or sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ $need_src -eq 1 ]; then
  # The source packages come from the same mirror and suites as the binary ones.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/trapdoor-deb-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/trapdoor-deb-src.list >/dev/null
  fi
fi
[ ${#missing[@]} -eq 0 ] || echo "installing: ${missing[*]}"
apt=(apt-get -o DPkg::Lock::Timeout=600)
$SUDO "${apt[@]}" update -qq
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
