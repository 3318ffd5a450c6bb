#!/bin/sh
# Contact sheets of the built pictures, each scaled to how it shows on a 4:3 screen:
#   preview.sh SOURCE_DIR GAME_DIR OUT_DIR
set -eu
game=$2; out=$3
tool=$(dirname "$out")/asset_preview_tool
rm -rf "$out/ppm"; mkdir -p "$out/ppm"
"$tool" "$game" "$out/ppm"
cd "$out/ppm"
# 640x200 pixels are 2.4 times taller than wide; 320x200 pixels 1.2 times.
montage $(ls *grh.ppm | grep -v -E '^(schema|brgra|vuoto|menupa)') -filter point -resize 400%x960% \
  -tile 12x -geometry +4+4 -background '#303030' "$out/cells_and_poses.png"
montage schema*cgrh.ppm -filter point -resize 200%x480% -tile 2x -geometry +4+4 -background '#303030' "$out/legends.png"
montage $(ls schema*grh.ppm | grep -v cgrh) -filter point -resize 200%x480% -tile 2x -geometry +4+4 \
  -background '#303030' "$out/overviews.png"
montage brgragrh.ppm vuotogrh.ppm menupagrh.ppm -filter point -resize 200%x480% -tile 1x -geometry +4+4 \
  -background '#303030' "$out/title_and_menus.png"
montage brpres33grf.ppm brpresgrf.ppm -filter point -resize 400%x480% -tile 2x -geometry +4+4 \
  -background '#303030' "$out/credits.png"
echo "contact sheets in $out"
