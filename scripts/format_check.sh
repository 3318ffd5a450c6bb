#!/usr/bin/env bash
# Checks that every C++ file is as .clang-format lays it out (clang-format -i FILE fixes one).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "format check: clang-format is not installed (apt-get install clang-format); not checked" >&2
  exit 0
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
