#!/bin/sh
# Plays English level 1 headless on a fresh data folder (the guide seen) with the driver
# script play_level1.txt, keeps its screenshots and final dump in OUT, and
# checks the store with play_level1.sql.
# Usage: play_level1.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
# A player who has had the first-play guide (its own script covers it).
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('First_Play_Level_1', 'int', 1);
SQL
"$letterfall" --headless --resources "$source_dir/assets" --data-dir "$out/data" \
  --seed 1 --device-language English --script "$source_dir/tests/e2e/play_level1.txt"
for shot in play_level1_start.png play_level1_hint.png play_level1_last_word_flying.png; do
  test -s "$shot" || { echo "missing screenshot $shot"; exit 1; }
done
results=$(sqlite3 "$out/data/prefs.sqlite3" < "$source_dir/tests/e2e/play_level1.sql")
echo "$results"
if echo "$results" | grep -qv ': 1$'; then
  echo "store check failed"
  exit 1
fi
