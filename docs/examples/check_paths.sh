#!/usr/bin/env bash
# Every path a page names exists: each word in backticks that holds a slash, or that starts with
# a dot, is looked for from the top of the tree.
#   bash docs/examples/check_paths.sh PAGE ROOT
set -euo pipefail
page=$1
root=$2
missing=0
checked=0
while read -r path; do
  checked=$((checked + 1))
  [[ -e $root/$path ]] || { echo "$page names $path, which does not exist" >&2; missing=1; }
done < <(grep -o '`[^` ]*`' "$page" | tr -d '`' | grep -E '/|^\.[a-z]' | sort -u)
((checked > 0)) || { echo "$page names no path" >&2; exit 1; }
((missing)) || echo "$checked paths, all there"
exit $missing
