#!/bin/sh
# Plays English levels 1 to 6 headless, finding every bonus word the tray
# allows, then browses the dictionaries on level 6: the main dictionary page
# by page, the small dictionary of a tapped solved cell, the bonus-word list
# and a word's detail. The words come from the shipped levels (the game's own
# content commands), so the run follows the content wherever it changes.
# It runs on the design screen, a 3:4 tablet and a 9:19.5 phone, each in its
# own folder, where every popup must lie wholly on the screen.
# Usage: dictionary_browse.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
cd "$out"
python3 "$source_dir/tests/e2e/dictionary_browse.py" make "$letterfall" "$source_dir/assets" \
  > dictionary_browse.txt
for window in 1080x1920 768x1024 1080x2340; do
  mkdir -p "$out/$window/data"
  cd "$out/$window"
  # A player who has had the first-play guides (guides_first_play.txt covers them).
  sqlite3 data/prefs.sqlite3 <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1);
SQL
  "$letterfall" --headless --resources "$source_dir/assets" --data-dir "$out/$window/data" \
    --seed 1 --device-language English --window "$window" --script "$out/dictionary_browse.txt"
  python3 "$source_dir/tests/e2e/dictionary_browse.py" check "$out/$window"
done
