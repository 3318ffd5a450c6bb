#!/usr/bin/env bash
# Compiles every target with clang, its warnings as errors, where clang is installed: the code
# stays free of warnings under both compilers. Unoptimised and without debug information, as only
# the compiler's diagnostics count here; the tests run in the GCC builds.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "clang warnings: clang++ is not installed (apt-get install clang); not checked" >&2
  exit 0
fi
build=build/clang
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-O0 \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"${CLANG_JOBS:-$(nproc)}"
