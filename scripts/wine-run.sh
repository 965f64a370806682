#!/usr/bin/env bash
# Runs a Windows program of one of the two builds under Wine, each in its own
# private prefix:
#   wine-run.sh win64 PROGRAM [ARGS]  x86_64 build, wine64 (build/wineprefix)
#   wine-run.sh win32 PROGRAM [ARGS]  i686 build, the 32-bit Wine of
#                                     wine32/root of the cache folder
#                                     (scripts/cache.sh) under qemu-i386
#                                     (build/wineprefix32; scripts/setup-wine32.sh)
# The caller provides DISPLAY (scripts/test.sh starts Xvfb).
#
# The program's output goes through a file, given to the caller once the
# program ended: the Wine processes a program starts when none runs (its
# services, the desktop) inherit its output and live on until the last Wine
# program of the prefix ends, so a caller reading a pipe (CTest) would wait
# for them too, a run of tests long.
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
case "$1" in
  win64)
    shift
    export WINEPREFIX="$root/build/wineprefix"
    wine=/usr/lib/wine/wine64
    ;;
  win32)
    shift
    export WINEPREFIX="$root/build/wineprefix32"
    export WINEARCH=win32
    # The i386 programs and libraries of the root, run by qemu-i386 (the
    # kernel hands it every i386 ELF file); the machine's 64-bit wineserver
    # serves both Wines.
    export QEMU_LD_PREFIX="${FIGURES_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/figures}/wine32/root"
    export WINESERVER=/usr/lib/wine/wineserver64
    wine="$QEMU_LD_PREFIX/usr/lib/wine/wine"
    ;;
  *)
    echo "usage: wine-run.sh win32|win64 PROGRAM [ARGS]" >&2
    exit 2
    ;;
esac

sortie=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$sortie"' EXIT
trap 'exit 143' TERM INT
"$wine" "$@" > "$sortie" 2>&1
code=$?
# A program that failed without a word never started (the test programs
# print before anything else): a Wine start that failed at once, seen on a
# loaded machine, is tried once more.
if [ $code -ne 0 ] && [ ! -s "$sortie" ]; then
  "$wine" "$@" > "$sortie" 2>&1
  code=$?
fi
cat "$sortie"
exit $code
