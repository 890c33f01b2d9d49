#!/bin/sh
# The banner's room on the clue play screen, for a player past the banner's
# level in both modes, at a phone's window and a landscape one.
# Usage: clue_banner.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
cd "$out"
for window in 1080x1920 1280x720; do
  rm -rf "data_$window"
  mkdir "data_$window"
  sqlite3 "data_$window/prefs.sqlite3" < "$here/clue_banner.seed.sql"
  echo "window $window"
  "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
    --data-dir "data_$window" --window "$window" --script "$here/clue_banner.txt"
done
