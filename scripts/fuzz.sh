#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each on a seed corpus made from the
# shipped files. Usage:
#   bash scripts/fuzz.sh                 # every target for 10 minutes, at most 4 at a time
#   bash scripts/fuzz.sh -runs=5000      # every target for a bounded number of runs (as the tests do)
#   FUZZ_JOBS=2 bash scripts/fuzz.sh fuzz_board -max_total_time=3600
#   bash scripts/fuzz.sh --fresh -runs=3000   # from the seeds and regressions alone, as the tests do
# The arguments after the target names go to libFuzzer. A crash input is left in
# build/fuzz/findings/ (and printed): add it to fuzz/regressions/TARGET/ so that every later
# run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
targets=(fuzz_record_reader fuzz_picture fuzz_board fuzz_block_pictures fuzz_raster_font fuzz_script fuzz_settings
         fuzz_saved_game fuzz_score_tables fuzz_small_files fuzz_number_text)
fresh=0
if [[ ${1:-} == --fresh ]]; then fresh=1; shift; fi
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
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVPC_FUZZ=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-8}" --target fuzz_targets game_dir_72_programs helve_font game_dir_35 \
  game_dir_1 >/dev/null

# Seeds: the shipped files each reader reads, the scripts of the tests, a few settings.
games=$build/games
# A two-byte little-endian length, as the targets that take several files read it.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }
# The three files of slot 1 in one input: each but the last after its length.
slot_seed() { { le16 "$(stat -c %s "$1")"; cat "$1"; le16 "$(stat -c %s "$2")"; cat "$2"; cat "$3"; } >"$4"; }
# A game saved by edition 7.2 itself, in a copy of its game directory.
saved_slot() {
  local slot=$build/slot
  rm -rf "$slot" && cp -r "$games/bruvio72" "$slot" && rm -f "$slot/ritmo2" && printf '0\r\n' >"$slot/proce.tip"
  (cd "$slot" && VPC_VIDEO=headless VPC_AUDIO=none VPC_CLOCK="2024-03-01 12:00:00" \
     VPC_SCRIPT="$root/fuzz/seeds/save_slot.script" ./bruvio72 >/dev/null 2>&1) || true
  echo "$slot"
}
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
    fuzz_saved_game) local slot; slot=$(saved_slot)
                     slot_seed "$slot"/salva1.dt "$slot"/salva1.grh "$slot"/parti1.grh "$dir"/saved
                     slot_seed "$games"/bruvio72/schema.dt "$games"/bruvio72/schema.grh "$games"/bruvio72/vuoto.grh "$dir"/shipped ;;
    fuzz_score_tables) for e in bruvio72 bruvio35 bruvio; do cp "$games/$e/score.max" "$dir/$e"; done ;;
    fuzz_small_files) local n=0
                      for f in '\x00''0\r\n' '\x00''1\r\n' '\x01''1,0\r\n' '\x02''" 3"," 5",1\r\n' '\x03''1\r\n' \
                               '\x04''" 1"\r\n' '\x05''" 1"," 0"\r\n' '\x05''0,0\r\n'; do
                        printf "$f" >"$dir/small$((n++))"
                      done ;;
    fuzz_number_text) local n=0
                      for t in ' 1250' '-40' '" 1"' '36.6' '1.5E+3' '&H7F' '1D10' ' 32767' '-32768'; do
                        printf '%s' "$t" >"$dir/number$((n++))"
                      done ;;
  esac
  [ -d "$root/fuzz/regressions/$target" ] && cp "$root/fuzz/regressions/$target"/* "$dir"/ 2>/dev/null || true
}

mkdir -p "$build/findings" "$build/logs"
status=0
run_one() {
  local target=$1 corpus=$build/corpus/$1
  # A fresh corpus makes a short run the same from one run to the next: a kept one grows with
  # every campaign, and replaying it would take the short run's time.
  if ((fresh)); then corpus=$build/fresh/$1 && rm -rf "$corpus"; fi
  mkdir -p "$corpus"
  seeds "$target"
  local start=$SECONDS
  local max_len=8192
  case $target in
    fuzz_record_reader | fuzz_script | fuzz_settings | fuzz_score_tables | fuzz_small_files | fuzz_number_text) max_len=2048 ;;
    fuzz_saved_game) max_len=32768 ;;
  esac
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
