#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests use. Quick when all are present.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
      libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      xvfb xauth xdotool
      desktop-file-utils appstream lintian man-db file python3)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  SUDO="sudo"  # asks for the password when run from a terminal
else
  echo "error: missing packages (${missing[*]}) and no root or sudo to install them." >&2
  echo "       install them with your package manager, then run make again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
