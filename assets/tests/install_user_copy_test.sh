#!/bin/sh
# The player's copy: made whole on first run; later runs refresh the shipped files and keep
# the high-score table and saved games.
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/game"; user="$work/user/bruvio72"
mkdir -p "$game"
printf 'board v1' > "$game/schema.dt"
printf 'shipped scores' > "$game/score.max"
printf '0' > "$game/proce.tip"
printf 'program' > "$game/bruxƒ"
fail() { echo "FAIL: $1" >&2; exit 1; }

"$script" "$game" "$user"
[ "$(cat "$user/score.max")" = "shipped scores" ] || fail "first run copies score.max"
[ "$(cat "$user/bruxƒ")" = "program" ] || fail "first run copies the program named bruxƒ"

printf 'my scores' > "$user/score.max"
printf '1' > "$user/proce.tip"
printf 'saved game' > "$user/salva3.dt"
printf 'board v2' > "$game/schema.dt"
"$script" "$game" "$user"
[ "$(cat "$user/score.max")" = "my scores" ] || fail "a later run keeps the player's score.max"
[ "$(cat "$user/proce.tip")" = "1" ] || fail "a later run keeps the player's processor choice"
[ "$(cat "$user/salva3.dt")" = "saved game" ] || fail "a later run keeps saved games"
[ "$(cat "$user/schema.dt")" = "board v2" ] || fail "a later run refreshes shipped files"
if "$script" "$work/missing" "$user" 2>/dev/null; then fail "a missing game directory is an error"; fi
echo "install_user_copy: ok"
