#!/usr/bin/env bash
# Builds the programs and starts edition 7.2 in a window, in a per-user copy of its game
# directory (made on first run; the high scores and saved games there are never overwritten).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"

games=build/release/games
home_dir="${XDG_DATA_HOME:-$HOME/.local/share}/bruvio"
bash assets/install_user_copy.sh "$games/bruvio72" "$home_dir/bruvio72"
cd "$home_dir/bruvio72"
exec ./bruvio72
