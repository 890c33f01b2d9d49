#!/bin/sh
# A fresh player's first session (start, levels 1 to 3 with a hint, the
# completion screen) writes exactly the expected analytics events, one JSON
# object a line in analytics.jsonl, the reachability check's among them. The level words come from the shipped
# content, so the run follows it wherever it changes.
# Usage: analytics_first_session.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
python3 "$source_dir/tests/e2e/analytics_first_session.py" make "$letterfall" "$source_dir/assets" \
  > analytics_first_session.txt
# The reachability check asks a page of a local server, which answers.
mkdir -p www
python3 "$source_dir/tests/e2e/serve_folder.py" www port &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
while [ ! -s port ]; do sleep 0.1; done
printf '{"reachability_url": "http://127.0.0.1:%s/"}\n' "$(cat port)" > "$out/data/settings.json"
"$letterfall" --headless --resources "$source_dir/assets" --data-dir "$out/data" --seed 1 \
  --now 2026-05-04T10:00:00 --device-language English --script analytics_first_session.txt
python3 "$source_dir/tests/e2e/analytics_first_session.py" check "$out/data/analytics.jsonl"
