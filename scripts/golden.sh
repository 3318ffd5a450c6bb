#!/usr/bin/env bash
# The golden rounds: every round of scripts/rounds/rounds.txt, whose screenshots, text dumps,
# written files, exit status and error output must equal, byte for byte, the goldens stored in
# scripts/rounds/golden/<round>/. The speaker's WAV is stored as its SHA-256 (sound.sha256)
# beside a list of its tones (sound.tones: start, length, frequency), which is what a diff shows.
#   bash scripts/golden.sh check BUILD_DIR     runs the rounds; lists every difference, status 1 if any
#   bash scripts/golden.sh remake BUILD_DIR [ROUND...]
#       runs the rounds (all by default), replaces their goldens and shows what changed: the files
#       added, removed and changed, the diff of the text files, for each changed PNG the old and new
#       side by side in $GOLDEN_DIFF (default /tmp/golden-diff), for a changed sound the diff of the
#       tones and a sox stat of the old and new WAV.
# A run's WAVs are kept by digest in BUILD_DIR/golden/wav/, where remake finds the old one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
goldens=$root/scripts/rounds/golden
rounds=$root/scripts/rounds

# Turns a round's result folder into its golden form: the WAV becomes its digest and, with
# `tones`, its list of tones; the WAV itself moves to the build's store of WAVs.
reduce() {
  local dir=$1 store=$2 tones=${3:-}
  [[ -f $dir/sound.wav ]] || return 0
  local digest
  digest=$(sha256sum "$dir/sound.wav" | cut -d' ' -f1)
  echo "$digest" > "$dir/sound.sha256"
  [[ -z $tones ]] || python3 "$rounds/tones.py" "$dir/sound.wav" > "$dir/sound.tones"
  mkdir -p "$store"
  mv "$dir/sound.wav" "$store/$digest.wav"
}

record() {
  local build=$1 out=$2
  shift 2
  rm -rf "$out"
  mkdir -p "$(dirname "$out")"
  bash "$root/scripts/compare_runs.sh" record "$build" "$out" "$@" > "$out.log"
}

check() {
  local build=$1
  local out=$build/golden/made
  record "$build" "$out"
  local dir
  for dir in "$out"/*/; do reduce "${dir%/}" "$build/golden/wav"; done
  # sound.tones is made only by remake; the digest beside it stands for the WAV.
  if diff -r -q -x sound.tones "$goldens" "$out"; then
    echo "golden rounds: $(find "$out" -type f | wc -l) files as stored"
  else
    echo "golden rounds differ from scripts/rounds/golden (made in $out);"
    echo "look with: bash scripts/golden.sh remake $build"
    exit 1
  fi
}

# Old and new PNG side by side, scaled up, with the pixels that differ marked in red between them.
side_by_side() {
  local old=$1 new=$2 out=$3
  local marks
  marks=$(mktemp --suffix=.png)
  compare "$old" "$new" -compose src -highlight-color red -lowlight-color white "$marks" 2>/dev/null || true
  convert "$old" "$marks" "$new" -scale 200% -bordercolor gray -border 4 +append "$out"
  rm -f "$marks"
}

sound_stat() { sox "$1" -n stat 2>&1 | sed -n '1,4p;8,9p;14,15p'; }

remake() {
  local build=$1
  shift
  local out=$build/golden/made
  local store=$build/golden/wav
  local view=${GOLDEN_DIFF:-/tmp/golden-diff}
  record "$build" "$out" "$@"
  rm -rf "$view"
  mkdir -p "$view"
  local dir name
  for dir in "$out"/*/; do
    dir=${dir%/}
    name=$(basename "$dir")
    reduce "$dir" "$store" tones
    local old=$goldens/$name
    mkdir -p "$old"
    local file
    while read -r file; do
      local a=$old/$file b=$dir/$file
      if [[ ! -e $a ]]; then
        echo "added   $name/$file"
      elif [[ ! -e $b ]]; then
        echo "removed $name/$file"
      elif ! cmp -s "$a" "$b"; then
        echo "changed $name/$file"
        case $file in
          *.png) side_by_side "$a" "$b" "$view/${name}_${file}"
                 echo "        old | differing pixels | new: $view/${name}_${file}" ;;
          *.txt|*.tones|*.tip|*.tmp|*.max) diff "$a" "$b" | sed 's/^/        /' | head -40 || true ;;
          sound.sha256)
            local was now
            was=$store/$(cat "$a").wav
            now=$store/$(cat "$b").wav
            if [[ -f $was ]]; then
              paste <(echo old; sound_stat "$was") <(echo new; sound_stat "$now") | sed 's/^/        /'
            else
              echo "        (the old WAV is not in $store; the diff of sound.tones shows the change)"
            fi ;;
        esac
      fi
    done < <( (cd "$old" && find . -type f -printf '%P\n'; cd "$dir" && find . -type f -printf '%P\n') | sort -u)
    rm -rf "$old"
    cp -r "$dir" "$old"
  done
  # Rounds no longer in the table lose their goldens when all are re-made.
  if [[ $# -eq 0 ]]; then
    for dir in "$goldens"/*/; do
      name=$(basename "$dir")
      [[ -d $out/$name ]] || { echo "removed $name (no longer a round)"; rm -rf "$dir"; }
    done
  fi
  echo "goldens re-made in scripts/rounds/golden; pictures to look at in $view"
}

[[ $# -lt 2 ]] || { [[ -d $2 ]] || { echo "no build directory $2" >&2; exit 2; }; set -- "$1" "$(cd "$2" && pwd)" "${@:3}"; }
case "${1:-}" in
  check) [[ $# -eq 2 ]] || { echo "usage: $0 check BUILD_DIR" >&2; exit 2; }; check "$2" ;;
  remake) [[ $# -ge 2 ]] || { echo "usage: $0 remake BUILD_DIR [ROUND...]" >&2; exit 2; }; remake "${@:2}" ;;
  *) sed -n 2,12p "$0" >&2; exit 2 ;;
esac
