#!/bin/sh
# The shipped assets with the English entry taken out of the level archive:
# PLAY shows a notice and stays home, and no coins are paid.
# Usage: empty_level_list.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
cp -r "$source_dir/assets" "$out/assets"
zip -q -d "$out/assets/Data/levels_word.zip" en_levels.txt
"$letterfall" --headless --seed 1 --device-language English --resources "$out/assets" \
  --data-dir "$out/data" --script "$source_dir/tests/e2e/empty_level_list.txt"
coins=$(sqlite3 "$out/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'player_own_coins';")
echo "coins stored: $coins"
[ "$coins" = "200" ] || [ "$coins" = "200.0" ] || { echo "coins were paid"; exit 1; }
