#!/usr/bin/env bash
# Builds libjpeg-turbo for both mingw targets from Debian's source package, once,
# into the cache folder's deps/<target> (scripts/cache.sh), which every clone
# on the machine shares. Later runs find the installed library and do nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/cache.sh"
deps="$cache_dir/deps"
mkdir -p "$deps"
# Another clone's run may be building it at the same time.
exec 9> "$deps/.verrou"
flock 9
targets=(i686 x86_64)

all_built=1
for t in "${targets[@]}"; do
  [ -f "$deps/$t/lib/libjpeg.a" ] || all_built=0
done
[ "$all_built" = 1 ] && exit 0

src=$(ls -d "$deps"/src/libjpeg-turbo-*/ 2>/dev/null | head -n 1 || true)
if [ -z "$src" ]; then
  # Source lists are often missing on a fresh machine: add them for the same archive.
  if ! grep -rqs "^[^#]*deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        > /etc/apt/sources.list.d/project-deb-src.sources
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/project-deb-src.list
    fi
  fi
  apt-get update -qq
  mkdir -p "$deps/src"
  (cd "$deps/src" && apt-get source -qq libjpeg-turbo)
  src=$(ls -d "$deps"/src/libjpeg-turbo-*/ | head -n 1)
fi

for t in "${targets[@]}"; do
  [ -f "$deps/$t/lib/libjpeg.a" ] && continue
  cmake -S "$src" -B "$deps/build-$t" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$t.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/$t" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JPEG8=ON -DCMAKE_INSTALL_LIBDIR="$deps/$t/lib" > "$deps/build-$t.log"
  cmake --build "$deps/build-$t" -j"$(nproc)" >> "$deps/build-$t.log"
  cmake --install "$deps/build-$t" >> "$deps/build-$t.log"
done
