#!/bin/sh
# A game server that accepts connections and never answers: the loading
# screen gives up on it after its few seconds of game time, headless too,
# where the frames run far faster than the wall clock (the time-outs follow
# the host's clock). Usage: hanging_server.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
cd "$out"
python3 - port <<'PY' &
import socket, sys, time
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(16)
open(sys.argv[1] + ".tmp", "w").write(str(server.getsockname()[1]))
import os
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
held = []
server.settimeout(120)
try:
    while True:
        held.append(server.accept()[0])  # kept open, never answered
except OSError:
    pass
PY
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
n=0
while [ ! -s port ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n + 1)); done
url="http://127.0.0.1:$(cat port)"
printf '{"game_server": "%s", "reachability_url": "%s/ping", "ads": {"available": false}}\n' \
  "$url" "$url" > data/settings.json
# Four seconds of download time-out and the loading screen's own steps fit in
# 10 s of game time, which these frames take a fraction of in real time.
cat > hanging.txt <<'SCRIPT'
wait 10
expect scene == Home
SCRIPT
"$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
  --data-dir data --script hanging.txt
grep -q "configuration download timed out" data/log.txt ||
  { echo "FAIL: no log line for the download given up"; exit 1; }
echo "hanging server: home after the time-out in game time: 1"
