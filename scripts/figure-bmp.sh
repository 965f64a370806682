#!/usr/bin/env bash
# What a host shows, as a picture file: builds the libraries of one target and
# the small host program outils/figureEnBmp.cpp, then, under that target's
# Wine, creates the figure of FIGURE-FILE (a space figure for a .k3f file,
# else a plane one) in a hidden host window (client area 600 x 400, or
# WIDTH x HEIGHT; OPTIONS are the creation options, e.g.
# "BitMap=Z:\tmp\fond.bmp") through the library's exports and writes its
# back buffer to BMP-FILE.
#   bash scripts/figure-bmp.sh [win64|win32] FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]
# The target is the x86_64 build under wine64 (win64) unless named first;
# win32 is the delivered i686 build under the 32-bit Wine
# (scripts/setup-wine32.sh, prefix build/wineprefix32).
# Uses the DISPLAY given, or starts an Xvfb display of its own meanwhile.
set -euo pipefail
cible=win64
case "${1:-}" in
  win64|win32) cible=$1; shift ;;
esac
if [ $# -ne 2 ] && [ $# -ne 4 ] && [ $# -ne 5 ]; then
  echo "usage: figure-bmp.sh [win64|win32] FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
figure=$(realpath "$1")
sortie=$(realpath -m "$2")
[ -f "$figure" ] || { echo "no such figure file: $1" >&2; exit 1; }
cd "$root"

bash scripts/setup-packages.sh
bash scripts/setup-deps.sh
source scripts/cache.sh
chaine=toolchain-x86_64.cmake prefixe=build/wineprefix
if [ "$cible" = win32 ]; then
  chaine=toolchain-i686.cmake prefixe=build/wineprefix32
  bash scripts/setup-wine32.sh
fi
cmake -S . -B "build/$cible" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$chaine" -DFIGURES_DEPS="$cache_dir/deps" \
  -DCMAKE_C_COMPILER_LAUNCHER="$root/scripts/ccache.sh" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/ccache.sh" > /dev/null
cmake --build "build/$cible" --target flatfig volfig figureEnBmp -j"$(nproc)"

xvfb_pid=""
arret() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
}
trap arret EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  Xvfb ":$display" -nolisten tcp -screen 0 1280x1024x24 > /dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi
if [ ! -f "$prefixe/system.reg" ]; then
  bash scripts/wine-run.sh "$cible" wineboot -i > /dev/null 2>&1
fi

# Unix paths as the Windows program sees them (drive Z: is the root).
windows() { echo "Z:${1//\//\\}"; }
bash scripts/wine-run.sh "$cible" "build/$cible/bin/figureEnBmp.exe" "$(windows "$figure")" "$(windows "$sortie")" "${@:3}"
echo "written: $sortie"
