#!/bin/sh
# Level 30's play screen in windows of every common shape, headless: phones
# from 9:16 to 9:21, a 3:4 tablet, squarish and landscape windows, each beside
# a 9:16 window of the same height; then a 4:3 and a 21:9 desktop window on a
# virtual X display when xvfb-run is there. window_shapes.py checks the
# board and tray of each dump. The shots stay in OUT/<window>.
# Usage: window_shapes.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
prepare() {
  rm -rf "$out/$1"
  mkdir -p "$out/$1/data"
  sqlite3 "$out/$1/data/prefs.sqlite3" < "$here/window_shapes.seed.sql"
}
for window in 540x960 1080x2340 1080x2520 768x1024 1000x1000 405x720 1280x720 432x768 1366x768 \
  608x1080 1920x1080; do
  prepare "$window"
  (cd "$out/$window" && "$letterfall" --headless --seed 1 --device-language English \
    --resources "$source_dir/assets" --data-dir data --window "$window" \
    --script "$here/window_shapes.txt")
done
if command -v xvfb-run > /dev/null 2>&1; then
  for window in 1024x768 1400x600; do
    prepare "desktop-$window"
    # The X and D-Bus client libraries keep a few allocations to the end.
    (cd "$out/desktop-$window" && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
      xvfb-run -a -s "-screen 0 1600x1200x24" "$letterfall" --resources "$source_dir/assets" \
      --data-dir data --seed 1 --device-language English --window "$window" \
      --script "$here/window_shapes.txt")
  done
fi
python3 "$here/window_shapes.py" "$out"
