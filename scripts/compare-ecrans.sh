#!/usr/bin/env bash
# Checks that the two test Wines give the windows the same things to lay
# themselves out with: runs the record program (test/ecrans/releveEcran.cpp)
# of the x86_64 build under wine64 and the i686 build's under the 32-bit Wine,
# one after the other, and compares their records line by line.
#   compare-ecrans.sh BIN-X86_64 BIN-I686   (the builds' bin folders)
# The caller provides DISPLAY; both Wine prefixes exist (scripts/test.sh).
# Fails, printing the lines that differ, when the records differ or a run
# failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ]; then
  echo "usage: compare-ecrans.sh BIN-X86_64 BIN-I686" >&2
  exit 2
fi
bin64=$1 bin32=$2
for b in "$bin64" "$bin32"; do
  if [ ! -f "$b/releve_ecran.exe" ]; then
    echo "no $b/releve_ecran.exe: build both targets first (scripts/build.sh win64, win32)" >&2
    exit 1
  fi
done
dossier=$(mktemp -d "${TMPDIR:-/tmp}/compare-ecrans.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
echec=0
for pair in "win64:$bin64" "win32:$bin32"; do
  build=${pair%%:*} bin=${pair#*:}
  (cd "$bin" && bash "$root/scripts/wine-run.sh" "$build" releve_ecran.exe) | tr -d '\r' > "$dossier/$build"
  code=${PIPESTATUS[0]}
  if [ "$code" -ne 0 ]; then
    echo "the $build record program failed (exit $code):" >&2
    cat "$dossier/$build" >&2
    echec=1
  fi
done
[ $echec -eq 0 ] || exit 1
if ! diff -u --label "x86_64 (wine64)" --label "i686 (32-bit Wine)" "$dossier/win64" "$dossier/win32"; then
  echo "the two Wines give the windows different fonts or metrics (lines above)" >&2
  exit 1
fi
echo "both Wines give the windows the same fonts and metrics:"
cat "$dossier/win64"
