#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo names (packaging/linux/
# screenshots/), with the game's own screenshot command, headless, in the
# game's own portrait shape, on throw-away data folders: the home screen, level 1
# being played, and level 30. Uses the settings the Debian package ships.
# Usage: tools/media/make_screenshots.sh [LETTERFALL]   (default build/release/src/app/letterfall)
set -euo pipefail
cd "$(dirname "$0")/../.."
letterfall=$(realpath "${1:-build/release/src/app/letterfall}")
unset LETTERFALL_STAND_INS  # as shipped: no stand-in adverts or shop
out=$(realpath packaging/linux/screenshots)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {  # NAME LEVEL SCRIPT
  local name=$1 level=$2 script=$3
  mkdir -p "$work/$name/data"
  sqlite3 "$work/$name/data/prefs.sqlite3" <<SQL
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', $level), ('last_playing_order', 'int', $level),
  ('player_own_coins', 'float', 350.0), ('First_Play_Level_1', 'int', 1),
  ('First_Play_Level_3', 'int', 1), ('First_onBonusWordReveal', 'int', 1);
SQL
  printf '%s\n' "$script" > "$work/$name/script.txt"
  (cd "$work/$name" && ASAN_OPTIONS=detect_leaks=0 "$letterfall" --headless --window 720x1280 \
    --seed 1 --device-language English --data-dir data --script script.txt > run.log 2>&1) \
    || { cat "$work/$name/run.log"; exit 1; }
  cp "$work/$name/$name.png" "$out/$name.png"
}

home=$'frames 130\nexpect scene == Home\ntap CloseButton\nframes 60\nscreenshot home.png'
play=$'frames 130\ntap CloseButton\nwait 2\ntap PlayButton\nframes 60\nexpect scene == GamePlay\nswipe HOW\nframes 90\nscreenshot play.png'
level30=$'frames 130\ntap CloseButton\nwait 2\ntap PlayButton\nframes 90\nexpect scene == GamePlay\nexpect level == 30\nscreenshot level30.png'
shot home 1 "$home"
shot play 1 "$play"
shot level30 30 "$level30"
ls -l "$out"
