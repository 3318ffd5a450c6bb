#!/usr/bin/env bash
# The speed figures of edition 7.2, for two builds side by side in one run on this machine.
usage() {
  cat <<'EOF'
usage: bash scripts/speed_bench.sh [--runs N] [--window] [--tests] BUILD_DIR...

For each BUILD_DIR (a release build tree; e.g. one built from an older commit and this one), the
runs of the builds interleaved, best and median of N (default 7):
  - the long game headless without sound (bruvio72/bench/long_walk.script: board 1, the hero
    walking right and left until he starves), in virtual seconds per host second, as that
    build's own vpc_bench measures it;
  - the same game writing its WAV file, as the ratio of its time to the time without sound,
    both measured from outside, and the same ratio of their processor time (the WAV is made on
    a thread of its own: the time a person waits, and the work the machine does);
  - the start and "quit" of edition 7.2 headless, measured from outside (best of 20);
  - with --window: scripts/window_bench.sh --dosbox over all the builds (the window's
    processor share next to DOSBox's, and the keys at random moments);
  - with --tests: the test suite of BUILD_DIR and of the sanitizer build beside it
    (BUILD_DIR/../sanitize), if there is one, with the slowest tests.
It prints the machine's load at the start and at the end: the figures of a loaded machine are
slower, the ratios between the builds less so.
EOF
}
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=7
window=0
tests=0
builds=()
while (($#)); do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --runs) runs=$2; shift ;;
    --window) window=1 ;;
    --tests) tests=1 ;;
    -*) usage >&2; exit 2 ;;
    *) builds+=("$(cd "$1" && pwd)") ;;
  esac
  shift
done
((${#builds[@]})) || { usage >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
long=$root/bruvio72/bench/long_walk.script
echo quit > "$work/quit.script"
echo "$(nproc) cores, load at the start $(cut -d' ' -f1-3 /proc/loadavg)"

# A game directory per build, its files as old as the build made them (as installed files
# are), the setup left out, the slow machine chosen.
for i in "${!builds[@]}"; do
  cp -r --preserve=timestamps "${builds[$i]}/games/bruvio72" "$work/game$i"
  rm -f "$work/game$i/ritmo2"
  printf '0\r\n' > "$work/game$i/proce.tip"
  touch -d '1 hour ago' "$work/game$i/proce.tip"
done

# Seconds of one headless run of the game in directory $1 with script $2 and audio $3, from
# outside: "WALL CPU", the processor time of the whole process tree (every thread, every child).
run_seconds() {
  (cd "$1" && VPC_VIDEO=headless VPC_SCRIPT="$2" VPC_AUDIO="$3" VPC_CLOCK="2023-04-02 10:00:00" python3 -c '
import resource, subprocess, sys, time
# The children'"'"'s times from before (a process keeps them across exec) are not the game'"'"'s.
before = resource.getrusage(resource.RUSAGE_CHILDREN)
start = time.perf_counter()
subprocess.run(["./bruvio72"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
wall = time.perf_counter() - start
use = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = use.ru_utime + use.ru_stime - before.ru_utime - before.ru_stime
print(f"{wall:.6f} {cpu:.6f}")')
}

# Best and median of the numbers on standard input.
best_median() { sort -g | awk '{v[NR]=$1} END {printf "%s %s\n", v[1], v[int((NR+1)/2)]}'; }
best_median_high() { sort -gr | awk '{v[NR]=$1} END {printf "%s %s\n", v[1], v[int((NR+1)/2)]}'; }

declare -A speed none wav start nonecpu wavcpu
for ((r = 0; r < runs; r++)); do
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    s=$("$b/platform/vpc_bench" --game "$work/game$i" bruvio72 "$long" | sed -n 's/.* = \([0-9.]*\) virtual s per host s/\1/p')
    speed[$i]+="$s "
    read -r wall cpu < <(run_seconds "$work/game$i" "$long" none)
    none[$i]+="$wall "
    nonecpu[$i]+="$cpu "
    read -r wall cpu < <(run_seconds "$work/game$i" "$long" "wav:$work/sound$i.wav")
    wav[$i]+="$wall "
    wavcpu[$i]+="$cpu "
    # Each run writes a new file, as a person's first run does: what a run costs must not
    # include letting go of the last run's file, nor the game's flush to the disk writing it.
    sha256sum < "$work/sound$i.wav" > "$work/sound$i.sha256"
    rm "$work/sound$i.wav"
  done
done
for ((r = 0; r < 20; r++)); do
  for i in "${!builds[@]}"; do start[$i]+="$(run_seconds "$work/game$i" "$work/quit.script" none | cut -d' ' -f1) "; done
done

echo
for i in "${!builds[@]}"; do
  echo "== ${builds[$i]}"
  read -r best median < <(tr ' ' '\n' <<< "${speed[$i]}" | grep . | best_median_high)
  printf '  long game headless, no sound:   best %6.0fx, median %6.0fx real time\n' "$best" "$median"
  read -r nbest nmedian < <(tr ' ' '\n' <<< "${none[$i]}" | grep . | best_median)
  read -r wbest wmedian < <(tr ' ' '\n' <<< "${wav[$i]}" | grep . | best_median)
  printf '  the same game writing its WAV:  %.2fx the time without (best %.1f ms against %.1f ms; medians %.1f, %.1f)\n' \
    "$(echo "$wbest / $nbest" | bc -l)" "$(echo "$wbest * 1000" | bc -l)" "$(echo "$nbest * 1000" | bc -l)" \
    "$(echo "$wmedian * 1000" | bc -l)" "$(echo "$nmedian * 1000" | bc -l)"
  read -r ncpu _ < <(tr ' ' '\n' <<< "${nonecpu[$i]}" | grep . | best_median)
  read -r wcpu _ < <(tr ' ' '\n' <<< "${wavcpu[$i]}" | grep . | best_median)
  printf '                                  %.2fx the processor time without (best %.1f ms against %.1f ms)\n' \
    "$(echo "$wcpu / $ncpu" | bc -l)" "$(echo "$wcpu * 1000" | bc -l)" "$(echo "$ncpu * 1000" | bc -l)"
  read -r sbest smedian < <(tr ' ' '\n' <<< "${start[$i]}" | grep . | best_median)
  printf '  start and quit, headless:       best %.2f ms, median %.2f ms (of 20)\n' \
    "$(echo "$sbest * 1000" | bc -l)" "$(echo "$smedian * 1000" | bc -l)"
done
# The builds must have made the same game and the same sound.
for i in "${!builds[@]}"; do
  cmp -s "$work/game0/end.txt" "$work/game$i/end.txt" || echo "the last screen of ${builds[$i]} differs"
  cmp -s "$work/sound0.sha256" "$work/sound$i.sha256" || echo "the WAV of ${builds[$i]} differs"
done
echo "load at the end $(cut -d' ' -f1-3 /proc/loadavg)"

if ((window)); then
  echo
  bash "$root/scripts/window_bench.sh" --dosbox "${builds[@]}"
fi

if ((tests)); then
  for b in "${builds[@]}"; do
    for tree in "$b" "$(dirname "$b")/sanitize"; do
      [[ -f $tree/CTestTestfile.cmake ]] || continue
      echo
      echo "== tests of $tree (load $(cut -d' ' -f1-3 /proc/loadavg))"
      start=$EPOCHREALTIME
      (cd "$tree" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1 ctest -j"$(nproc)" > "$work/ctest.log" 2>&1) || echo "  some tests failed"
      printf '  %.1f s; the slowest:\n' "$(echo "$EPOCHREALTIME - $start" | bc -l)"
      grep -E 'Test +#' "$work/ctest.log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -gr | awk 'NR <= 3' |
        sed 's/^/    /'
    done
  done
fi
