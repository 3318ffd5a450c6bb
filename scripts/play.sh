#!/usr/bin/env bash
# Builds the programs (not the tests) and starts one in a window, in the player's own copy of
# its game directory (made on first run; the high scores, choices and saved games there are kept).
#   bash scripts/play.sh [vetrina|bruvio72|ritmo2|bruvio35|bruvio|bruvio_early]
# Without an argument the title launcher starts, which then hands over to edition 7.2.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-vetrina}
case "$program" in
  vetrina|bruvio72|ritmo2) edition=bruvio72 ;;
  bruvio35) edition=bruvio35 ;;
  bruvio|bruvio_early) edition=bruvio ;;
  *) echo "usage: $0 [vetrina|bruvio72|ritmo2|bruvio35|bruvio|bruvio_early]" >&2; exit 2 ;;
esac

bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
echo "Building the six programs and their game directories in build/release (the first time takes a while)..."
cmake --build build/release -j"$(nproc)" --target games

user_dir="${XDG_DATA_HOME:-$HOME/.local/share}/bruvio/$edition"
bash assets/install_user_copy.sh "build/release/games/$edition" "$user_dir"
cd "$user_dir"
exec "./$program"
