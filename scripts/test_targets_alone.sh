#!/usr/bin/env bash
# Builds each test target alone in a fresh build folder and runs its tests there, so that a
# dependency a target's tests need but the target does not build shows as a failing test.
# The test targets are the programs that CMake's tests run; the tests that run scripts over the
# whole build (the golden rounds, the cut writes...) need every target and are left to the full build.
#   bash scripts/test_targets_alone.sh [TARGET...]     # default: every test target
# Build folders go to $ALONE_ROOT (default /tmp/test_targets_alone); each is removed after its run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=${ALONE_ROOT:-/tmp/test_targets_alone}
jobs=${ALONE_JOBS:-$(nproc)}
mkdir -p "$work"

# Configures a fresh build folder with CMake's file API asked for the targets.
configure() {
  rm -rf "$1" && mkdir -p "$1/.cmake/api/v1/query" && touch "$1/.cmake/api/v1/query/codemodel-v2"
  cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=Release >/dev/null
}

# tests_of BUILD: the test targets, the programs that tests run (in a folder not built yet, a
# program whose tests GoogleTest lists after its build stands as TARGET_NOT_BUILT).
# tests_of BUILD TARGET: the numbers of TARGET's tests, as ctest -I takes them.
tests_of() {
  (cd "$1" && ctest -N --show-only=json-v1) >"$1/tests.json"
  python3 "$root/scripts/test_targets.py" "$@"
}

list_dir=$work/list
configure "$list_dir"
mapfile -t targets < <(tests_of "$list_dir")
rm -rf "$list_dir"
chosen=("$@")
failed=()
for target in "${targets[@]}"; do
  if ((${#chosen[@]})) && [[ " ${chosen[*]} " != *" $target "* ]]; then continue; fi
  build=$work/$target
  echo "== $target"
  configure "$build"
  if ! cmake --build "$build" --target "$target" -j"$jobs" >"$work/$target.log" 2>&1; then
    echo "   build failed: see $work/$target.log"; failed+=("$target"); continue
  fi
  numbers=$(tests_of "$build" "$target")
  if [[ -z $numbers ]]; then
    echo "   no tests listed"; failed+=("$target"); continue
  fi
  if (cd "$build" && ctest -I "0,0,0,$numbers" -j"$jobs" --output-on-failure >>"$work/$target.log" 2>&1); then
    grep -E 'tests passed|Skipped|Not Run' "$work/$target.log" | sed 's/^/   /' || true
    rm -rf "$build"
  else
    echo "   tests failed: see $work/$target.log and $build"; failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "failed alone: ${failed[*]}"
  exit 1
fi
echo "every test target passes its tests when built alone"
