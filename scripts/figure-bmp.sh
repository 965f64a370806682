#!/usr/bin/env bash
# What a host shows, as a picture file: builds the x86_64 libraries and the
# small host program outils/figureEnBmp.cpp, then, under wine64, creates the
# figure of FIGURE-FILE (a space figure for a .k3f file, else a plane one) in
# a hidden host window (client area 600 x 400, or WIDTH x HEIGHT; OPTIONS are
# the creation options, e.g. "BitMap=Z:\tmp\fond.bmp") through the
# library's exports and writes its back buffer to BMP-FILE.
#   bash scripts/figure-bmp.sh FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]
# Uses the DISPLAY given, or starts an Xvfb display of its own meanwhile.
set -euo pipefail
if [ $# -ne 2 ] && [ $# -ne 4 ] && [ $# -ne 5 ]; then
  echo "usage: figure-bmp.sh FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]" >&2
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
cmake -S . -B build/win64 -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" -DFIGURES_DEPS="$cache_dir/deps" \
  -DCMAKE_C_COMPILER_LAUNCHER="$root/scripts/ccache.sh" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/ccache.sh" > /dev/null
cmake --build build/win64 --target flatfig volfig figureEnBmp -j"$(nproc)"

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
if [ ! -f build/wineprefix/system.reg ]; then
  bash scripts/wine-run.sh win64 wineboot -i > /dev/null 2>&1
fi

# Unix paths as the Windows program sees them (drive Z: is the root).
windows() { echo "Z:${1//\//\\}"; }
bash scripts/wine-run.sh win64 build/win64/bin/figureEnBmp.exe "$(windows "$figure")" "$(windows "$sortie")" "${@:3}"
echo "written: $sortie"
