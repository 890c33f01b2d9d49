#!/usr/bin/env bash
# The window's first frame under Xvfb, beside a small SDL2 window in the same
# run: milliseconds from process start to the first presented frame of
#   reference   an SDL2 window that presents one cleared frame,
#   game        the game's window (its loading screen), and its home screen
#               once it takes taps,
# the medians of RUNS runs (default 5) each, the two taking turns. Prints one
# JSON object. Usage: bench/first_frame.sh LETTERFALL SDL_REFERENCE [RUNS]
set -euo pipefail
letterfall=$(realpath "$1")
reference=$(realpath "$2")
runs=${3:-5}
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

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$work/reference"
: >"$work/first"
: >"$work/home"
for run in $(seq "$runs"); do
  LETTERFALL_SPAWNED_AT_NS=$(date +%s%N) "$reference" first |
    sed 's/.*://; s/}//' >>"$work/reference"
  rm -rf "$work/data"
  LETTERFALL_SPAWNED_AT_NS=$(date +%s%N) LETTERFALL_STARTUP_MILESTONES=1 "$letterfall" \
    --data-dir "$work/data" --resources "$here/assets" --seed 1 --device-language English \
    >"$work/out" 2>/dev/null
  awk '$1 == "first_frame_ms" { print $2 }' "$work/out" >>"$work/first"
  awk '$1 == "home_frame_ms" { print $2 }' "$work/out" >>"$work/home"
done
r=$(median <"$work/reference")
f=$(median <"$work/first")
h=$(median <"$work/home")
awk -v r="$r" -v f="$f" -v h="$h" -v n="$runs" 'BEGIN {
  printf "{\"runs\":%d,\"reference_first_frame_ms\":%s,\"game_first_frame_ms\":%s,", n, r, f
  printf "\"game_home_frame_ms\":%s,\"first_frame_over_reference\":%.2f}\n", h, f / r }'
