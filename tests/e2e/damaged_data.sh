#!/bin/sh
# Damaged and unusual data folders on the real game, headless: FIFOs where
# the store, the settings and the log belong, stored values out of range,
# a quit signal at any time, a folder given as the script, a read-only data
# folder. Each case must start the game (or refuse the script) promptly,
# log why and keep the player's progress where it can be read.
# Usage: damaged_data.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
run() {  # run DATA SCRIPT: the game on DATA with SCRIPT, given at most 60 s
  timeout 60 "$letterfall" --headless --seed 1 --device-language English \
    --resources "$source_dir/assets" --data-dir "$1" --script "$2"
}
cat > home.txt <<'SCRIPT'
frames 130
expect scene == Home
# A first start is a new day: the daily gift greets it; closed unopened here.
expect popups.0 == DailyRewardPopup
tap CloseButton
wait 2
tap PlayButton
frames 60
dump play.json
SCRIPT

# 1. FIFOs never block the start: the store's is moved aside, the others skipped.
mkdir fifo
mkfifo fifo/prefs.sqlite3 fifo/settings.json fifo/log.txt
run fifo home.txt 2> fifo.err || fail "a FIFO in the data folder stopped the game"
[ -f fifo/prefs.sqlite3 ] || fail "no fresh store beside the FIFO"
ls fifo | grep -q 'prefs.sqlite3.damaged-' || fail "the FIFO store was not moved aside"
grep -q 'FIFO' fifo.err || fail "no log line names the FIFO"

# 2. Stored values out of range are read in range, each with a log line.
mkdir values
sqlite3 values/prefs.sqlite3 <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('last_playing_order', 'int', 0), ('current_unlock_level', 'int', -5),
  ('brilliance_point', 'int', 2147483647), ('player_Hint_time', 'int', 2147483647),
  ('player_own_coins', 'text', '500'), ('play_before', 'int', 0);
PRAGMA ignore_check_constraints = 1;
INSERT INTO prefs VALUES ('language', 'bool', 0);
SQL
run values home.txt 2> values.err || fail "stored values out of range stopped the game"
grep -q '"level": 1,' play.json || fail "a stored level 0 did not start level 1"
grep -q 'last_playing_order = 0 is out of range' values.err || fail "no log line for level 0"
grep -q "player_own_coins' holds" values.err || fail "no log line for coins stored as text"
ls values | grep -q damaged && fail "one odd row moved the whole store aside"

# 3. A level past the last one is clamped to the last.
mkdir past
sqlite3 past/prefs.sqlite3 <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('last_playing_order', 'int', 99999), ('current_unlock_level', 'int', 99999), ('play_before', 'int', 0);
SQL
run past home.txt 2> past.err || fail "a level past the last stopped the game"
grep -q '"scene": "GamePlay"' play.json || fail "the clamped level did not open the play screen"
grep -q '"level": 0,' play.json && fail "entered a level 0"
grep -q 'last_playing_order = 99999 is out of range' past.err || fail "no log line for the clamp"

# 4. A quit signal ends a running game cleanly, at once.
mkdir term
timeout 60 "$letterfall" --headless --resources "$source_dir/assets" --data-dir term 2> term.err &
game=$!
# The store opens after the handlers are in place; a loaded machine may take a while.
n=0
while [ ! -f term/prefs.sqlite3 ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
sleep 1
kill -TERM $game
wait $game || fail "SIGTERM did not end the game with 0"
sqlite3 term/prefs.sqlite3 'PRAGMA integrity_check' | grep -qx ok || fail "store not intact after SIGTERM"
[ -s term/prefs.sqlite3-wal ] && fail "SIGTERM left the store open (its WAL not checkpointed)"

# 5. A folder is no script.
if timeout 60 "$letterfall" --headless --resources "$source_dir/assets" --data-dir folder --script . 2>/dev/null; then
  fail "--script naming a folder exited 0"
fi

# 6. A read-only data folder shows the progress and says it cannot be saved.
# File modes do not stop root, so root runs the game without the capability
# that overrides them (a bind mount would need a mount namespace, which a
# chroot or container may not give).
mkdir readonly
sqlite3 readonly/prefs.sqlite3 <<'SQL'
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('last_playing_order', 'int', 6), ('current_unlock_level', 'int', 6), ('play_before', 'int', 0), ('player_own_coins', 'float', 740.0);
SQL
{ echo "frames 20"; echo "dump notice.json"; cat home.txt; } > readonly.txt
unprivileged=
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || fail "root needs setpriv (util-linux) for the read-only case"
  unprivileged="setpriv --bounding-set=-dac_override,-dac_read_search"
fi
chmod a-w readonly
$unprivileged sh -c "touch readonly/probe" 2>/dev/null && fail "the read-only folder is writable here"
$unprivileged timeout 60 "$letterfall" --headless --seed 1 --device-language English \
  --resources "$source_dir/assets" --data-dir readonly --script readonly.txt 2> readonly.err ||
  { chmod u+w readonly; cat readonly.err; fail "the game failed on a read-only folder"; }
chmod u+w readonly
grep -q '"level": 6,' play.json || fail "a read-only folder hid the stored level"
grep -q '"coins": 740' play.json || fail "a read-only folder hid the stored coins"
grep -q 'cannot be saved' readonly.err || fail "no log line says progress cannot be saved"
grep -q '"notice": "Progress cannot be saved' notice.json || fail "the player is not told"
echo "damaged data: all cases passed"
