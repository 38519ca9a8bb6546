#!/bin/sh
# The Debian package holds the installed layout, its control fields name the
# libraries the program links, and lintian (when installed) finds no error or
# warning in it; unpacked into a scratch root, the program runs.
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
for file in /usr/games/zandivar /usr/libexec/zandivar/zandivar-game /usr/libexec/zandivar/zandivar-dialog \
  /usr/share/zandivar/res117.pak /usr/share/zandivar/zandivar.png \
  /usr/share/applications/zandivar.desktop /usr/share/man/man6/zandivar.6.gz \
  /usr/share/doc/zandivar/copyright /usr/share/doc/zandivar/changelog.gz \
  /usr/share/metainfo/io.github.zandivar.Zandivar.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/zandivar.svg \
  /usr/share/icons/hicolor/48x48/apps/zandivar.png /usr/share/icons/hicolor/256x256/apps/zandivar.png; do
  grep -qx "$file" "$work/contents" || fail "$file is not in the package"
done
grep -q '^/usr/\(bin\|lib\)/' "$work/contents" && fail "the package puts files under /usr/bin or /usr/lib"

[ "$(dpkg-deb -f "$deb" Package)" = zandivar ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "wrong section"
[ "$(dpkg-deb -f "$deb" Priority)" = optional ] || fail "wrong priority"
[ -n "$(dpkg-deb -f "$deb" Version)" ] || fail "no version"
dpkg-deb -f "$deb" Description | awk 'length > 80 { exit 1 }' ||
  fail "the description has lines over 80 columns"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libjpeg62-turbo libpng16-16 libgtk-3-0 libc6; do
  echo "$depends" | grep -q "$lib" || fail "Depends does not name $lib: $depends"
done
# SDL_image only makes the archives at build time; the programs do not link it.
echo "$depends" | grep -q libsdl2-image && fail "Depends names SDL_image: $depends"

# Unpacked into a scratch root (no package database touched), it runs there.
dpkg-deb -x "$deb" "$work/root"
grep -qx "Exec=/usr/games/zandivar" "$work/root/usr/share/applications/zandivar.desktop" ||
  fail "the menu entry does not start /usr/games/zandivar"
env -u DISPLAY "$work/root/usr/games/zandivar" --version | grep -q '^zandivar ' ||
  fail "the packaged program does not run"

# An error or a warning fails, and so does the one info tag that no build
# type explains: the hardening ones are expected here, as the debug and
# sanitizer trees lack Debian's build flags (scripts/package sets them, and
# runs lintian on its package too).
if command -v lintian >/dev/null 2>&1; then
  status=0
  lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
    status=$?
  cat "$work/lintian"
  [ $status = 0 ] || fail "lintian gave status $status"
  grep binary-has-unneeded-section "$work/lintian" &&
    fail "the program is not stripped as Debian strips it"
else
  echo "lintian is not installed: the package is not checked with it"
fi
echo "PASS: package $(basename "$deb")"
