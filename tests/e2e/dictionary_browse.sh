#!/bin/sh
# Plays English levels 1 to 6 headless, finding every bonus word the tray
# allows, then browses the dictionaries on level 6: the main dictionary page
# by page, the small dictionary of a tapped solved cell, the bonus-word list
# and a word's detail. The words come from the shipped levels (the game's own
# content commands), so the run follows the content wherever it changes.
# Usage: dictionary_browse.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
# A player who has had the first-play guides (guides_first_play.txt covers them).
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1);
SQL
python3 "$source_dir/tests/e2e/dictionary_browse.py" make "$letterfall" "$source_dir/assets" \
  > dictionary_browse.txt
"$letterfall" --headless --resources "$source_dir/assets" --data-dir "$out/data" \
  --seed 1 --device-language English --script dictionary_browse.txt
python3 "$source_dir/tests/e2e/dictionary_browse.py" check .
