#!/usr/bin/env bash
# Runs every shell block of a page (the blocks fenced as ```sh) as written, each in a bash of its
# own that stops at the first failing command, from the top of a mirror of the repository whose
# build/release is the build under test; the blocks' scratch folders (mktemp) are made under WORK.
# Fails when a block ends with a status other than 0.
#   run_shell_blocks.sh PAGE SOURCE_DIR BUILD_DIR WORK
set -euo pipefail
page=$1 source=$2 build=$3 work=$4
rm -rf "$work"
mkdir -p "$work/top/build" "$work/tmp"
ln -s "$source/docs" "$work/top/docs"
ln -s "$build" "$work/top/build/release"
awk -v dir="$work" '/^```sh$/ { n++; file = sprintf("%s/block%d.sh", dir, n); on = 1; next }
                    /^```/ { on = 0; next }
                    on { print > file }' "$page"
shopt -s nullglob
blocks=("$work"/block*.sh)
if ((${#blocks[@]} == 0)); then
  echo "no shell blocks in $page"
  exit 1
fi
failed=0
for block in "${blocks[@]}"; do
  echo "--- $(basename "$block"): $(head -1 "$block")"
  if ! (cd "$work/top" && TMPDIR="$work/tmp" bash -e "$block"); then
    echo "--- $(basename "$block") failed"
    failed=1
  fi
done
[ "$failed" = 1 ] || rm -rf "$work/tmp"
exit "$failed"
