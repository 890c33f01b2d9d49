#!/bin/sh
# Runs fullscreen_window.txt in a real window on a virtual X display, then
# starts again to see the fullscreen state and window size come back.
# Skipped (exit 77) where xvfb-run is missing.
# Usage: fullscreen_window.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
command -v xvfb-run > /dev/null 2>&1 || { echo "skipped: no xvfb-run"; exit 77; }
# The X and D-Bus client libraries keep a few allocations to the end; leak
# checks of our own code are the headless runs'.
# The test presets choose SDL's dummy video driver; this test wants X.
run() {
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$letterfall" --resources "$source_dir/assets" --data-dir "$out/data" "$@"
}
run --script "$source_dir/tests/e2e/fullscreen_window.txt"
test "$(sqlite3 "$out/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='desktop_fullscreen'")" = 1
printf 'frames 5\nexpect window.fullscreen == true\nkey F11\nframes 5\nscreenshot windowed.png\n' \
  > "$out/again.txt"
run --script "$out/again.txt"
test "$(sqlite3 "$out/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='desktop_fullscreen'")" = 0
# Out of fullscreen the window has its remembered size again: the first
# start's, 85 % of the 1024-pixel screen's height at 9:16.
size=$(python3 -c "import struct,sys; print('%dx%d' % struct.unpack('>II', open(sys.argv[1],'rb').read(24)[16:24]))" "$out/windowed.png")
test "$size" = 489x870 || { echo "windowed size $size, not 489x870"; exit 1; }
