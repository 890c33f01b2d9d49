#!/bin/sh
# The coin store end to end: store_purchases.txt buys a coin pack, watches a
# video and buys ad removal; store_purchases_restart.txt starts again without
# adverts; store_purchases_restore.txt is a new install (no progress, the same
# store account) whose Restore button brings ad removal back. The store is
# checked with SQL after each run.
# Usage: store_purchases.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
run() {
  "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
    --data-dir "$out/data" --script "$here/$1"
}
check() {  # check SQL: every line must end in ": 1"
  results=$(sqlite3 "$out/data/prefs.sqlite3" "$1")
  echo "$results"
  if [ -z "$results" ] || echo "$results" | grep -qv ': 1$'; then
    echo "store check failed"
    exit 1
  fi
}
sqlite3 "$out/data/prefs.sqlite3" < "$here/store_purchases.seed.sql"
run store_purchases.txt
check "SELECT 'two purchases counted: ' || (value = 2) FROM prefs WHERE key = 'player_iap_count';
SELECT 'coins of the pack and the video: ' || (value = 275.0) FROM prefs WHERE key = 'player_own_coins';
SELECT 'ad removal stored: ' || (value = 1) FROM prefs WHERE key = 'DontShowADEveryAgain';
SELECT 'each purchase paid once: ' || (count(*) = 2) FROM prefs WHERE key LIKE 'iap_granted_%';"
grep -q '"state": *"owned"' "$out/data/billing_account.json" || { echo "ad removal not owned"; exit 1; }
echo "ad removal owned by the account: 1"

run store_purchases_restart.txt
check "SELECT 'no interstitial recorded: ' || (count(*) = 0) FROM prefs WHERE key = 'last_Show_Interstital_level_Key';"

rm "$out/data/prefs.sqlite3"*
run store_purchases_restore.txt
check "SELECT 'ad removal restored: ' || (value = 1) FROM prefs WHERE key = 'DontShowADEveryAgain';
SELECT 'a restore is not a purchase: ' || (count(*) = 0) FROM prefs WHERE key = 'player_iap_count' AND value > 0;"
