#!/usr/bin/env bash
# Idle CPU of the game's window under Xvfb, beside small SDL2 programs in the
# same run: share of one core used over SECONDS (default 10) by
#   reference_wait   an SDL2 window that waits for events,
#   reference_vsync  an SDL2 window redrawn every frame with vsync,
#   home             the game on its home screen, untouched,
#   play             the game on the play screen (drifting clouds), untouched,
#   swipe            the play screen with a finger circling over the tray's
#                    keys without a pause (the line, the picked letters),
#   gift             the home screen with the daily gift popup open, untouched,
# for a returning player (no first-play guide; no gift popup but in `gift`),
# and the X server's own share during each; beside each game case its ratio
# to reference_vsync. Prints one JSON object.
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
returning "$work/swipe"
# The same player, whose gift of today is still to take.
returning "$work/gift"
sqlite3 "$work/gift/prefs.sqlite3" "DELETE FROM prefs WHERE key = 'another_day';"
printf 'wait 3600\n' >"$work/home.txt"
measure home 10 "$letterfall" --data-dir "$work/home" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/home.txt"
printf 'wait 6\ntap PlayButton\nwait 3600\n' >"$work/play.txt"
measure play 15 "$letterfall" --data-dir "$work/play" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/play.txt"
# Circles of 200 canvas units round the tray's centre pass over every key;
# each drag is three turns (a point every 3 frames), lifted, then again.
circle=$(awk 'BEGIN { for (i = 0; i <= 72; ++i) { a = i * 3.14159265 / 12
  printf " %.0f %.0f", 540 + 200 * cos(a), 489 + 200 * sin(a) } }')
{
  printf 'wait 6\ntap PlayButton\nwait 3\n'
  for _ in $(seq 200); do echo "drag$circle"; done
} >"$work/swipe.txt"
measure swipe 12 "$letterfall" --data-dir "$work/swipe" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/swipe.txt"
measure gift 10 "$letterfall" --data-dir "$work/gift" --resources "$here/assets" --seed 1 \
  --device-language English --script "$work/home.txt"
# Each game case over the vsync floor of this run.
floor=$(printf '%s\n' "${results[1]}" | sed 's/.*"cpu_percent":\([0-9.]*\).*/\1/')
ratios=()
for r in "${results[@]:2}"; do
  name=$(printf '%s' "$r" | sed 's/^"\([a-z_]*\)".*/\1/')
  cpu=$(printf '%s' "$r" | sed 's/.*"cpu_percent":\([0-9.]*\).*/\1/')
  ratios+=("$(awk -v n="$name" -v c="$cpu" -v f="$floor" \
    'BEGIN { printf "\"%s_over_vsync\":%.2f", n, (f > 0 ? c / f : 0) }')")
done
(IFS=,; echo "{\"seconds\":$seconds,${results[*]},${ratios[*]}}")
