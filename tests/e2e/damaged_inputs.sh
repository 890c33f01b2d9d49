#!/bin/sh
# A returning player's edited or damaged files, on the real game, headless:
# a calendar out of order whose last year holds no month (the day's level is
# completed on it), the system date switched back and forth between two days
# (one gift, not one per start), and the store account deleted before a
# purchase (paid all the same). Usage: damaged_inputs.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
run() {  # run DATA_DIR NOW SCRIPT
  "$letterfall" --headless --seed 7 --device-language English --resources "$source_dir/assets" \
    --data-dir "$1" --now "$2" --script "$3"
}
value() { sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$2'"; }
player() {  # player DATA_DIR: a player at level 20, adverts off
  mkdir -p "$1"
  sqlite3 "$1/prefs.sqlite3" < "$here/daily_challenge_level20.sql"
  printf '{"ads": {"available": false}}\n' > "$1/settings.json"
}

# 1. The calendar: October 2024 starred, then an empty year out of order.
player calendar
printf '%s' '{"Years":[{"yearNum":2024,"Months":[{"MonthNum":10,"Days":[{"Day":3,"xing":1}],"Getxing":[]}]},{"yearNum":2023,"Months":[]}],"NewestDate":"11/1/2024"}' \
  > calendar/CalendarJson_en
cp -r calendar probe
run probe 2024-11-05T10:00:00 "$here/daily_challenge_probe.txt"
python3 "$here/daily_challenge_script.py" "$letterfall" "$source_dir/assets" probe.json \
  "$here/daily_challenge_play.txt" > play.txt
run calendar 2024-11-05T10:00:00 play.txt 2> calendar.err ||
  { tail -5 calendar.err; fail "the daily level on a damaged calendar"; }
grep -q "out of order" calendar.err || fail "no log line says the calendar was out of order"
python3 - calendar/CalendarJson_en <<'PY'
import json, sys
years = json.load(open(sys.argv[1]))["Years"]
assert [y["yearNum"] for y in years] == [2024], years
assert [m["MonthNum"] for m in years[0]["Months"]] == [10, 11], years
assert years[0]["Months"][1]["Days"] == [{"Day": 5, "xing": 1}], years
PY
echo "damaged calendar: the star is in November, October kept: 1"

# 2. The date toggled between two days: the gift of the later day, once.
cat > gift.txt <<'SCRIPT'
frames 130
expect daily.newDay == true
wait 2
expect popups.0 == DailyRewardPopup
tap GiftBoxButton1
wait 2
tap CollectButton
wait 2
expect daily.giftPaid == true
SCRIPT
cat > no_gift.txt <<'SCRIPT'
frames 130
expect daily.newDay == false
wait 2
expect popups.length == 0
SCRIPT
player clock
run clock 2024-11-06T09:00:00 gift.txt
coins=$(value clock player_own_coins)
for now in 2024-11-05T09:00:00 2024-11-06T10:00:00 2024-11-05T11:00:00; do
  run clock "$now" no_gift.txt 2> clock.err || fail "a gift again at $now"
done
grep -q "before the day of the last gift" clock.err || fail "no log line for the clock moved back"
[ "$(value clock player_own_coins)" = "$coins" ] || fail "coins changed without a gift"
run clock 2024-11-07T09:00:00 gift.txt || fail "no gift on the next day"
echo "clock toggled: one gift per later day: 1"

# 3. The store account deleted between two purchases: both are paid.
cat > buy.txt <<'SCRIPT'
frames 130
wait 2
expect popups.length == 0
tap SettingsButton
frames 30
tap StoreButton
frames 30
expect popups.0 == StorePopup
tap BuyButton_1
frames 10
tap ConfirmButton
frames 60
expect popups.length == 0
SCRIPT
player billing
sqlite3 billing/prefs.sqlite3 "INSERT INTO prefs VALUES ('another_day', 'text', '20241105')"
run billing 2024-11-05T10:00:00 buy.txt
rm billing/billing_account.json
run billing 2024-11-05T11:00:00 buy.txt
[ "$(value billing player_own_coins)" = "680.0" ] ||
  fail "coins $(value billing player_own_coins), not 200 + 2 x 240"
[ "$(sqlite3 billing/prefs.sqlite3 "SELECT count(*) FROM prefs WHERE key LIKE 'iap_granted_%'")" = 2 ] ||
  fail "the second purchase was not recorded as its own"
echo "account deleted, then a purchase: paid: 1"
