#!/bin/sh
# Makes or refreshes a player's own copy of a game directory:
#   install_user_copy.sh GAME_DIR USER_DIR
# Programs and shipped data are copied over; the high-score table and everything the game
# writes (saved games, choices) stay as the player left them.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 GAME_DIR USER_DIR" >&2
  exit 2
fi
src=$1
dst=$2
if [ ! -d "$src" ]; then
  echo "$0: no game directory $src" >&2
  exit 1
fi
mkdir -p "$dst"
# The files are copied beside their places first, all at once, then each takes its place in one
# step (a rename); a cut leaves every file whole, old or new.
stage="$dst/.install.$$"
trap 'rm -rf "$stage"' EXIT
mkdir "$stage"
set --
for file in "$src"/* "$src"/.[!.]*; do
  [ -f "$file" ] || continue
  name=${file##*/}
  # The high scores and the processor choice are the player's once they exist.
  case "$name" in
    score.max|proce.tip) [ -e "$dst/$name" ] && continue ;;
  esac
  set -- "$@" "$file"
done
[ $# -gt 0 ] || exit 0
cp -p "$@" "$stage/"
set --
for file in "$stage"/* "$stage"/.[!.]*; do
  [ -f "$file" ] || continue
  set -- "$@" "$file"
done
mv -f "$@" "$dst/"
