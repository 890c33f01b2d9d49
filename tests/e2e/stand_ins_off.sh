#!/bin/sh
# The game as the Debian package and the browser ship it, with the stand-ins
# of the ad network and the billing off (the test suite turns them on with
# LETTERFALL_STAND_INS; unset here). From level 1 to level 30: no advert, no
# video button, no shop in the settings, no sale offer; and the economy still
# pays (the daily gift gives coins). Screenshots of levels 1, 21 and 30 and of
# the settings popup are kept in OUT.
# Usage: stand_ins_off.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
unset LETTERFALL_STAND_INS
fail() { echo "$1"; exit 1; }
run() {  # LEVEL SCRIPT: a player at LEVEL (the guides seen above level 1)
  folder="$out/level$1"
  mkdir -p "$folder/data"
  if [ "$1" -gt 1 ]; then
    sqlite3 "$folder/data/prefs.sqlite3" <<SQL
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', $1), ('last_playing_order', 'int', $1),
  ('player_own_coins', 'float', 20.0), ('play_before', 'int', 0), ('First_Play_Level_1', 'int', 1),
  ('First_Play_Level_3', 'int', 1), ('First_Play_Level_8', 'int', 1), ('First_onBonusWordReveal', 'int', 1),
  ('first_FinishSeries_AtChapterSelectPage', 'int', 1);
SQL
  fi
  printf '%s\n' "$2" > "$folder/script.txt"
  (cd "$folder" && "$letterfall" --headless --seed 1 --device-language English \
    --resources "$source_dir/assets" --data-dir data --script script.txt > run.log 2>&1) \
    || { cat "$folder/run.log"; fail "the run at level $1 failed"; }
}
# No stand-in in sight: (dump, what) for each screen looked at.
check() {
  python3 - "$1" "$2" <<'PY' || exit 1
import json, sys
dump = json.load(open(sys.argv[1]))
shown = set(dump.get("buttons", []))
seen = shown & {"VideoButton", "BannerAd", "StoreButton", "RestoreButton", "RemoveAdsButton"}
ads = dump.get("ads", {})
if seen or ads.get("banner") or ads.get("videoReady") or ads.get("interstitials"):
    sys.exit(f"{sys.argv[2]}: a stand-in is shown: {sorted(seen)} {ads}")
if "OnSalePopup" in dump.get("popups", []) or "StorePopup" in dump.get("popups", []):
    sys.exit(f"{sys.argv[2]}: a shop popup is open: {dump['popups']}")
PY
}
settle="frames 130
tap CloseButton
wait 2"
play="tap SettingsButton
frames 40
dump settings.json
screenshot settings.png
tap CloseButton
frames 40
tap PlayButton
frames 200
dump play.json
screenshot play.png"
# A first start: the daily gift is opened and collected (no video to double
# it), then level 1 is played and solved.
run 1 "frames 130
dump home.json
tap GiftBoxButton0
wait 2
dump gift.json
screenshot gift.png
tap CollectButton
wait 3
$play
swipe WHO
frames 40
swipe HOW
frames 300
dump complete.json"
for screen in gift settings play complete; do check "$out/level1/$screen.json" "level 1 $screen"; done
coins() { python3 -c "import json,sys; print(int(json.load(open(sys.argv[1]))['coins']))" "$1"; }
before=$(coins "$out/level1/home.json")
after=$(coins "$out/level1/play.json")
[ "$after" -gt "$before" ] || fail "the daily gift paid no coins ($before, then $after)"
for level in 21 30; do
  run $level "$settle
$play"
  check "$out/level$level/play.json" "level $level"
done
grep -q "desktop ad network (stand-in): started" "$out"/level*/data/log.txt && fail "the ad network started"
echo "no stand-in from level 1 to 30; the daily gift paid $before -> $after coins"
