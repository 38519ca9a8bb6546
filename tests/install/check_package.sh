#!/bin/sh
# The Debian package holds the installed layout, and its control fields name
# the libraries the program links; unpacked into a scratch root, the program runs.
# usage: check_package.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zandivar-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/zandivar_*.deb)
[ -f "$deb" ] || fail "no package"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/zandivar /usr/share/zandivar/res117.pak /usr/share/zandivar/zandivar.png \
  /usr/share/applications/zandivar.desktop /usr/share/man/man6/zandivar.6 \
  /usr/share/metainfo/io.github.zandivar.Zandivar.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/zandivar.svg \
  /usr/share/icons/hicolor/48x48/apps/zandivar.png /usr/share/icons/hicolor/256x256/apps/zandivar.png; do
  grep -qx "$file" "$work/contents" || fail "$file is not in the package"
done
grep -q '^/usr/lib/' "$work/contents" && fail "the package puts files under /usr/lib"

[ "$(dpkg-deb -f "$deb" Package)" = zandivar ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "wrong section"
[ -n "$(dpkg-deb -f "$deb" Version)" ] || fail "no version"
dpkg-deb -f "$deb" Description | awk 'length > 80 { exit 1 }' ||
  fail "the description has lines over 80 columns"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libgtk-3-0 libc6; do
  echo "$depends" | grep -q "$lib" || fail "Depends does not name $lib: $depends"
done

# Unpacked into a scratch root (no package database touched), it runs there.
dpkg-deb -x "$deb" "$work/root"
grep -qx "Exec=/usr/bin/zandivar" "$work/root/usr/share/applications/zandivar.desktop" ||
  fail "the menu entry does not start /usr/bin/zandivar"
env -u DISPLAY "$work/root/usr/bin/zandivar" --version | grep -q '^zandivar ' ||
  fail "the packaged program does not run"
echo "PASS: package $(basename "$deb")"
