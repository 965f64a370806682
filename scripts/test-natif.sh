#!/usr/bin/env bash
# The engine core built natively on Linux: its unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (g++, build/natif), then the
# recognizer's, the expression compiler's, the formula notation's, the
# interpreter's, the hit test's, the pasted pairs' reader's, the space
# recognizer's, the space hull's, the space formula compiler's, the space
# definition arguments', the space solids' questions' and the space
# figure-text reader's fuzz targets
# (clang's libFuzzer, build/fuzz), each with a smoke run of a few seconds.
# Any sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

# Every report stops the program with a failure; leaks count too.
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B build/natif -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ > /dev/null
cmake --build build/natif -j"$jobs"
ctest --test-dir build/natif --output-on-failure -j"$jobs"

cmake -S . -B build/fuzz -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFIGURES_FUZZ=ON > /dev/null
cmake --build build/fuzz -j"$jobs"
# Smoke runs on copies of the corpora, so the runs add nothing to the sources.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for cible in FXreconnaissance FXctExpr Arbana FXexeTex FXdesignation FXcouplesValeurs VXreconnaissance VXenveloppe VXcompilateurFormules VXargumentsDefinition VXoperationsSolides VXtexteFigure; do
  mkdir -p "$corpus/$cible"
  cp test/fuzz/corpus/$cible/* "$corpus/$cible"/
  build/fuzz/bin/${cible}_fuzz -max_total_time=5 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz/ "$corpus/$cible" 2>&1 | tail -n 3
  echo "fuzz smoke run of $cible: no report"
done
