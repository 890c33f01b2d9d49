#!/bin/sh
# Start-up against a local HTTP server on 127.0.0.1: serving a configuration
# (saved as the online copy), then stopped, then serving garbage (the copy
# stays as it was); finally a fresh player without a server starts from the
# saved copy.
# Usage: startup_config_server.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
here="$source_dir/tests/e2e"
port_file="$out/port"
serve() {  # serve FILE: answers /VozaRazari/ws_config.json with FILE
  mkdir -p "$out/www/VozaRazari"
  cp "$1" "$out/www/VozaRazari/ws_config.json"
  python3 - "$out/www" "$port_file" <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
open(sys.argv[2], "w").write(str(server.server_address[1]))
server.serve_forever()
PY
  server_pid=$!
  while [ ! -s "$port_file" ]; do sleep 0.1; done
}
stop() { kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; rm -f "$port_file"; }
run() {  # run SERVER_URL: the game server is a setting of the data folder
  printf '{"game_server": "%s"}\n' "$1" > "$out/data/settings.json"
  "$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" \
    --data-dir "$out/data" --script "$here/startup_config_server.txt"
}

serve "$here/startup_config_served.json"
url="http://127.0.0.1:$(cat "$port_file")"
run "$url"
stop
cmp "$out/data/ws_config_online.json" "$here/startup_config_served.json"
echo "served configuration saved: 1"

run "$url"  # nothing listens there now
cmp "$out/data/ws_config_online.json" "$here/startup_config_served.json"
echo "server stopped, copy kept: 1"

printf '<html>502 Bad Gateway' > "$out/garbage.txt"
serve "$out/garbage.txt"
run "http://127.0.0.1:$(cat "$port_file")"
stop
cmp "$out/data/ws_config_online.json" "$here/startup_config_served.json"
echo "garbage refused, copy kept: 1"

mkdir -p "$out/fresh"
cp "$out/data/ws_config_online.json" "$out/fresh/"
"$letterfall" --headless --seed 1 --device-language English --resources "$source_dir/assets" --data-dir "$out/fresh" \
  --script "$here/startup_config_online_copy.txt"
echo "fresh start from the saved copy: 1"
