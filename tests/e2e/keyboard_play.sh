#!/bin/sh
# Keyboard play (keyboard_play.txt) on a fresh data folder, with the
# player's pictures folder inside OUT; F12's screenshot must land there.
# Usage: keyboard_play.sh LETTERFALL SOURCE_DIR OUT
set -eu
letterfall=$1
source_dir=$2
out=$3
mkdir -p "$out/pictures"
XDG_PICTURES_DIR="$out/pictures" "$letterfall" --headless --seed 1 --device-language English \
  --resources "$source_dir/assets" --data-dir "$out/data" \
  --script "$source_dir/tests/e2e/keyboard_play.txt"
ls "$out/pictures"/letterfall-*.png > /dev/null || { echo "no screenshot in the pictures folder"; exit 1; }
