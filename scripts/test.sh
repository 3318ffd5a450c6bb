#!/usr/bin/env bash
# Builds everything and runs every test, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"
(cd build/release && ctest --output-on-failure -j"$jobs")

# Every target compiled with clang too, its warnings as errors, where clang is installed.
bash scripts/clang_warnings.sh

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVPC_SANITIZE=ON
cmake --build build/sanitize -j"$jobs"
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../../scripts/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

# The readers' fuzz targets, a few thousand runs each, where clang is installed.
bash scripts/fuzz.sh -runs=3000
