#!/usr/bin/env bash
# Runs a Windows program of the x86_64 build under wine64 in the project's
# private prefix. The caller provides DISPLAY (scripts/test.sh starts Xvfb).
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="$root/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec /usr/lib/wine/wine64 "$@"
