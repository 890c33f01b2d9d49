#!/bin/sh
# The desktop window on a 1366 x 768 laptop screen under a real window
# manager (openbox, when installed; bare Xvfb otherwise): the first start
# fits the screen; three restarts and a round trip through fullscreen leave
# the window exactly where it was; a place remembered off the screen is
# brought back; a window asked smaller than the minimum gets the minimum.
# The first start's screenshot stays in OUT. Skipped (exit 77) without xvfb-run.
# Usage: window_place.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
command -v xvfb-run > /dev/null 2>&1 || { echo "skipped: no xvfb-run"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
cat > "$out/session.sh" << 'EOF'
set -eu
letterfall=$1
source_dir=$2
out=$3
if command -v openbox > /dev/null 2>&1; then
  openbox > "$out/openbox.log" 2>&1 &
  wm=$!
  trap 'kill $wm 2> /dev/null || true' EXIT
  sleep 1
fi
game() {
  # The X and D-Bus client libraries keep a few allocations to the end.
  SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$letterfall" --resources "$source_dir/assets" \
    --data-dir "$out/data" --seed 1 --device-language English "$@"
}
place() { sqlite3 "$out/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='desktop_window'"; }
field() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(eval('d' + sys.argv[2]))" "$@"; }

printf 'frames 90\ndump %s/first.json\nscreenshot %s/first_start_1366x768.png\n' "$out" "$out" \
  > "$out/first.txt"
game --script "$out/first.txt"
# 85 % of the usable height, 9:16, centred.
size="$(field "$out/first.json" "['window']['width']")x$(field "$out/first.json" "['window']['height']")"
test "$size" = 367x653 || { echo "first start: $size, not 367x653"; exit 1; }
first=$(place)
test "$first" = "499,57,367,653" || { echo "first start at $first, not 499,57,367,653"; exit 1; }

printf 'frames 60\n' > "$out/again.txt"
for run in 2 3 4; do
  game --script "$out/again.txt"
  test "$(place)" = "$first" || { echo "start $run moved the window: $(place), was $first"; exit 1; }
done

printf 'frames 30\nkey F11\nframes 30\nexpect window.fullscreen == true\nkey F11\nframes 60\nexpect window.fullscreen == false\n' \
  > "$out/fullscreen.txt"
game --script "$out/fullscreen.txt"
test "$(place)" = "$first" || { echo "leaving fullscreen moved the window: $(place), was $first"; exit 1; }

# Left on a monitor that has gone.
sqlite3 "$out/data/prefs.sqlite3" "UPDATE prefs SET value='-2500,3000,540,960' WHERE key='desktop_window'"
game --script "$out/again.txt"
python3 - "$(place)" << 'PY'
import sys
x, y, w, h = map(int, sys.argv[1].split(","))
if x < 0 or y < 0 or x + w > 1366 or y + h > 768:
    sys.exit("off-screen window left at %s" % sys.argv[1])
PY

printf 'frames 30\ndump %s/small.json\n' "$out" > "$out/small.txt"
game --window 200x200 --script "$out/small.txt"
size="$(field "$out/small.json" "['window']['width']")x$(field "$out/small.json" "['window']['height']")"
test "$size" = 360x600 || { echo "asked 200x200, got $size, not the 360x600 minimum"; exit 1; }
EOF
# The test presets choose SDL's dummy video driver; this test wants X.
env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1366x768x24" sh "$out/session.sh" "$letterfall" "$source_dir" "$out"
