#!/bin/sh
# The daily challenge on the real game, headless, for a player at level 20:
# the gift of a new day (picked and collected), the day's level played from
# the home screen's daily button (star cells, a bonus word), the completion's
# calendar button and the star flying onto today's cell; a restart the same
# day offers no gift and goes straight to the calendar; the next day brings
# a new gift and a new level. A probe run on a copy of the data finds the
# day's level first, so the main run knows which words to swipe (the seed
# makes both runs draw the same level). The store is checked with SQL and
# the calendar file as JSON. Usage: daily_challenge.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
cd "$out"
run() {  # run DATA_DIR NOW SCRIPT [SEED]
  "$letterfall" --headless --seed "${4:-7}" --device-language English --resources "$source_dir/assets" \
    --data-dir "$1" --now "$2" --script "$3"
}
check_sql() {  # check_sql SQL_FILE
  results=$(sqlite3 "$out/data/prefs.sqlite3" < "$1")
  echo "$results"
  if [ -z "$results" ] || echo "$results" | grep -qv ': 1$'; then
    echo "store check failed: $1"
    exit 1
  fi
}

sqlite3 data/prefs.sqlite3 < "$here/daily_challenge_level20.sql"
# These players are past the adverts' levels; their network is off so that
# the flows here run without interstitials (their own scripts cover those).
printf '{"ads": {"available": false}}\n' > data/settings.json

# ---- Probe: which level does the day draw? ----
cp -r data probe
run probe 2024-11-05T10:00:00 "$here/daily_challenge_probe.txt"
python3 "$here/daily_challenge_script.py" "$letterfall" "$source_dir/assets" probe.json \
  "$here/daily_challenge_play.txt" > play.txt

# ---- Day 1: gift, the daily level, the calendar ----
run data 2024-11-05T10:00:00 play.txt
for shot in daily_gift.png daily_gift_open.png daily_star_flight.png daily_calendar.png; do
  test -s "$shot" || { echo "missing screenshot $shot"; exit 1; }
done
check_sql "$here/daily_challenge_day1.sql"
python3 - "$out/data/CalendarJson_en" <<'PY'
import json, sys
text = open(sys.argv[1]).read()
calendar = json.loads(text)
assert text == json.dumps(calendar, separators=(",", ":")), "not compact JSON: " + text
assert calendar == {"Years": [{"yearNum": 2024, "Months": [{"MonthNum": 11,
    "Days": [{"Day": 5, "xing": 1}], "Getxing": []}]}], "NewestDate": "11/5/2024"}, text
print("calendar file: 1")
PY

# ---- Day 1 again: no gift, the daily button opens the calendar ----
run data 2024-11-05T18:00:00 "$here/daily_challenge_same_day.txt"

# ---- Day 2: a new gift and a new level ----
level1=$(sqlite3 data/prefs.sqlite3 "SELECT value FROM prefs WHERE key = 'en_DailyLevelIndex'")
# (another start, another seed: the draw is not made to repeat day 1)
run data 2024-11-06T09:00:00 "$here/daily_challenge_next_day.txt" 8
check_sql "$here/daily_challenge_day2.sql"
level2=$(sqlite3 data/prefs.sqlite3 "SELECT value FROM prefs WHERE key = 'en_DailyLevelIndex'")
if [ "$level1" = "$level2" ]; then
  echo "the next day kept the daily level $level1"
  exit 1
fi
echo "daily levels: $level1 then $level2"
