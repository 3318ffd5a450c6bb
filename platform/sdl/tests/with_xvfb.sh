#!/usr/bin/env bash
# Runs a command on an Xvfb display of its own (1920x1080, 24 bits). Runs side by side (other
# builds' tests) must never share a server: a display number is drawn at random, and the server
# counts as ours only when it said it is ready (SIGUSR1, as it does for a parent that ignores
# that signal) and the display's lock file names it.
set -euo pipefail
dir=$(mktemp -d)
server=""
trap '[ -n "$server" ] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }; rm -rf "$dir"' EXIT
trap : USR1
for _ in $(seq 20); do
  display=$((100 + RANDOM % 9000))
  (trap '' USR1; exec Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$dir/log" 2>&1) &
  server=$!
  wait "$server" || true  # ends with the signal, or when the server gave up
  if kill -0 "$server" 2>/dev/null && [ "$(tr -d ' \n' < "/tmp/.X$display-lock" 2>/dev/null)" = "$server" ]; then
    status=0
    DISPLAY=":$display" "$@" || status=$?
    exit "$status"
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
done
echo "Xvfb did not start:" >&2
cat "$dir/log" >&2
exit 1
