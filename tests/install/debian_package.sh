#!/bin/sh
# Builds the Debian package with CPack from the build folder, looks inside
# it, and where dpkg can install (as root) installs it, runs the installed
# `letterfall --version` and removes it again. Exit 77 (skipped) with a
# message where installing is not possible. Needs no network.
# Usage: debian_package.sh BUILD_DIR OUT
set -eu
build=$1
out=$2
command -v dpkg-deb > /dev/null 2>&1 || { echo "skipped: dpkg-deb is not installed"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/letterfall_*.deb)
dpkg-deb -c "$deb" > "$out/contents.txt"
for file in ./usr/bin/letterfall ./usr/share/letterfall/settings.json \
    ./usr/share/applications/net.letterfall.Letterfall.desktop; do
  grep -q " $file\$" "$out/contents.txt" || { echo "missing from the package: $file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "the package does not depend on SDL2"; exit 1; }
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
dpkg -i "$deb" > "$out/dpkg-install.log" 2>&1 || { cat "$out/dpkg-install.log"; exit 1; }
status=0
version=$(ASAN_OPTIONS=detect_leaks=0 /usr/bin/letterfall --version) || status=1
dpkg -r letterfall > "$out/dpkg-remove.log" 2>&1 || { cat "$out/dpkg-remove.log"; exit 1; }
test ! -e /usr/bin/letterfall || { echo "dpkg -r left /usr/bin/letterfall"; exit 1; }
test "$status" -eq 0 || { echo "the installed letterfall --version failed"; exit 1; }
echo "installed, ran ($version) and removed: ok"
