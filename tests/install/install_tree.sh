#!/bin/sh
# Installs the built game into a fresh prefix and checks the tree: the
# files are there, the desktop entry and AppStream data validate without a
# remark (desktop-file-validate, appstreamcli --pedantic; each where it is
# installed), and the installed game starts headless from another folder
# without --resources.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR OUT
set -eu
build=$1
source_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out/elsewhere"
prefix="$out/prefix"
cmake --install "$build" --prefix "$prefix" > "$out/install.log"
id=net.letterfall.letterfall
for file in games/letterfall share/letterfall/settings.json share/letterfall/Data/levels_word.zip \
    share/letterfall/fonts/NotoSansJP-Regular.otf share/letterfall/icons/letterfall-128.png \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
    share/icons/hicolor/512x512/apps/$id.png share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/letterfall.6.gz \
    share/doc/letterfall/copyright share/doc/letterfall/changelog.gz; do
  test -s "$prefix/$file" || { echo "missing from the install tree: $file"; exit 1; }
done
if command -v desktop-file-validate > /dev/null 2>&1; then
  remarks=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || true
  if [ -n "$remarks" ]; then echo "desktop-file-validate:"; echo "$remarks"; exit 1; fi
else
  echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
if command -v appstreamcli > /dev/null 2>&1; then
  remarks=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) \
    || { echo "$remarks"; exit 1; }
  if echo "$remarks" | grep -q '^[EWIP]: '; then echo "appstreamcli:"; echo "$remarks"; exit 1; fi
else
  echo "appstreamcli is not installed: the metainfo is not validated"
fi
"$prefix/games/letterfall" --version | grep -q '^letterfall [0-9]'
cd "$out/elsewhere"
printf 'frames 130\nexpect scene == Home\nexpect log.0 != ""\n' > start.txt
"$prefix/games/letterfall" --headless --seed 1 --device-language English --data-dir data \
  --script start.txt
echo "install tree: ok"
