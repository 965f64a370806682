#!/usr/bin/env bash
# The engine core built natively on Linux, once, by clang (build/natif): its
# unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# smoke run of a few seconds of each fuzz target, built from the same objects
# (libFuzzer): the recognizer's, the expression compiler's, the formula
# notation's, the interpreter's, the hit test's, the pasted pairs' reader's,
# the space recognizer's, the space hull's, the space formula compiler's, the
# space definition arguments', the space solids' questions' and the space
# figure-text reader's. Any sanitizer report fails the run.
#   test-natif.sh [build|tests|fuzz ...]   only the steps named (all by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/cache.sh
jobs=$(nproc)
etapes=("$@")
[ ${#etapes[@]} -gt 0 ] || etapes=(build tests fuzz)

# Every report stops the program with a failure; leaks count too.
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

for etape in "${etapes[@]}"; do
  case $etape in
    build)
      # -O1: the sanitizers' usual level, much faster to run than -O0 and
      # faster to compile than -O2; assertions stay on. Line tables are the
      # debug information a sanitizer's report reads.
      cmake -S . -B build/natif -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_COMPILER_LAUNCHER="$root/scripts/ccache.sh" \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/ccache.sh" > /dev/null
      cmake --build build/natif -j"$jobs"
      ;;
    tests)
      ctest --test-dir build/natif --output-on-failure -j"$jobs"
      ;;
    fuzz)
      # Smoke runs on copies of the corpora, so the runs add nothing to the
      # sources; as many at a time as there are cores, each one's last lines
      # printed in order afterwards.
      travail=$(mktemp -d)
      trap 'rm -rf "$travail"' EXIT
      cibles=(FXreconnaissance FXctExpr Arbana FXexeTex FXdesignation FXcouplesValeurs VXreconnaissance
              VXenveloppe VXcompilateurFormules VXargumentsDefinition VXoperationsSolides VXtexteFigure)
      fume() {
        local cible=$1
        mkdir -p "$travail/$cible"
        cp test/fuzz/corpus/$cible/* "$travail/$cible"/
        local code=0
        build/natif/bin/${cible}_fuzz -max_total_time=5 -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix=build/natif/ "$travail/$cible" > "$travail/$cible.log" 2>&1 || code=$?
        echo "$code" > "$travail/$cible.code"
      }
      for cible in "${cibles[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        fume "$cible" &
      done
      wait
      echec=0
      for cible in "${cibles[@]}"; do
        tail -n 3 "$travail/$cible.log"
        if [ "$(cat "$travail/$cible.code")" = 0 ]; then
          echo "fuzz smoke run of $cible: no report"
        else
          echo "fuzz smoke run of $cible: FAILED (its output above; the input in build/natif/)"
          echec=1
        fi
      done
      [ "$echec" = 0 ]
      ;;
    *) echo "test-natif.sh: unknown step $etape (build, tests or fuzz)" >&2; exit 2 ;;
  esac
done
