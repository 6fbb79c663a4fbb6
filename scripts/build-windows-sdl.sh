#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer (WAV only) and SDL2_image (PNG only, by its own stb_image and miniz) as
# 64-bit Windows DLLs with Debian's mingw-w64, from Debian's source packages, into a prefix inside
# the build folder. Done once: a later call finds the stamp naming the same source versions.
#   scripts/build-windows-sdl.sh <folder>     (the prefix is <folder>/prefix)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:?folder}" && cd "$1" && pwd)"
prefix="$out/prefix"
jobs="${JOBS:-$(nproc)}"
packages=(libsdl2 libsdl2-mixer libsdl2-image)

versions="" missing=""
for p in "${packages[@]}"; do
  v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || missing+="$p "
  versions+="$p=$v "
done
stamp="$prefix/.sources"
if [ -f "$stamp" ] && { [ "$(cat "$stamp")" = "$versions" ] || [ -n "$missing" ]; }; then
  exit 0
fi
[ -z "$missing" ] || { echo "error: no Debian source package $missing(run scripts/install-windows-deps.sh)" >&2; exit 1; }
echo "building SDL2 for Windows into $prefix ($versions)"
rm -rf "$out/src" "$out/obj" "$prefix"
mkdir -p "$out/src" "$out/obj"
(cd "$out/src" && apt-get source -qq "${packages[@]}" 2>&1 | grep -v "unsandboxed as root" || true)
srcdir() { find "$out/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DTRAPDOOR_WINDOWS_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -Wno-dev)
build() {  # name, source folder, options...
  local name="$1" src="$2"
  shift 2
  # The DLLs need no C runtime DLL of mingw's beside them.
  cmake -S "$src" -B "$out/obj/$name" "${common[@]}" -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc" "$@" \
    >"$out/obj/$name.log" 2>&1 || { tail -30 "$out/obj/$name.log"; exit 1; }
  cmake --build "$out/obj/$name" -j "$jobs" >>"$out/obj/$name.log" 2>&1 || { tail -30 "$out/obj/$name.log"; exit 1; }
  cmake --install "$out/obj/$name" >>"$out/obj/$name.log" 2>&1 || { tail -30 "$out/obj/$name.log"; exit 1; }
}

build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF

build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

rm -rf "$out/src" "$out/obj"
printf '%s' "$versions" >"$stamp"
