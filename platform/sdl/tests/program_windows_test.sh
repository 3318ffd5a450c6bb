#!/usr/bin/env bash
# Each program's window on an X display of its own (run it through with_xvfb.sh): WM_CLASS
# "Bruvio" with the program's own name as instance, whatever its file is called, an icon, and
# no pointer over it, in a window and in fullscreen.
#   program_windows_test.sh WINDOW_PROBE GAMES_ROOT
set -euo pipefail
probe=$1
games=$2
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }; rm -rf "$work"' EXIT

# Edition 7.2 starts the processor menu first; the script answers it, and the game stands on
# its credits page.
printf '%s\n' 'until-text "- Processore -"' 'key Enter' 'until-text "Premi un tasto..."' 'wait 1000000000' \
  > "$work/past_the_menu.script"

failed=0
# check EDITION FILE INSTANCE [VARIABLE=VALUE...]
check() {
  local edition=$1 file=$2 instance=$3
  shift 3
  rm -rf "$work/game"
  cp -r "$games/$edition" "$work/game"
  (cd "$work/game" && exec env VPC_AUDIO=none "$@" "./$file") > "$work/log" 2>&1 &
  pid=$!
  echo "$file $*"
  if ! "$probe" "$instance" 90; then
    failed=1
    sed 's/^/  program: /' "$work/log"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

check bruvio72 bruvio72 bruvio72 VPC_SCRIPT="$work/past_the_menu.script"
check bruvio72 bruxƒ bruvio72 VPC_SCRIPT="$work/past_the_menu.script"
check bruvio72 ritmo2 ritmo2
check bruvio72 vetrina vetrina
check bruvio35 bruvio35 bruvio35
check bruvio bruvio bruvio
check bruvio bruvio_early bruvio_early
check bruvio35 bruvio35 bruvio35 VPC_FULLSCREEN=1
exit "$failed"
