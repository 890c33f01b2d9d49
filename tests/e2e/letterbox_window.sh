#!/bin/sh
# The game in a 4:3 and a 21:9 window on a virtual X display: nothing drawn
# outside the canvas but the frame (letterbox_check.py). The screenshots stay
# in OUT/4x3 and OUT/21x9. Skipped (exit 77) where xvfb-run is missing.
# Usage: letterbox_window.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
command -v xvfb-run > /dev/null 2>&1 || { echo "skipped: no xvfb-run"; exit 77; }
for shape in 4x3:1024x768 21x9:1400x600; do
  name=${shape%%:*}
  size=${shape#*:}
  mkdir -p "$out/$name"
  # The X and D-Bus client libraries keep a few allocations to the end.
  (cd "$out/$name" && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1600x1200x24" "$letterfall" --resources "$source_dir/assets" \
    --data-dir data --seed 1 --device-language English --window "$size" \
    --script "$source_dir/tests/e2e/letterbox_window.txt")
  python3 "$source_dir/tests/e2e/letterbox_check.py" "$out/$name/home.png" "$out/$name/play.png"
done
