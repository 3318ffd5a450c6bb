#!/usr/bin/env bash
# The programs against the host's limits, each run as a player's would go:
# - a text file that is one endless item (a sparse file of 6 GB) ends the program at once with
#   the run-time error naming the file and status 1, for every text file each program reads;
# - a save beyond the file-size limit (ulimit -f) ends with "Disk full" and status 1, the old
#   slot kept whole;
# - a temporary directory that does not exist (TMPDIR) changes nothing.
#   bash scripts/file_limits.sh GAMES_DIR     (the build's games/ directory)
set -euo pipefail
games=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/file_limits_XXXXXX")
trap 'rm -rf "$work"' EXIT
export VPC_VIDEO=headless VPC_AUDIO=none VPC_CLOCK="2024-03-01 12:00:00"
failures=0
fail() { echo "file_limits: $*" >&2; failures=$((failures + 1)); }

# A fresh copy of an edition's game directory, ready for a first run on a slow machine.
copy_of() {
  local dir=$work/$2
  rm -rf "$dir" && cp -r "$games/$1" "$dir" && rm -f "$dir/ritmo2" && printf '0\r\n' >"$dir/proce.tip"
  echo "$dir"
}
# Runs PROGRAM in DIR with the script on standard input; sets status and errors.
run() {
  local dir=$1 program=$2
  cat >"$dir/run.script"
  status=0
  (cd "$dir" && VPC_SCRIPT=run.script "./$program") 2>"$dir/errors" || status=$?
  errors=$(cat "$dir/errors")
}

into_board_72='until-text "Premi un tasto..."
key Space
until-text "Schema:"
wait 3000
key Enter
until-text "Energia:" 120000
wait 2000'
save_72="$into_board_72
key \"s\"
until-text \"Partita salvata!!\"
wait 2000
quit"
resume_72='until-text "Premi un tasto..."
key Space
until-text "Schema:"
wait 3000
key "P"
wait 3000
key Enter
until-text "Energia:" 120000'
into_game_1='until-text "rincipiante" 10000
key "p"
until-text "Schema globale" 10000
key "c"
until-text "Premi un tasto" 60000
key Space
wait 2000'

# Each reader of a text file: edition, program, the file made endless, the run that reads it.
endless_item() {
  local edition=$1 program=$2 file=$3 script=$4 dir
  dir=$(copy_of "$edition" endless)
  [ "$program" != ritmo2 ] || cp "$games/$edition/ritmo2" "$dir/"
  rm -f "$dir/$file" && truncate -s 6G "$dir/$file"
  if [ "$file" = salva1.dt ]; then cp "$dir/vuoto.grh" "$dir/parti1.grh" && cp "$dir/schema.grh" "$dir/salva1.grh"; fi
  run "$dir" "$program" <<<"$script"
  [ "$status" -eq 1 ] && [[ $errors == *"Line buffer overflow: $file"* ]] ||
    fail "$program with an endless $file: status $status, '$errors'"
  rm -rf "$dir"
}
endless_item bruvio72 bruvio72 proce.tip 'wait 1000'
endless_item bruvio72 bruvio72 schemi.tip 'until-text "Premi un tasto..."
key Space
wait 3000'
endless_item bruvio72 bruvio72 score.max "$into_board_72"
endless_item bruvio72 bruvio72 salva1.dt "$resume_72"
endless_item bruvio72 ritmo2 proce.tip 'wait 1000'
endless_item bruvio35 bruvio35 proce.tip 'wait 1000'
endless_item bruvio bruvio score.max "$into_game_1"

# A save over a filled slot under a file-size limit below the saved game's size.
dir=$(copy_of bruvio72 limit)
run "$dir" bruvio72 <<<"$save_72"
[ "$status" -eq 0 ] || fail "the first save: status $status, '$errors'"
old_slot=$(cd "$dir" && cat salva1.dt salva1.grh parti1.grh | md5sum)
sed -i 's/^wait 2000$/hold Right 1500/' "$dir/run.script"
status=0
(cd "$dir" && ulimit -f 5 && VPC_SCRIPT=run.script ./bruvio72) 2>"$dir/errors" || status=$?
errors=$(cat "$dir/errors")
[ "$status" -eq 1 ] && [[ $errors == *"Disk full"* ]] || fail "a save beyond ulimit -f: status $status, '$errors'"
[ "$(cd "$dir" && cat salva1.dt salva1.grh parti1.grh | md5sum)" = "$old_slot" ] || fail "the save beyond ulimit -f changed the slot"
! ls -A "$dir" | grep -q '\.vpc-' || fail "the save beyond ulimit -f left a temporary file"

# The setup started by edition 7.2 with TMPDIR naming no directory.
dir=$(copy_of bruvio72 tmpdir)
cp "$games/bruvio72/ritmo2" "$dir/"
printf 'until-text "=conferma"\nkey Enter\nuntil-text "Premi un tasto..."\nquit\n' >"$dir/run.script"
status=0
(cd "$dir" && TMPDIR=/nonexistent VPC_SCRIPT=run.script ./bruvio72) 2>"$dir/errors" || status=$?
[ "$status" -eq 0 ] || fail "TMPDIR=/nonexistent: status $status, '$(cat "$dir/errors")'"

((failures == 0)) && echo "file_limits: every limit met"
((failures == 0))
