#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each on a seed corpus made from the
# shipped files. Usage:
#   bash scripts/fuzz.sh                 # every target for 10 minutes, at most 4 at a time
#   bash scripts/fuzz.sh -runs=5000      # every target for a bounded number of runs (as the tests do)
#   FUZZ_JOBS=2 bash scripts/fuzz.sh fuzz_board -max_total_time=3600
# The arguments after the target names go to libFuzzer. A crash input is left in
# build/fuzz/findings/ (and printed): add it to fuzz/regressions/TARGET/ so that every later
# run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
targets=(fuzz_record_reader fuzz_picture fuzz_board fuzz_block_pictures fuzz_raster_font fuzz_script fuzz_settings)
chosen=()
while (($#)) && [[ $1 != -* ]]; do chosen+=("$1"); shift; done
((${#chosen[@]})) || chosen=("${targets[@]}")
options=("$@")
((${#options[@]})) || options=(-max_total_time=600)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (apt-get install clang); no fuzzing" >&2
  exit 0
fi
build=$root/build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVPC_FUZZ=ON >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-8}" --target fuzz_targets game_dir_72 helve_font >/dev/null

# Seeds: the shipped files each reader reads, the scripts of the tests, a few settings.
games=$build/games
seeds() {
  local target=$1 dir=$build/seeds/$1
  rm -rf "$dir" && mkdir -p "$dir"
  case $target in
    fuzz_record_reader) cp "$games"/bruvio72/schema*.dt "$dir"/ 2>/dev/null || true
                        printf '1\r\n' >"$dir"/proce.tip; printf '"Mario"," 1250"\r\n' >"$dir"/score ;;
    fuzz_picture) cp "$games"/bruvio72/{brgra.grh,entra.grh,brpres.grf} "$dir"/ ;;
    fuzz_board) cp "$games"/bruvio72/schema*.dt "$dir"/ ;;
    fuzz_block_pictures) cat "$games"/bruvio72/{topo,dto2,b2,bbo2}.mtx >"$dir"/all.mtx ;;
    fuzz_raster_font) cp "$games"/bruvio72/helve.fon "$dir"/ ;;
    fuzz_script) cp "$root"/bruvio72/tests/scripts/*.script "$dir"/ ;;
    fuzz_settings) cp "$root"/fuzz/seeds/settings/* "$dir"/ ;;
  esac
  [ -d "$root/fuzz/regressions/$target" ] && cp "$root/fuzz/regressions/$target"/* "$dir"/ 2>/dev/null || true
}

mkdir -p "$build/findings" "$build/logs"
status=0
run_one() {
  local target=$1 corpus=$build/corpus/$1
  mkdir -p "$corpus"
  seeds "$target"
  local start=$SECONDS
  local max_len=8192
  case $target in fuzz_record_reader | fuzz_script | fuzz_settings) max_len=2048 ;; esac
  if "$build/fuzz/$target" "$corpus" "$build/seeds/$target" -timeout=1 -rss_limit_mb=2048 -max_len=$max_len \
       -artifact_prefix="$build/findings/$target-" "${options[@]}" >"$build/logs/$target.log" 2>&1; then
    echo "$target: $(grep -o 'Done [0-9]* runs' "$build/logs/$target.log" | tail -1) in $((SECONDS - start)) s"
  else
    echo "$target: FAILED after $((SECONDS - start)) s, see $build/logs/$target.log" >&2
    grep -E "ERROR|SUMMARY|Test unit written" "$build/logs/$target.log" >&2 || true
    return 1
  fi
}
jobs_at_once=${FUZZ_JOBS:-4}
pids=()
for target in "${chosen[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs_at_once)); do wait -n || status=1; done
  run_one "$target" &
done
while (($(jobs -rp | wc -l))); do wait -n || status=1; done
exit $status
