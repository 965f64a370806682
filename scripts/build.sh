#!/usr/bin/env bash
# The main job: installs what the build needs, then builds both targets with
# their test programs. i686 (delivered): build/win32/bin/flatfig.dll; x86_64:
# build/win64/bin/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

bash scripts/setup-packages.sh
bash scripts/setup-deps.sh

# Configured every time (it takes a second or two), so a changed option or
# toolchain file always takes effect.
configure() {  # folder, toolchain, extra options
  local dir=$1 chain=$2; shift 2
  cmake -S . -B "$dir" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$chain" "$@" > /dev/null
}
configure build/win32 toolchain-i686.cmake -DFIGURES_TESTS=ON
cmake --build build/win32 -j"$jobs"
configure build/win64 toolchain-x86_64.cmake -DFIGURES_TESTS=ON
cmake --build build/win64 -j"$jobs"
