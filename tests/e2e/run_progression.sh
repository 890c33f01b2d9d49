#!/bin/sh
# Runs one progression script (NAME.txt) on a fresh data folder in OUT with
# the game, headless, then checks the store with NAME.sql when there
# is one (every line must end in ": 1"). A NAME.pre.sh next to the script
# may prepare the run (a local configuration server); it gets OUT. A
# NAME.seed.sql fills the store before the run (a returning player), the
# files of a NAME.data folder are put into the data folder, and a NAME.args
# holds more options for the game (--now, --window).
# Usage: run_progression.sh LETTERFALL SOURCE_DIR OUT NAME
set -eu
letterfall=$1
source_dir=$2
out=$3
name=$4
here="$source_dir/tests/e2e"
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
if [ -f "$here/$name.sh" ]; then
  exec sh "$here/$name.sh" "$letterfall" "$source_dir" "$out"
fi
if [ -f "$here/$name.seed.sql" ]; then
  sqlite3 "$out/data/prefs.sqlite3" < "$here/$name.seed.sql"
fi
if [ -d "$here/$name.data" ]; then
  cp "$here/$name.data/"* "$out/data/"
fi
args=""
if [ -f "$here/$name.args" ]; then
  args=$(cat "$here/$name.args")
fi
# shellcheck disable=SC2086
"$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" --data-dir "$out/data" $args --script "$here/$name.txt"
if [ -f "$here/$name.sql" ]; then
  results=$(sqlite3 "$out/data/prefs.sqlite3" < "$here/$name.sql")
  echo "$results"
  if [ -z "$results" ] || echo "$results" | grep -qv ': 1$'; then
    echo "store check failed"
    exit 1
  fi
fi
