#!/usr/bin/env bash
# Idle CPU of the game's window under Xvfb, beside small SDL2 programs in the
# same run: share of one core used over SECONDS (default 10) by
#   reference_wait   an SDL2 window that waits for events,
#   reference_vsync  an SDL2 window redrawn every frame with vsync,
#   home             the game on its home screen, untouched,
#   play             the game on the play screen (drifting clouds), untouched,
# both for a returning player (no gift popup, no first-play guide),
# and the X server's own share during each. Prints one JSON object.
# Usage: bench/idle_cpu.sh LETTERFALL SDL_REFERENCE [SECONDS]
set -euo pipefail
letterfall=$(realpath "$1")
reference=$(realpath "$2")
seconds=${3:-10}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export SDL_VIDEODRIVER=x11

ticks() { awk '{ split($0, a, ") "); split(a[2], f, " "); print f[12] + f[13] }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# measure NAME SETTLE_SECONDS COMMAND...: starts it, waits, then samples.
results=()
measure() {
  local name=$1 settle=$2
  shift 2
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  local a x
  a=$(ticks "$pid")
  x=$(ticks "$xvfb_pid")
  sleep "$seconds"
  local b y
  b=$(ticks "$pid")
  y=$(ticks "$xvfb_pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  results+=("$(awk -v n="$name" -v d=$((b - a)) -v x=$((y - x)) -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "\"%s\":{\"cpu_percent\":%.1f,\"x_server_percent\":%.1f}", n, d / hz / s * 100, x / hz / s * 100 }')")
}

measure reference_wait 2 "$reference" wait
measure reference_vsync 2 "$reference" vsync
# A returning player at level 20 who has seen the first-play guides and has
# taken today's gift: nothing but the scenery moves on either screen.
returning() {
  mkdir -p "$1"
  sqlite3 "$1/prefs.sqlite3" <<SQL
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', 20), ('last_playing_order', 'int', 20),
  ('play_before', 'int', 1), ('player_own_coins', 'float', 200.0),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1), ('another_day', 'text', '$(date +%Y%m%d)');
SQL
}
returning "$work/home"
returning "$work/play"
printf 'wait 3600\n' >"$work/home.txt"
measure home 10 "$letterfall" --data-dir "$work/home" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/home.txt"
printf 'wait 6\ntap PlayButton\nwait 3600\n' >"$work/play.txt"
measure play 15 "$letterfall" --data-dir "$work/play" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/play.txt"
(IFS=,; echo "{\"seconds\":$seconds,${results[*]}}")
