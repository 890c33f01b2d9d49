#!/usr/bin/env bash
# The loading screen's pacing: `letterfall bench startup` (headless, every
# frame drawn on the real 60 Hz beat) with the shipped content and with a
# copy of it whose English level list is grown to LEVELS levels (default
# 50000) by repeating the shipped ones. Prints one JSON object with, for
# each, the longest loading frame and the home screen's time, beside the
# loading screen's own timed floor.
# Usage: bench/loading_frames.sh LETTERFALL [LEVELS]
set -euo pipefail
letterfall=$(realpath "$1")
levels=${2:-50000}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The synthetic resources: the shipped ones, with a larger level archive.
mkdir -p "$work/assets/Data"
for entry in "$here/assets"/*; do
  [ "$(basename "$entry")" = Data ] || ln -s "$entry" "$work/assets/"
done
for entry in "$here/assets/Data"/*; do
  [ "$(basename "$entry")" = levels_word.zip ] || ln -s "$entry" "$work/assets/Data/"
done
password=$(jq -r .archive_password "$here/assets/settings.json")
cp "$here/assets/Data/levels_word.zip" "$work/assets/Data/levels_word.zip"
(cd "$work" && unzip -q -P "$password" "$here/assets/Data/levels_word.zip" en_levels.txt)
python3 - "$work/en_levels.txt" "$levels" <<'PY'
import json, sys
path, count = sys.argv[1], int(sys.argv[2])
shipped = json.load(open(path))["LevelItems"]
grown = []
for i in range(count):
    level = dict(shipped[i % len(shipped)])
    level["order"] = i + 1
    grown.append(level)
json.dump({"LevelItems": grown}, open(path, "w"), separators=(",", ":"))
PY
(cd "$work" && zip -q -P "$password" assets/Data/levels_word.zip en_levels.txt)

run() { "$letterfall" bench startup --resources "$1"; }
shipped=$(run "$here/assets")
grown=$(run "$work/assets")
echo "{\"shipped\":$shipped,\"levels\":$levels,\"grown\":$grown}"
