#!/usr/bin/env bash
# Every test (what .ci/run runs). In order:
#   1. set-up and builds: the i686 and x86_64 targets with their test programs
#      (scripts/build.sh) and the native core (scripts/test-natif.sh build),
#      all through the compiler cache, and meanwhile the 32-bit Wine under
#      qemu-i386 (scripts/setup-wine32.sh);
#   2. an Xvfb display of its own, stopped at the end;
#   3. the x86_64 test programs under wine64 (prefix build/wineprefix);
#   4. the i686 test programs, the delivered build, under the 32-bit Wine
#      (prefix build/wineprefix32);
#   5. the native core's tests under the sanitizers, and the fuzz smoke runs.
# Each run goes through CTest, one test per GoogleTest suite. Every run takes
# place even when an earlier one failed; the script fails if any did. The
# time of each stage is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
start=$SECONDS
failed=()
# Each stage's time, printed again at the end so a slow one is seen at once.
stages=() stage_name="" stage_start=$SECONDS
stage_end() {
  [ -n "$stage_name" ] && stages+=("$(printf '%6d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  stage_name="" stage_start=$SECONDS
}
section() { stage_end; stage_name=$*; echo "== $* ($((SECONDS - start)) s)"; }
print_stages() {
  stage_end
  echo "== time of each stage:"
  printf '%s\n' "${stages[@]}"
  printf '%6d s  in all\n' $((SECONDS - start))
}

# --- 1. set-up and builds ------------------------------------------------------
section "set-up"
bash scripts/setup-packages.sh
# The layers: no include runs up (the checker first proves it finds planted
# faults); the build's layer DLLs check the calls.
python3 scripts/verifie-couches.py --essai
python3 scripts/verifie-couches.py
mkdir -p build
bash scripts/setup-wine32.sh > build/setup-wine32.log 2>&1 &
wine32_pid=$!
bash scripts/setup-deps.sh
build_failed() { wait "$wine32_pid" || true; exit 1; }
section "build: i686"
bash scripts/build.sh win32 || build_failed
section "build: x86_64"
bash scripts/build.sh win64 || build_failed
section "build: native core (clang, sanitizers, fuzz targets)"
bash scripts/test-natif.sh build || build_failed
section "set-up: the 32-bit Wine (after the builds)"
if ! wait "$wine32_pid"; then
  cat build/setup-wine32.log >&2
  echo "the 32-bit Wine could not be set up (scripts/setup-wine32.sh)" >&2
  exit 1
fi

# --- 2. display ------------------------------------------------------------------
section "display"
display=""
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -nolisten tcp -screen 0 1280x1024x24 > build/xvfb.log 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
servers=()
cleanup() {
  local s
  for s in "${servers[@]}"; do
    WINEPREFIX=$s /usr/lib/wine/wineserver64 -k > /dev/null 2>&1 || true
  done
  kill "$xvfb_pid" 2> /dev/null || true
  wait "$xvfb_pid" 2> /dev/null || true
}
trap cleanup EXIT
# Started means: the process still runs and its socket is there.
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2> /dev/null || break
  sleep 0.1
done
if ! kill -0 "$xvfb_pid" 2> /dev/null || [ ! -e "/tmp/.X11-unix/X$display" ]; then
  echo "Xvfb did not start on display :$display; no test can run. Its output:" >&2
  cat build/xvfb.log >&2
  exit 1
fi

# --- Wine runs ---------------------------------------------------------------------
# wine_prefix BUILD PREFIX: creates the prefix once and gives it the settings
# below (again when they change), then starts one server for the whole run
# (instead of one per test program) and its service processes, with no output
# attached: started by a test program they would inherit CTest's pipes and keep
# it waiting for ever.
# A prefix ready for the tests is kept in the cache folder (scripts/cache.sh)
# for this Wine version and these settings: a fresh clone copies it instead of
# creating its own (which takes minutes for the 32-bit Wine under emulation).
settings=2
source scripts/cache.sh
wine_version=$(dpkg-query -W -f='${Version}' wine64)
wine_prefix() {
  local build=$1 prefix=$2
  local run=(bash scripts/wine-run.sh "$build")
  local modele="$cache_dir/wineprefix-$build-$wine_version-$settings"
  if [ ! -f "$prefix/system.reg" ] && [ -f "$modele/.figures-pret" ]; then
    echo "copying the Wine prefix $prefix from $modele"
    cp -a "$modele" "$prefix"
  fi
  if [ ! -f "$prefix/system.reg" ]; then
    echo "creating the Wine prefix $prefix"
    "${run[@]}" wineboot -i > /dev/null 2>&1
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w
  fi
  if [ "$(cat "$prefix/.figures-pret" 2> /dev/null)" != "$settings" ]; then
    # A crashing test program must end at once: Wine's own debugger, started
    # when no other is named, keeps it waiting for minutes. A debugger that
    # does not exist cannot start, so the program ends with its fault code.
    "${run[@]}" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d aucun-debogueur.exe /f > /dev/null 2>&1
    # Without a window manager, unmanaged windows close at once.
    "${run[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f > /dev/null 2>&1
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w
    echo "$settings" > "$prefix/.figures-pret"
  fi
  if [ ! -f "$modele/.figures-pret" ]; then
    rm -rf "$modele.$$"
    cp -a "$prefix" "$modele.$$" && mv -T "$modele.$$" "$modele" 2> /dev/null || rm -rf "$modele.$$"
  fi
  servers+=("$prefix")
  WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -p > /dev/null 2>&1 || true
  "${run[@]}" wineboot < /dev/null > /dev/null 2>&1
}

# run_ctest NAME BUILD-FOLDER
# A suite whose time runs out is run once more before it fails: a Wine start
# that hangs for a reason outside the code under test passes the second time,
# while a real hang of the code hangs again. (The long waits first taken for
# such hangs were CTest waiting on the output pipe that the Wine services
# inherit: scripts/wine-run.sh now gives a program's output through a file.)
run_ctest() {
  ctest --test-dir "$2" --output-on-failure -j"$(nproc)" --repeat after-timeout:2 || failed+=("$1")
}

# --- 3. x86_64 under wine64 ------------------------------------------------------
section "x86_64 tests under wine64"
wine_prefix win64 "$root/build/wineprefix"
run_ctest "x86_64 (wine64)" build/win64

# --- 4. i686 under the 32-bit Wine -------------------------------------------------
section "i686 tests under the 32-bit Wine (qemu-i386)"
wine_prefix win32 "$root/build/wineprefix32"
run_ctest "i686 (32-bit Wine)" build/win32

# --- 5. The engine core built natively --------------------------------------------
# Its unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets' smoke runs (scripts/test-natif.sh).
section "native core tests under the sanitizers"
bash scripts/test-natif.sh tests || failed+=("native core")
section "fuzz smoke runs"
bash scripts/test-natif.sh fuzz || failed+=("fuzz smoke runs")

print_stages
# The failed suites again, at the very end where a short tail of the log still
# shows them: each one's name, time and the last lines it printed.
failed_summary() {
  local dir=$1/Testing/Temporary
  [ -s "$dir/LastTestsFailed.log" ] || return 0
  echo "-- failed in $1:"
  local name
  while IFS=: read -r _ name; do
    awk -v n="$name" '
      /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, " Test: ") + 7) == n { on = 1; k = 0; next }
      on && /^<end of output>/ { on = 2; next }
      on == 1 { l[k++ % 25] = $0 }
      on == 2 && /^Test time/ { t = $0 }
      on == 2 && /^"/ {
        print "   " n " (" t ")"; s = k > 25 ? k - 25 : 0
        for (i = s; i < k; i++) print "     | " l[i % 25]
        exit
      }' "$dir/LastTest.log"
  done < "$dir/LastTestsFailed.log"
}
if [ ${#failed[@]} -gt 0 ]; then
  failed_summary build/win64
  failed_summary build/win32
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
