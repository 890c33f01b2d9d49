#!/bin/sh
# Seeds a player at level 10 (a rating level, the guides seen), runs
# rating_support_mail.txt and checks the support mail draft it leaves.
# Usage: rating_support_mail.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
fail() { echo "$1"; exit 1; }
sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('language', 'int', 0), ('IsFirstIn_Letterfall', 'int', 0),
  ('player_own_coins', 'float', 200.0), ('play_before', 'int', 0),
  ('current_unlock_level', 'int', 10), ('last_playing_order', 'int', 10),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1), ('First_Play_Level_8', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1), ('first_FinishSeries_AtChapterSelectPage', 'int', 1);
SQL
# These players are past the adverts' levels; their network is off so that
# the flows here run without interstitials (their own scripts cover those).
printf '{"ads": {"available": false}}\n' > "$out/data/settings.json"
"$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
  --data-dir "$out/data" --script "$here/rating_support_mail.txt"
test -s rating_popup.png || fail "missing screenshot rating_popup.png"
test -s "$out/data/ScreenShot.png" || fail "no screenshot"
# The mail goes to the mail program as a mailto: link (logged by the headless opener).
link=$(grep -o 'open: mailto:.*' "$out/data/log.txt" | tail -1 | cut -c7-)
test -n "$link" || fail "no support mail link"
fields=$(python3 - "$link" <<'PY'
import sys, urllib.parse
link = sys.argv[1]
address, _, query = link[len("mailto:"):].partition("?")
fields = urllib.parse.parse_qs(query, keep_blank_values=True)
print("To:" + address)
print("Subject:" + fields["subject"][0])
print(fields["body"][0].replace("\r\n", "\n"))
PY
)
echo "$fields" | grep -q '^To:support@letterfall.net$' || fail "no recipient"
echo "$fields" | grep -q '^Subject:Game Support (Letterfall)$' || fail "no subject"
echo "$fields" | grep -q 'ScreenShot.png' || fail "the body does not name the screenshot"
body=$fields
echo "$body" | grep -q '^-_-' || fail "no rating lead-in"
echo "$body" | grep -q '^Level:11' || fail "no level fact (the unlocked level)"
echo "$body" | grep -q '^Language:English$' || fail "no language name"
echo "$body" | grep -q '^Resolution:1080 \* 1920' || fail "no resolution fact"
echo "$body" | grep -q '7590317246qx' && fail "a setting leaked into the mail"
rated=$(sqlite3 "$out/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'did_rate_flag'")
test "$rated" = 1 || fail "the rating was not recorded"
exit 0
