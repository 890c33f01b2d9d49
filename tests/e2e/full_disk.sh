#!/bin/sh
# A nearly full disk under a returning player (level 8, 777 coins), on the
# real game, headless: the data folder is a small tmpfs filled up to a few KB,
# the game plays a while, the space is freed during the run and it plays on.
# Whatever the store could or could not read or write, the player's level and
# coins are shown as stored and never replaced by a fresh player's. Needs
# root to mount the tmpfs; skipped (77) where that is not possible.
# Usage: full_disk.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
if [ "$(id -u)" != 0 ]; then
  echo "full disk case skipped: mounting a small tmpfs needs root"
  exit 77
fi
mkdir disk
if ! mount -t tmpfs -o size=1m tmpfs disk 2> mount.err; then
  echo "full disk case skipped: cannot mount a tmpfs here ($(cat mount.err))"
  exit 77
fi
trap 'cd "$out" && umount disk' EXIT

cat > play.txt <<'SCRIPT'
frames 130
dump home.json
wait 2
tap PlayButton
frames 60
dump play.json
type ZZZ
key Return
frames 30
await disk/freed
key Escape
frames 10
type ZZZ
key Return
frames 30
back
frames 60
dump after.json
SCRIPT
cat > check.txt <<'SCRIPT'
frames 130
dump check.json
SCRIPT

for free in 8 16 32; do
  rm -rf disk/* && mkdir disk/data
  sqlite3 disk/data/prefs.sqlite3 <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('last_playing_order', 'int', 8), ('current_unlock_level', 'int', 8),
  ('play_before', 'int', 0), ('player_own_coins', 'float', 777.0), ('another_day', 'text', '20241105'),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1), ('First_onBonusWordReveal', 'int', 1);
SQL
  printf '{"ads": {"available": false}}\n' > disk/data/settings.json
  # Fill the disk, then free `free` KB of it.
  dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null || true
  truncate -s "-${free}K" disk/filler
  "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
    --data-dir disk/data --now 2024-11-05T10:00:00 --script play.txt > run.out 2> run.err &
  game=$!
  # Once the game has played on the full disk, the space comes back.
  n=0
  while [ ! -f play.json ] && [ $n -lt 600 ] && kill -0 $game 2>/dev/null; do sleep 0.1; n=$((n + 1)); done
  rm disk/filler && touch disk/freed
  wait $game || { tail -5 run.err; fail "the game failed with $free KB free"; }
  grep -q '"coins": 777' home.json || fail "$free KB free: home shows coins other than the stored 777"
  grep -q '"level": 8,' play.json || fail "$free KB free: the play screen is not the stored level 8"
  grep -q '"DailyRewardPopup"' home.json && fail "$free KB free: a fresh player's first-day gift"
  level=$(sqlite3 disk/data/prefs.sqlite3 "SELECT value FROM prefs WHERE key = 'current_unlock_level'")
  coins=$(sqlite3 disk/data/prefs.sqlite3 "SELECT value FROM prefs WHERE key = 'player_own_coins'")
  [ "$level" = 8 ] && [ "$coins" = 777.0 ] ||
    fail "$free KB free: the store holds level $level and $coins coins after the run"
  # A start with space again finds the player as stored.
  "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
    --data-dir disk/data --now 2024-11-05T11:00:00 --script check.txt 2> check.err
  grep -q '"coins": 777' check.json || fail "$free KB free: the next start lost the coins"
  echo "$free KB free: level 8 and 777 coins kept ($(grep -c 'store:' run.err) store log lines)"
  rm -f home.json play.json after.json check.json
done
