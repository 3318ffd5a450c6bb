#!/bin/sh
# Contact sheets of the built pictures, each picture labelled with its file name and what it
# shows, and scaled to how it shows on a 4:3 screen:
#   preview.sh TOOL OUT_DIR NAME:GAME_DIR:MODE ...
# MODE is 640 for the games in the 640x200 mode (pixels 2.4 times taller than wide) and 320
# for the first edition's 320x200 mode (1.2 times); 256-colour ".grf" pictures are 320x200.
set -eu
tool=$1; out=$2; shift 2
mkdir -p "$out"
for edition in "$@"; do
  name=${edition%%:*}; rest=${edition#*:}; game=${rest%%:*}; mode=${rest##*:}
  ppm="$out/$name-ppm"
  rm -rf "$ppm"; mkdir -p "$ppm"
  "$tool" "$game" "$ppm"
  cd "$ppm"
  if [ "$mode" = 640 ]; then tall=960; else tall=480; fi
  small=$(for f in *grh.ppm; do w=$(identify -format '%w' "$f"); [ "$w" -le 48 ] && echo "$f"; done)
  large=$(ls *grh.ppm | grep -v -x -F "$(echo "$small")" || true)
  montage -label '%c' $small -filter point -resize 400%x${tall}% -tile 12x -geometry +6+6 \
    -background '#303030' -fill white -pointsize 14 "$out/$name-cells.png"
  if [ -n "$large" ]; then
    montage -label '%c' $large -filter point -resize 200%x$((tall / 2))% -tile 2x -geometry +6+6 \
      -background '#303030' -fill white -pointsize 14 "$out/$name-large.png"
  fi
  if ls *grf.ppm >/dev/null 2>&1; then
    montage -label '%c' *grf.ppm -filter point -resize 400%x480% -tile 2x -geometry +6+6 \
      -background '#303030' -fill white -pointsize 14 "$out/$name-256.png"
  fi
  cd - >/dev/null
done
echo "contact sheets in $out"
