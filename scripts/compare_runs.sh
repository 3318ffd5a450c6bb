#!/usr/bin/env bash
# Scripted headless rounds of every program, kept for comparing two builds byte for byte.
#   bash scripts/compare_runs.sh record BUILD_DIR RESULT_DIR   runs every round of scripts/rounds/
#   bash scripts/compare_runs.sh compare RESULT_A RESULT_B     lists every difference; status 1 if any
# Each round runs in a fresh copy of its built game directory; its result folder keeps every
# screenshot, text grid, written file, the WAV of the speaker, the exit status and the error output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# name | game directory | program | virtual clock | scripts, one after the other | cells put into
# schema.dt (column,row,code ...)
round_table() {
  local t=bruvio72/tests/scripts
  cat <<TABLE
launcher_72|bruvio72|vetrina|2023-04-02 10:00:00|scripts/rounds/launcher_setup.script $t/credits_to_farewell.script|4,2,5 5,2,+ 6,2,B 3,3,B
green_72|bruvio72|bruvio72|2023-04-02 10:00:00|$t/green_wall_board1.script|4,2,5 6,2,6 8,2,2 10,2,B
walk_72|bruvio72|bruvio72|2023-04-02 10:00:00|$t/walk_board1.script|
creature_72|bruvio72|bruvio72|2023-04-02 08:20:36|$t/creature_board1.script|4,2,5 5,2,6 14,2,1 2,3,1 3,3,1 4,3,1 5,3,1 7,3,1 8,3,1 9,3,1 10,3,1 11,3,1
round_35|bruvio35|bruvio35|2024-03-10 12:00:00|scripts/rounds/round_35.script|
round_1|bruvio|bruvio|2024-05-01 10:03:40|scripts/rounds/round_1.script|
round_1_early|bruvio|bruvio_early|2024-05-01 10:03:40|scripts/rounds/round_1_early.script|
TABLE
}

# The first edition's table with 0 as its eighth score, so that any points enter it.
write_low_scores() {
  printf '"Bruvio"," 1500"\r\n"Mostro"," 1200"\r\n"Vecchio"," 1000"\r\n"Rita"," 800"\r\n' > "$1"
  printf '"Piero"," 600"\r\n"Elena"," 400"\r\n"Toni"," 250"\r\n"Bea"," 0"\r\n' >> "$1"
}

# Puts codes into cells of a board whose rows are unquoted lines ending in CR LF.
set_cells() {
  local board=$1
  shift
  python3 - "$board" "$@" <<'PY'
import sys
path, cells = sys.argv[1], sys.argv[2:]
rows = open(path, 'rb').read().split(b'\r\n')
for cell in cells:
    column, row, code = cell.split(',', 2)
    line = bytearray(rows[int(row) - 1])
    line[int(column) - 1] = ord(code)
    rows[int(row) - 1] = bytes(line)
open(path, 'wb').write(b'\r\n'.join(rows))
PY
}

record() {
  local build=$1 out=$2
  local games=$build/games
  [[ -d $games ]] || { echo "no game directories in $games" >&2; exit 2; }
  mkdir -p "$out"
  local name game program clock scripts cells
  while IFS='|' read -r name game program clock scripts cells; do
    local dir=$out/$name
    rm -rf "$dir"
    cp -r --preserve=timestamps "$games/$game" "$dir"  # as old as installed files: the caches are used
    rm -f "$dir/rese.tmp" "$dir/schemi.tip"
    # Edition 7.2 on the slow machine; the setup program runs only in the launcher's round.
    if [[ $game == bruvio72 ]]; then
      printf '0\r\n' > "$dir/proce.tip"
      [[ $program == vetrina ]] || rm -f "$dir/ritmo2"
    fi
    # shellcheck disable=SC2086
    [[ -n $cells ]] && set_cells "$dir/schema.dt" $cells
    [[ $game == bruvio ]] && write_low_scores "$dir/score.max"
    local script
    : > "$dir/round.script"
    for script in $scripts; do cat "$root/$script" >> "$dir/round.script"; done
    local status=0
    (cd "$dir" && VPC_VIDEO=headless VPC_SCRIPT=round.script VPC_CLOCK="$clock" VPC_AUDIO=wav:sound.wav \
      "./$program" 2> stderr.txt) || status=$?
    echo "$status" > "$dir/status.txt"
    # The programs themselves differ between builds; what they did is the result.
    for binary in vetrina ritmo2 bruvio72 "bruxƒ" bruvio35 bruvio bruvio_early; do rm -f "$dir/$binary"; done
    echo "$name: status $status, $(find "$dir" -type f | wc -l) files"
  done < <(round_table)
}

compare() {
  local a=$1 b=$2
  if diff -r -q "$a" "$b"; then
    echo "identical: $(find "$a" -type f | wc -l) files"
  else
    exit 1
  fi
}

case "${1:-}" in
  record) [[ $# -eq 3 ]] || { echo "usage: $0 record BUILD_DIR RESULT_DIR" >&2; exit 2; }; record "$2" "$3" ;;
  compare) [[ $# -eq 3 ]] || { echo "usage: $0 compare RESULT_A RESULT_B" >&2; exit 2; }; compare "$2" "$3" ;;
  *) sed -n 2,6p "$0" >&2; exit 2 ;;
esac
