#!/usr/bin/env bash
# Every test: builds both targets (scripts/build.sh), then runs the test
# programs of the x86_64 build under wine64 with a private prefix and an Xvfb
# display of its own, stopped at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh

export WINEPREFIX="$root/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

display=""
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -nolisten tcp -screen 0 1280x1024x24 > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
cleanup() {
  /usr/lib/wine/wineserver -k > /dev/null 2>&1 || true
  kill "$xvfb_pid" 2> /dev/null || true
  wait "$xvfb_pid" 2> /dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

if [ ! -f "$WINEPREFIX/.figures-pret" ]; then
  /usr/lib/wine/wine64 wineboot -i > /dev/null 2>&1
  /usr/lib/wine/wineserver -w
  # A crashing test program must end, not wait in the debugger.
  /usr/lib/wine/wine64 reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f > /dev/null 2>&1 || true
  # Without a window manager, unmanaged windows close at once.
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f > /dev/null 2>&1
  /usr/lib/wine/wineserver -w
  touch "$WINEPREFIX/.figures-pret"
fi
# One server for the whole run instead of one per test program. Its service
# processes are started here, with no output attached: started by a test
# program they would inherit CTest's pipes and keep it waiting for ever.
/usr/lib/wine/wineserver -p > /dev/null 2>&1 || true
/usr/lib/wine/wine64 wineboot < /dev/null > /dev/null 2>&1

ctest --test-dir build/win64 --output-on-failure -j4

# ---- Native build of the engine core: unit tests under the sanitizers and ----
# ---- the recognizer's fuzz smoke run (scripts/test-natif.sh). ----------------
bash scripts/test-natif.sh
