#!/bin/sh
# Seeds a player at level 8 (the last level of the first English series,
# the guides of levels 1 and 3 seen),
# then runs first_series_to_chapters.txt and checks the store.
# Usage: first_series_to_chapters.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('language', 'int', 0), ('IsFirstIn_Letterfall', 'int', 0),
  ('player_own_coins', 'float', 200.0), ('play_before', 'int', 0),
  ('current_unlock_level', 'int', 8), ('last_playing_order', 'int', 8),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1);
SQL
# These players are past the adverts' levels; their network is off so that
# the flows here run without interstitials (their own scripts cover those).
printf '{"ads": {"available": false}}\n' > "$out/data/settings.json"
"$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" --data-dir "$out/data" \
  --script "$here/first_series_to_chapters.txt"
results=$(sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
SELECT 'series reward paid: ' || (value >= 250.0) FROM prefs WHERE key = 'player_own_coins';
SELECT 'unlocked level 9: ' || (value = 9) FROM prefs WHERE key = 'current_unlock_level';
SELECT 'star-word guide seen: ' || (value = 1) FROM prefs WHERE key = 'First_Play_Level_8';
SELECT 'finished-series guide key set: ' || (value = 1) FROM prefs
  WHERE key = 'first_FinishSeries_AtChapterSelectPage';
SQL
)
test -s guide_star_word.png || results="$results
star-word guide screenshot: 0"
echo "$results"
if [ -z "$results" ] || test -s guide_star_word.png || results="$results
star-word guide screenshot: 0"
echo "$results" | grep -qv ': 1$'; then
  echo "store check failed"
  exit 1
fi
