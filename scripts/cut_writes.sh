#!/usr/bin/env bash
# Cuts real writes short: a program that writes files is killed (SIGKILL, by strace's fault
# injection) at each file system call of each write's window, each cut in a copy of its own, and
# after the next start of the program every file written must be wholly the old one or wholly the
# new one (old for every cut before the call that decides, new for every cut after it); the three
# files of a saved-game slot all old or all new, and no temporary file left.
#   bash scripts/cut_writes.sh GAMES_DIR [CASE...]   (the build's games/ directory)
# CASE: slot72 (7.2's saved-game slot), schemi72 (7.2's schemi.tip), proce35, rese35, score35
# (3.5's small files and its table); all of them by default.
# Exit status 0 when every cut keeps its files whole, 1 otherwise, 77 without strace.
set -euo pipefail
games=$(realpath "$1")
shift
cases=("$@")
((${#cases[@]})) || cases=(slot72 schemi72 proce35 rese35 score35)
wanted() { [[ " ${cases[*]} " == *" $1 "* ]]; }
command -v strace >/dev/null || { echo "cut_writes: strace is not installed; nothing cut" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/cut_writes_XXXXXX")
trap 'rm -rf "$work"' EXIT
export VPC_VIDEO=headless VPC_AUDIO=none VPC_CLOCK="2024-03-01 12:00:00"
# A sanitizer build's leak check cannot stop a program that strace traces; other tests check leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Edition 7.2 on board 1: hold an arrow for MS milliseconds, save, and let the save finish.
save_72() {
  printf '%s\n' 'until-text "Premi un tasto..."' 'key Space' 'until-text "Schema:"' 'wait 3000' 'key Enter' \
    'until-text "Energia:" 120000' 'wait 2000' "hold Right $1" 'wait 1000' 'key "s"' 'until-text "Partita salvata!!"' \
    'wait 2000' 'quit'
}
# Edition 3.5: the processor menu, a game left at once by the reset key, a name in the table.
reset_and_name_35() {
  printf '%s\n' 'until-text "=conferma"' 'key Enter' 'until-text "Premi un tasto..."' 'key Space' 'wait 3000' \
    'key "p"' 'until-text "Premi un tasto per iniziare:"' 'key Space' 'wait 3000' 'key "r"' \
    'until-text "Inserisci il tuo nome"' 'key "ab" Enter' 'until-text "Giochi ancora"' 'quit'
}

# Files older than a program's start are read through the machine's cache and newer ones from
# the disk; made older at once, the old state gives every run the same calls, however long the
# runs before it took.
age_files() { find "$1" -exec touch -d '1 minute ago' {} +; }

# The old state of each case: its directory, the program, and the script whose run writes.
prepare_72() {
  local dir=$work/old72
  cp -r "$games/bruvio72" "$dir" && rm -f "$dir/ritmo2" "$dir"/salva* "$dir"/parti* "$dir/rese.tmp"
  printf '0\r\n' >"$dir/proce.tip"
  save_72 1500 >"$dir/old.script" && save_72 3000 >"$dir/new.script"
  (cd "$dir" && VPC_SCRIPT=old.script ./bruvio72)  # the older game in slot 1
  printf '1,1,1\r\n' >"$dir/schemi.tip"             # read as the defaults, written anew by the title
  age_files "$dir"
}
prepare_35() {
  local dir=$work/old35
  cp -r "$games/bruvio35" "$dir"
  printf '1\r\n' >"$dir/proce.tip" && printf '0,0\r\n' >"$dir/rese.tmp"
  for _ in 1 2 3 4 5 6 7 8; do printf '"Zed","-100"\r\n'; done >"$dir/score.max"
  reset_and_name_35 >"$dir/new.script"
  age_files "$dir"
}

# The traced calls: those that name a file or work on a descriptor.
calls=%file,%desc
failures=0
# The cuts run a few at a time (see cut_each_call), a third as many as there are processors: the
# test runs beside the other tests, and the sanitizer build's.
cut_lanes=$(($(nproc) / 3))
((cut_lanes >= 2)) || cut_lanes=2

# Kills the run of PROGRAM in DIR, made anew from SOURCE (a copy of OLD), at the NTH call CALL,
# line NUMBER of TRACE, starts the program again, and writes to DIR.outcome the killed run's
# status, whether FILES are all the old ones and all the new ones (no temporary file left), and
# whether the run made the calls of TRACE up to the cut and no more. A run that made other calls
# (its memory mapped at other calls, now and then, in the sanitizer build) is cut again, twice at
# most.
cut_at() {
  local source=$1 old=$2 program=$3 call=$4 nth=$5 number=$6 trace=$7 dir=$8; shift 8
  local status all_old=1 all_new=1 traced=0 attempt f
  for ((attempt = 1; attempt <= 3; attempt++)); do
    rm -rf "$dir" && cp -al "$source" "$dir"  # every write replaces its file: the links stay old
    status=$(cd "$dir" && VPC_SCRIPT=new.script strace -qq -o "$dir.trace" -e trace=$calls \
               -e inject="$call":signal=SIGKILL:when="$nth" "./$program" >/dev/null 2>&1; echo $?) 2>/dev/null
    if ((status == 137)) && same_calls <(head -n "$number" "$trace"; echo '+++ killed by SIGKILL +++') "$dir.trace"; then
      traced=1
      break
    fi
    echo "cut_writes: the run cut at $call #$nth made other calls than the trace (status $status); cut again" >&2
  done
  if ((status == 137 && traced)); then
    (cd "$dir" && printf 'quit\n' >next.script && VPC_SCRIPT=next.script "./$program")  # the next start
    for f in "$@"; do
      if [ -e "$old/$f" ]; then cmp -s "$old/$f" "$dir/$f" || all_old=0; else [ ! -e "$dir/$f" ] || all_old=0; fi
      cmp -s "$work/final/$f" "$dir/$f" || all_new=0
    done
    if ls -A "$dir" | grep -q '\.vpc-'; then all_old=0 all_new=0; fi
  fi
  echo "$status $all_old $all_new $traced" >"$dir.outcome"
  rm -rf "$dir" "$dir.trace"
}

# Runs PROGRAM in DIR, a fresh copy of OLD, and writes its traced calls to TRACE.
trace_run() {
  local old=$1 dir=$2 program=$3 trace=$4
  rm -rf "$dir" && cp -al "$old" "$dir"
  (cd "$dir" && VPC_SCRIPT=new.script strace -qq -o "$trace" -e trace=$calls "./$program")
}
# Whether two traces hold the same calls in the same order (their arguments aside: the names of
# temporary files and the addresses differ from run to run).
same_calls() { cmp -s <(sed 's/(.*//' "$1") <(sed 's/(.*//' "$2"); }

# Cuts the run of PROGRAM in a fresh copy of OLD at each call of the write window of FILES (one
# file, or the files of a group written together) and checks each outcome.
cut_each_call() {
  local old=$1 program=$2 label=$3; shift 3
  local files=("$@") newdir=$work/new trace=$work/trace again=$work/trace.again attempt
  trace_run "$old" "$newdir" "$program" "$trace"
  # Now and then a run of the sanitizer build maps its memory at other calls than every other run
  # (about one traced run in a hundred), which would move the kill points after it: the trace counts
  # once a second run made the same calls.
  for ((attempt = 1; ; attempt++)); do
    trace_run "$old" "$newdir" "$program" "$again"
    same_calls "$trace" "$again" && break
    ((attempt < 3)) || { echo "cut_writes: $label: no two runs in a row made the same calls" >&2; exit 1; }
    echo "cut_writes: $label: two runs made different calls; traced again" >&2
    mv "$again" "$trace"
  done
  for f in "${files[@]}"; do
    cmp -s "$old/$f" "$newdir/$f" && { echo "cut_writes: $label: $f is not changed by the run" >&2; exit 1; }
  done
  # The window: from the first call that creates, renames or removes one of the files (or a
  # temporary file or marker of theirs) to the last call that names one, and the five calls after
  # it (closing, the directory's flush).
  local names
  names=$(printf '%s|' "${files[@]}" | sed 's/\./\\./g; s/|$//')
  ((${#files[@]} == 1)) || names+='|\.vpc-replace-together'  # the commit's marker of a group
  local pattern="\"(\\.?($names)(\\.vpc-tmp-[A-Za-z0-9]{6})?)\""
  local first last
  first=$(grep -nE "^(openat|open|creat|rename|renameat2?|unlink|unlinkat)\(.*$pattern.*(O_CREAT|\) += )" "$trace" |
          grep -vE '^[0-9]+:openat\([^,]*, [^,]*, O_RDONLY' | head -1 | cut -d: -f1)
  last=$(grep -nE "$pattern" "$trace" | tail -1 | cut -d: -f1)
  [ -n "$first" ] && [ -n "$last" ] || { echo "cut_writes: $label: no write window in the trace" >&2; exit 1; }
  last=$((last + 5))
  # The kill points: each call of the window, as the NTH call of its name from the start.
  local points_list
  points_list=$(awk -v first="$first" -v last="$last" '
    { call = $0; sub(/\(.*/, "", call) }
    index($0, "(") { seen[call]++ }
    NR >= first && call ~ /^[a-z_0-9]+$/ { print NR, call, seen[call] }
    NR == last { exit }' "$trace")
  local -a numbers=() point_calls=() nths=()
  local number call nth i=0
  while read -r number call nth; do
    numbers[i]=$number point_calls[i]=$call nths[i]=$nth i=$((i + 1))
  done <<<"$points_list"
  # The cuts run in a few lanes side by side, each lane one cut after another in links to a copy
  # of its own: linking and unlinking a file changes its inode's change time, which the machine
  # checks before it reads a file it keeps, so a lane's runs must not share inodes with another's.
  # The outcomes are tallied in the calls' order.
  local lane
  for ((lane = 0; lane < cut_lanes; lane++)); do
    (
      cp -a "$old" "$work/lane$lane"
      for ((i = lane; i < ${#numbers[@]}; i += cut_lanes)); do
        cut_at "$work/lane$lane" "$old" "$program" "${point_calls[i]}" "${nths[i]}" "${numbers[i]}" "$trace" \
          "$work/cut$i" "${files[@]}" >"$work/cut$i.log" 2>&1
      done
      rm -rf "$work/lane$lane"
    ) &
  done
  wait
  local points=0 old_kept=0 new_kept=0 lost=0 status all_old all_new
  for i in "${!numbers[@]}"; do
    call=${point_calls[i]} nth=${nths[i]}
    cat "$work/cut$i.log"
    [ -s "$work/cut$i.outcome" ] || { echo "cut_writes: $label: the cut at $call #$nth did not finish" >&2; exit 1; }
    read -r status all_old all_new traced <"$work/cut$i.outcome"
    if ((status != 137)); then
      echo "cut_writes: $label: the run was not killed at $call #$nth (status $status)" >&2
      exit 1
    fi
    if ((!traced)); then
      echo "cut_writes: $label: every run cut at $call #$nth made other calls than the trace" >&2
      exit 1
    fi
    points=$((points + 1))
    # The old files until the one call that decides, the new ones from there on.
    if ((all_old && new_kept == 0)); then old_kept=$((old_kept + 1))
    elif ((all_new)); then new_kept=$((new_kept + 1))
    else
      lost=$((lost + 1))
      local line
      line=$(sed -n "${numbers[i]}p" "$trace")
      echo "cut_writes: $label: cut at $call #$nth (${line:0:90}) leaves neither the old nor the new files," \
           "or the old ones after a cut that left the new" >&2
    fi
  done
  echo "cut_writes: $label: $points cuts, $old_kept left the old files, $new_kept the new ones, $lost neither"
  failures=$((failures + lost))
}

# The files as a run that is not cut leaves them.
final_of() {
  rm -rf "$work/final" && cp -a "$1" "$work/final"
  (cd "$work/final" && VPC_SCRIPT=new.script "./$2")
}

if wanted slot72 || wanted schemi72; then
  prepare_72
  final_of "$work/old72" bruvio72
  if wanted slot72; then cut_each_call "$work/old72" bruvio72 "7.2 saved game over slot 1" salva1.dt salva1.grh parti1.grh; fi
  if wanted schemi72; then cut_each_call "$work/old72" bruvio72 "7.2 schemi.tip" schemi.tip; fi
fi
if wanted proce35 || wanted rese35 || wanted score35; then
  prepare_35
  final_of "$work/old35" bruvio35
  for file in proce.tip rese.tmp score.max; do
    if wanted "${file%%.*}35"; then cut_each_call "$work/old35" bruvio35 "3.5 $file" "$file"; fi
  done
fi
((failures == 0))
