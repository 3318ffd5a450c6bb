#!/usr/bin/env bash
# Builds everything and runs every test, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the readers' fuzz targets a few thousand runs each (where clang
# is installed). The three run side by side once built; their output follows, one after another.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# The tree laid out as .clang-format says.
bash scripts/format_check.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"
# The sanitizer build is the tests' own: GCC's warnings fail it, as clang's fail the check below
# (the release build is also the players' build, which a new compiler's warning must not stop).
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVPC_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/sanitize -j"$jobs"
# Every target compiled with clang too, its warnings as errors, where clang is installed.
bash scripts/clang_warnings.sh

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
(cd build/release && ctest --output-on-failure -j"$jobs") >"$logs/release" 2>&1 &
release=$!
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../../scripts/lsan.supp" \
   UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs") >"$logs/sanitize" 2>&1 &
sanitize=$!
bash scripts/fuzz.sh --fresh -runs=3000 >"$logs/fuzz" 2>&1 &
fuzz=$!

status=0
for part in release sanitize fuzz; do
  result=ok
  wait "${!part}" || { result=FAILED; status=1; }
  echo "== $part: $result"
  cat "$logs/$part"
done
exit $status
