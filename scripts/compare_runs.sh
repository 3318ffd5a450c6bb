#!/usr/bin/env bash
# Scripted headless rounds of every program (the table scripts/rounds/rounds.txt), kept for
# comparing two builds byte for byte.
#   bash scripts/compare_runs.sh record BUILD_DIR RESULT_DIR [ROUND...]   runs the rounds (all by default)
#   bash scripts/compare_runs.sh compare RESULT_A RESULT_B               lists every difference; status 1 if any
# Each round runs in a fresh copy of its built game directory; its result folder keeps what the
# round made: every screenshot, text dump and file the program wrote or changed, the WAV of the
# speaker, the exit status and the error output. The rounds run as many at a time as there are
# processors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
table=$root/scripts/rounds/rounds.txt

# The table's rounds, without comments and empty lines.
round_table() { grep -v -e '^#' -e '^[[:space:]]*$' "$table"; }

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

# Checksums of the files of a folder, by name; the programs, which no round changes, are left
# out (in a sanitizer build they are most of the folder's bytes).
sums() { (cd "$1" && find . -type f ! -perm -u+x -print0 | xargs -0 -r md5sum | LC_ALL=C sort); }

# record_round BUILD_DIR RESULT_DIR NAME: runs one round of the table.
record_round() {
  local build=$1 out=$2 wanted=$3
  local name game program clock board cells scripts
  while IFS='|' read -r name game program clock board cells scripts; do
    [[ $name == "$wanted" ]] || continue
    local dir=$out/$name
    rm -rf "$dir"
    cp -r --preserve=timestamps "$build/games/$game" "$dir"  # as old as installed files: the caches are used
    rm -f "$dir/rese.tmp" "$dir/schemi.tip"
    if [[ $program == */* ]]; then
      cp "$build/$program" "$dir/"
      program=$(basename "$program")
    fi
    # Edition 7.2 on the slow machine; the setup program runs only in the launcher's round.
    if [[ $game == bruvio72 ]]; then
      printf '0\r\n' > "$dir/proce.tip"
      [[ $program == vetrina ]] || rm -f "$dir/ritmo2"
    fi
    [[ $board == - ]] || cp "$root/scripts/rounds/boards/$board" "$dir/schema.dt"
    # Split into words without file-name expansion: a cell code may be "*".
    local cell_list
    read -r -a cell_list <<< "$cells"
    [[ $cells == - ]] || set_cells "$dir/schema.dt" "${cell_list[@]}"
    [[ $game == bruvio ]] && write_low_scores "$dir/score.max"
    # Files a round brings along (a high-score table, a saved game) from scripts/rounds/files/NAME/.
    [[ ! -d $root/scripts/rounds/files/$name ]] || cp "$root/scripts/rounds/files/$name/"* "$dir/"
    local script
    : > "$dir/round.script"
    for script in $scripts; do cat "$root/$script" >> "$dir/round.script"; done
    local before
    before=$(sums "$dir")
    local status=0
    (cd "$dir" && VPC_VIDEO=headless VPC_SCRIPT=round.script VPC_CLOCK="$clock" VPC_AUDIO=wav:sound.wav \
      "./$program" 2> stderr.txt) || status=$?
    echo "$status" > "$dir/status.txt"
    # What the round made: the files that are new or changed; the rest came with the directory.
    LC_ALL=C comm -12 <(echo "$before") <(sums "$dir") | cut -c35- | (cd "$dir" && xargs -r rm -f)
    find "$dir" -type f -perm -u+x -delete
    find "$dir" -type d -empty -delete
    echo "$name: status $status, $(find "$dir" -type f | wc -l) files"
    return 0
  done < <(round_table)
  echo "no round $wanted in $table" >&2
  return 2
}

record() {
  local build=$1 out=$2
  # As many rounds at a time as there are processors.
  local parallel
  parallel=$(nproc)
  shift 2
  [[ -d $build/games ]] || { echo "no game directories in $build/games" >&2; exit 2; }
  mkdir -p "$out"
  local rounds=("$@")
  [[ ${#rounds[@]} -gt 0 ]] || mapfile -t rounds < <(round_table | cut -d'|' -f1)
  printf '%s\n' "${rounds[@]}" | xargs -P "$parallel" -I{} bash "$0" record-round "$build" "$out" {}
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
  record) [[ $# -ge 3 ]] || { echo "usage: $0 record BUILD_DIR RESULT_DIR [ROUND...]" >&2; exit 2; }; record "${@:2}" ;;
  record-round) record_round "$2" "$3" "$4" ;;
  compare) [[ $# -eq 3 ]] || { echo "usage: $0 compare RESULT_A RESULT_B" >&2; exit 2; }; compare "$2" "$3" ;;
  *) sed -n 2,9p "$0" >&2; exit 2 ;;
esac
