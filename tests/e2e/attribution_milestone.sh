#!/bin/sh
# A player who never paid, has seen 2 adverts and completed 10 levels since
# the counters were last read, completes level 15, the first milestone:
# the milestone is reported "yes" and its attribution event goes to
# analytics.jsonl with the shipped token, once; the counters start again at
# 0 and the milestone is marked as sent.
# Usage: attribution_milestone.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
cd "$out"
python3 "$here/attribution_milestone.py" script "$letterfall" "$source_dir/assets" > milestone.txt
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('language', 'int', 0), ('IsFirstIn_Letterfall', 'int', 0),
  ('player_own_coins', 'float', 500.0), ('play_before', 'int', 0),
  ('current_unlock_level', 'int', 15), ('last_playing_order', 'int', 15),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_Play_Level_8', 'int', 1), ('another_day', 'text', '20260504'),
  ('Complete_Game_Count', 'int', 9), ('Complete_AdDisplay_Count', 'int', 2);
SQL
# The ad network is off: an interstitial after the milestone level would count a new advert.
printf '{"ads": {"available": false}}\n' > "$out/data/settings.json"
"$letterfall" --headless --seed 1 --now 2026-05-04T10:00:00 --device-language English \
  --resources "$source_dir/assets" --data-dir "$out/data" --script milestone.txt
python3 "$here/attribution_milestone.py" check "$out/data/analytics.jsonl"
results=$(sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
SELECT 'milestone marked as sent: ' || (value = 1) FROM prefs WHERE key = 'ADjust_Complete_Level_15';
SELECT 'games counter restarted: ' || (value = 0) FROM prefs WHERE key = 'Complete_Game_Count';
SELECT 'advert counter restarted: ' || (value = 0) FROM prefs WHERE key = 'Complete_AdDisplay_Count';
SQL
)
echo "$results"
if [ -z "$results" ] || echo "$results" | grep -qv ': 1$'; then
  echo "store check failed"
  exit 1
fi
