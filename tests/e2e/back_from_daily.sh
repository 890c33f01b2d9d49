#!/bin/sh
# The back-from-daily script for a player at level 20 whose day's gift was
# taken, at the default window and on a tablet's 3:4 window (the board lays
# out at another scale; what is kept must not depend on it).
# Usage: back_from_daily.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
cd "$out"
for window in 540x960 768x1024; do
  rm -rf "data_$window"
  mkdir "data_$window"
  sqlite3 "data_$window/prefs.sqlite3" < "$here/daily_challenge_level20.sql"
  sqlite3 "data_$window/prefs.sqlite3" "INSERT INTO prefs VALUES ('another_day', 'text', '20241105');"
  # No network: the flow runs without interstitials (their own scripts cover those).
  printf '{"ads": {"available": false}}\n' > "data_$window/settings.json"
  echo "window $window"
  "$letterfall" --headless --seed 7 --device-language English --resources "$source_dir/assets" \
    --data-dir "data_$window" --now 2024-11-05T10:00:00 --window "$window" \
    --script "$here/back_from_daily.txt"
done
