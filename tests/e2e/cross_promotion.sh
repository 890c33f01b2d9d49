#!/bin/sh
# The cross-promotion strip against a local game server on 127.0.0.1 that
# serves a PushConfig and two tiles (and a broken tile and an entry whose
# name would leave PushAsset/): a player at level 8 completes it, the strip
# slides in on the completion screen with two tiles and the buttons lifted,
# both shows and a click are reported and the store page opens. Then with
# the server down: the cached files still give the strip; a fresh player
# gets no strip and an ordinary completion screen; players at levels 11 and
# 20 get the strip at those completions too (unlocked 12 and 21). Finally a promoted app
# listed as installed is reported once and its tile leaves the strip.
# Usage: cross_promotion.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
helper="$here/cross_promotion.py"
cd "$out"
python3 "$helper" tiles "$out/www"
python3 "$helper" script "$letterfall" "$source_dir/assets" shown > shown.txt
python3 "$helper" script "$letterfall" "$source_dir/assets" hidden > hidden.txt

serve() {
  rm -f port
  python3 "$here/serve_folder.py" "$out/www" port &
  server_pid=$!
  while [ ! -s port ]; do sleep 0.1; done
  url="http://127.0.0.1:$(cat port)"
}
stop() { kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; }
trap 'kill ${server_pid:-0} 2>/dev/null || true' EXIT

fresh() {  # fresh DIR URL [LEVEL]: a player at level 8 (or LEVEL) who has seen the guides of levels 1 and 3
  # and taken today's gift (the game starts on Monday 2026-05-04 at 10:00)
  mkdir -p "$1"
  sqlite3 "$1/prefs.sqlite3" <<SQL
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('language', 'int', 0), ('IsFirstIn_Letterfall', 'int', 0),
  ('player_own_coins', 'float', 200.0), ('play_before', 'int', 0),
  ('current_unlock_level', 'int', ${3:-8}), ('last_playing_order', 'int', ${3:-8}),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('another_day', 'text', '20260504');
SQL
  # The ad network is off: the level-8 completion's interstitial is not what is looked at here.
  printf '{"game_server": "%s", "reachability_url": "", "ads": {"available": false}}\n' "$2" \
    > "$1/settings.json"
}
run() {  # run DIR SCRIPT
  "$letterfall" --headless --seed 1 --now 2026-05-04T10:00:00 --device-language English \
    --resources "$source_dir/assets" --data-dir "$1" --script "$2"
}

serve
fresh "$out/served" "$url"
run "$out/served" shown.txt
python3 "$helper" check "$out/served" served
cmp "$out/served/PushConfig" "$out/www/VozaRazari/CrossPromote_Common/PushConfig.json"
cmp "$out/served/PushAsset/com.example.wordgarden" "$out/www/VozaRazari/CrossPromote_Common/com.example.wordgarden"
test ! -e "$out/served/PushAsset/com.example.brokentile"
test "$(ls "$out/served/PushAsset" | wc -l)" -eq 2
test "$(sqlite3 "$out/served/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'com.example.wordgarden'")" = 1
cp strip.png "$out/strip_served.png"
stop

fresh "$out/cached" "$url"  # nothing listens there now
cp -r "$out/served/PushConfig" "$out/served/PushAsset" "$out/cached/"
run "$out/cached" shown.txt
python3 "$helper" check "$out/cached" cached

# Later completions the rule selects (unlocked 12 and 21) show the strip too.
for level in 11 20; do
  python3 "$helper" script "$letterfall" "$source_dir/assets" shown $level > shown$level.txt
  fresh "$out/level$level" "$url" $level
  cp -r "$out/served/PushConfig" "$out/served/PushAsset" "$out/level$level/"
  run "$out/level$level" shown$level.txt
  python3 "$helper" check "$out/level$level" cached
done

fresh "$out/down" "$url"
run "$out/down" hidden.txt
python3 "$helper" check "$out/down" down

serve
fresh "$out/installed" "$url"
cp -r "$out/served/PushConfig" "$out/served/PushAsset" "$out/installed/"
sqlite3 "$out/installed/prefs.sqlite3" \
  "INSERT INTO prefs VALUES ('com.example.wordgarden', 'int', 1), ('com.example.tilequest', 'int', 1)"
printf 'com.example.wordgarden\n' > "$out/installed/installed_apps.txt"
run "$out/installed" hidden.txt
stop
python3 "$helper" check "$out/installed" installed
test "$(sqlite3 "$out/installed/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'com.example.wordgarden'")" = 2
echo "cross-promotion: served, cached, server down and installed runs as expected"
