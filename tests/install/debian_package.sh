#!/bin/sh
# Builds the Debian package with CPack from the build folder, looks inside
# it, has lintian check it (its output must be empty: no error, no warning),
# and where dpkg can install (as root) installs it, starts the installed game
# headless on a level, and removes it again. Exit 77 (skipped) with a message
# where installing is not possible. Needs no network.
# Usage: debian_package.sh BUILD_DIR OUT
set -eu
build=$1
out=$2
command -v dpkg-deb > /dev/null 2>&1 || { echo "skipped: dpkg-deb is not installed"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/letterfall_*.deb)
ls "$out"/letterfall-dbgsym_*.ddeb > /dev/null 2>&1 || { echo "no letterfall-dbgsym package"; exit 1; }
dpkg-deb -c "$deb" > "$out/contents.txt"
for file in ./usr/games/letterfall ./usr/share/letterfall/settings.json \
    ./usr/share/applications/net.letterfall.letterfall.desktop \
    ./usr/share/metainfo/net.letterfall.letterfall.metainfo.xml \
    ./usr/share/man/man6/letterfall.6.gz ./usr/share/doc/letterfall/copyright \
    ./usr/share/doc/letterfall/changelog.gz ./usr/share/letterfall/fonts/NotoSansJP-Regular.otf; do
  grep -q " $file\$" "$out/contents.txt" || { echo "missing from the package: $file"; exit 1; }
done
# Debian's font packages bring these faces; the package must not copy them.
for file in NotoSans-Regular.ttf NotoSans-Bold.ttf Comfortaa-Bold.ttf FontAwesome.ttf; do
  if grep -q "/$file\$" "$out/contents.txt"; then echo "the package copies $file"; exit 1; fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2 fonts-noto-core fonts-comfortaa fonts-font-awesome; do
  echo "$depends" | grep -q "$dep" || { echo "the package does not depend on $dep"; exit 1; }
done
if command -v lintian > /dev/null 2>&1; then
  # Its remarks are on stdout; stderr only says that root runs it.
  lintian "$deb" > "$out/lintian.txt" 2> "$out/lintian-stderr.txt" || true
  if [ -s "$out/lintian.txt" ]; then echo "lintian:"; cat "$out/lintian.txt"; exit 1; fi
else
  echo "lintian is not installed: the package is not checked by lintian"
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package needs root (dpkg -i); it was built and inspected"
  exit 77
fi
if dpkg-query -W -f='${Status}' letterfall 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a letterfall package is already installed on this machine; not replacing it"
  exit 77
fi
# One install at a time on a shared machine; dpkg's own lock refuses a second.
exec 9> "${TMPDIR:-/tmp}/letterfall-dpkg.lock"
flock -w 300 9
dpkg -i "$deb" > "$out/dpkg-install.log" 2>&1 || {
  cat "$out/dpkg-install.log"; dpkg -r letterfall > /dev/null 2>&1 || true; exit 1; }
status=0
version=$(ASAN_OPTIONS=detect_leaks=0 /usr/games/letterfall --version) || status=1
# Started from elsewhere with nothing but the installed files: the home
# screen comes up, with the fonts found at their Debian paths.
mkdir -p "$out/run"
printf 'frames 130\nexpect scene == Home\n' > "$out/run/start.txt"
(cd "$out/run" && ASAN_OPTIONS=detect_leaks=0 /usr/games/letterfall --headless --seed 1 \
    --device-language English --data-dir data --script start.txt > start.log 2>&1) || status=2
if grep -q "fonts: missing" "$out/run/data/log.txt" 2>/dev/null; then status=3; fi
dpkg -r letterfall > "$out/dpkg-remove.log" 2>&1 || { cat "$out/dpkg-remove.log"; exit 1; }
test ! -e /usr/games/letterfall || { echo "dpkg -r left /usr/games/letterfall"; exit 1; }
test "$status" -ne 1 || { echo "the installed letterfall --version failed"; exit 1; }
test "$status" -ne 2 || { echo "the installed game did not start:"; cat "$out/run/start.log"; exit 1; }
test "$status" -ne 3 || { echo "the installed game missed a font:"; grep fonts "$out/run/data/log.txt"; exit 1; }
echo "lintian clean; installed, started ($version) and removed: ok"
