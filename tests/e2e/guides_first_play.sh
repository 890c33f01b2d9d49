#!/bin/sh
# Runs guides_first_play.txt on a fresh data folder, checks the guide keys
# and the reminders written on leaving; then guides_second_run.txt on the
# same folder, after which no reminder is left.
# Usage: guides_first_play.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
run() {
  "$letterfall" --headless --seed 1 --device-language English --now 2026-03-10T19:00:00 \
    --resources "$source_dir/assets" --data-dir "$out/data" --script "$here/$1"
}
fail() { echo "$1"; exit 1; }
run guides_first_play.txt
for shot in banner_daily_locked.png guide_first_word.png guide_second_word.png guide_shuffle.png \
            guide_bonus_word.png; do
  test -s "$shot" || fail "missing screenshot $shot"
done
results=$(sqlite3 "$out/data/prefs.sqlite3" <<'SQL'
SELECT 'level 1 guide seen: ' || (SELECT value = 1 FROM prefs WHERE key = 'First_Play_Level_1');
SELECT 'level 3 guide seen: ' || (SELECT value = 1 FROM prefs WHERE key = 'First_Play_Level_3');
SELECT 'bonus guide seen: ' || (SELECT value = 1 FROM prefs WHERE key = 'First_onBonusWordReveal');
SELECT 'reminder ids kept: ' || (SELECT COUNT(*) = 4 FROM prefs WHERE key LIKE 'key_invite_notification_id%' AND value > 0);
SQL
)
echo "$results"
echo "$results" | grep -qv ': 1$' && fail "store check failed"
notes="$out/data/notifications.json"
test "$(grep -c '"id"' "$notes")" -eq 4 || fail "expected four reminders in $notes"
grep -q '"due": "2026-03-10T20:00:00"' "$notes" || fail "the first reminder is not due at 20:00"
grep -q 'You might try the word [A-Z]*!' "$notes" || fail "no word suggestion"
run guides_second_run.txt
grep -q '"id"' "$notes" && fail "reminders left after the second run: $(cat "$notes")"
exit 0
