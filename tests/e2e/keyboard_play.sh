#!/bin/sh
# Runs keyboard_play.txt for a player who has had the first-play guides
# (guides_first_play.txt covers them), then nothing else to check.
# Usage: keyboard_play.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_Play_Level_8', 'int', 1), ('First_onBonusWordReveal', 'int', 1);
SQL
exec "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
  --data-dir "$out/data" --script "$source_dir/tests/e2e/keyboard_play.txt"
