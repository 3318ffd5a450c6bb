#!/usr/bin/env bash
# The window benchmark: edition 7.2 in a real window on a virtual X display, measured from outside.
usage() {
  cat <<'EOF'
usage: bash scripts/window_bench.sh [--dosbox] [--scale N] [BUILD_DIR...]

Runs edition 7.2 of each BUILD_DIR (default: build/release, built first) in a window on its own
Xvfb display (1920x1080, 24 bits, no window manager), with bruvio72/bench/window_play.script:
the setup's menu, the credits page standing still (the "static" figure), the board menu, 20 s
of play with the hero walking right and left ("play"), then 30 s in which the benchmark itself
presses Right and Left in turn ("keys": the time from a key press to the first change of the
play window on the screen). For each run it prints the time to the first pixel, each phase's
processor share of one core and presents a second, and the peak resident memory. Before the
window runs it prints the headless speed of the real game script walk_board1.script.

Before and after: give two build directories, e.g. one built from main and this one; both
run in this one invocation on this machine, one after the other, with the same script:
  git worktree add /tmp/main-tree main && cmake -S /tmp/main-tree -B /tmp/main-tree/build \
    -DCMAKE_BUILD_TYPE=Release && cmake --build /tmp/main-tree/build -j8
  bash scripts/window_bench.sh /tmp/main-tree/build build/release

Yardstick (--dosbox): also runs Debian's dosbox (apt-get install dosbox; a generic DOS emulator,
used only to compare) on the same display with a tiny program that polls the keyboard and
prints each key it reads, written out by this script as bytes, with the same phases by time:
5 s standing still, 20 s polling, 30 s of presses of "a" and "b" (any change of its window counts).

--scale N sets VPC_SCALE (default 1: a 640x480 window; dosbox's window is 640x400).
EOF
}
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dosbox=0
scale=1
builds=()
while (($#)); do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --dosbox) dosbox=1 ;;
    --scale) scale=$2; shift ;;
    -*) usage >&2; exit 2 ;;
    *) builds+=("$1") ;;
  esac
  shift
done
if ((${#builds[@]} == 0)); then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j8 >/dev/null
  builds=(build/release)
fi
tools=$root/build/release/platform
[ -x "$tools/window_bench" ] || { echo "build/release has no window_bench (install libxtst-dev libxdamage-dev)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A display of our own: Xvfb tells its number when it is ready.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
echo "display $DISPLAY (Xvfb 1920x1080x24, no window manager); $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

for build in "${builds[@]}"; do
  build=$(cd "$build" && pwd)
  echo
  echo "== $build"
  game=$work/game
  rm -rf "$game" "$work/headless"
  # The files as old as the build made them, as installed files are (the machine keeps in
  # memory only files that stood still before the program started).
  cp -r --preserve=timestamps "$build/games/bruvio72" "$game"
  cp -r --preserve=timestamps "$build/games/bruvio72" "$work/headless"
  rm -f "$work/headless/ritmo2"
  "$tools/vpc_bench" --game "$work/headless" bruvio72 "$root/bruvio72/tests/scripts/walk_board1.script"
  # One start of the clock, so that every run plays the same game (the boards' draws follow it).
  VPC_SCALE=$scale VPC_SCRIPT="$root/bruvio72/bench/window_play.script" VPC_CLOCK="2023-04-02 10:00:00" \
    "$tools/window_bench" --dir "$game" --region 0,0,0.45,1 -- ./bruvio72 2> "$work/stderr" || true
  sed 's/^/  stderr: /' "$work/stderr"
done

if ((dosbox)); then
  command -v dosbox >/dev/null || { echo "dosbox is not installed (apt-get install dosbox)" >&2; exit 2; }
  echo
  echo "== dosbox (yardstick)"
  mkdir -p "$work/dos"
  # mov ah,1; mov cx,2000h; int 10h: the cursor off (its blinking would count as changes); then
  # mov ah,1; int 16h; jz -6; mov ah,0; int 16h; mov ah,0Eh; int 10h; jmp -16: poll, read, print.
  printf '\xb4\x01\xb9\x00\x20\xcd\x10\xb4\x01\xcd\x16\x74\xfa\xb4\x00\xcd\x16\xb4\x0e\xcd\x10\xeb\xf0' > "$work/dos/poll.com"
  cat > "$work/dos/dosbox.conf" <<EOF
[sdl]
output=surface
[dosbox]
machine=vgaonly
[sblaster]
sbtype=none
[speaker]
pcspeaker=false
EOF
  # Letter keys: an arrow reads as character 0, which prints as a blank.
  "$tools/window_bench" --dir "$work/dos" --timed static=1:6,play=6:26,keys=26:56 --taps a,b -- \
    dosbox -conf "$work/dos/dosbox.conf" -c "mount c $work/dos" -c "c:" -c "poll.com" 2> "$work/stderr" || true
fi
