#!/usr/bin/env bash
# The main job: installs what the build needs, then builds both targets with
# their test programs. i686 (delivered): build/win32/bin/flatfig.dll; x86_64:
# build/win64/bin/. Every compile goes through the compiler cache
# (scripts/ccache.sh), so sources a clone of the project on this machine
# already compiled are not compiled again.
#   build.sh [win32|win64 ...]   only the targets named (both by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/cache.sh
jobs=$(nproc)
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(win32 win64)

bash scripts/setup-packages.sh
bash scripts/setup-deps.sh

# Configured every time (it takes a second or two), so a changed option or
# toolchain file always takes effect.
configure() {  # folder, toolchain, extra options
  local dir=$1 chain=$2; shift 2
  cmake -S . -B "$dir" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$chain" -DFIGURES_DEPS="$cache_dir/deps" \
    -DCMAKE_C_COMPILER_LAUNCHER="$root/scripts/ccache.sh" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/ccache.sh" "$@" > /dev/null
}
for cible in "${cibles[@]}"; do
  case $cible in
    win32) chain=toolchain-i686.cmake ;;
    win64) chain=toolchain-x86_64.cmake ;;
    *) echo "build.sh: unknown target $cible (win32 or win64)" >&2; exit 2 ;;
  esac
  configure "build/$cible" "$chain" -DFIGURES_TESTS=ON
  cmake --build "build/$cible" -j"$jobs"
done
