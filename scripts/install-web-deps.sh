#!/usr/bin/env bash
# What `make web` and the browser tests need beyond scripts/install-deps.sh: Debian's emscripten and
# chromium, the source packages of SDL2, SDL2_mixer and SDL2_image (built for the web into the build
# folder by scripts/build-web-sdl.sh), and playwright-core from the npm registry. Quick when all is
# present.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
PKGS=(emscripten chromium dpkg-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node from elsewhere (newer than Debian's) serves as well; Debian's comes only where there is none.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
need_src=0
apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' || need_src=1

if [ ${#missing[@]} -gt 0 ] || [ $need_src -eq 1 ]; then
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
    src=/etc/apt/sources.list.d/trapdoor-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src" >/dev/null
    else
      grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
        | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/trapdoor-deb-src.list >/dev/null
    fi
  fi
  [ ${#missing[@]} -eq 0 ] || echo "installing: ${missing[*]}"
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  $SUDO "${apt[@]}" update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    $SUDO "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

# playwright-core drives Debian's chromium; it never downloads a browser of its own.
if [ ! -f "$here/tests/web/node_modules/playwright-core/package.json" ]; then
  (cd "$here/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
