#!/bin/sh
# cmake --install into a scratch prefix gives the installed layout, and the
# menu entry and the software-centre description pass their validators.
# usage: check_install.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zandivar-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log"; fail "cmake --install failed"; }

for file in games/zandivar libexec/zandivar/zandivar-game libexec/zandivar/zandivar-dialog \
  share/zandivar/res117.pak share/zandivar/zandivar.png \
  share/applications/zandivar.desktop share/man/man6/zandivar.6.gz \
  share/doc/zandivar/copyright share/doc/zandivar/changelog.gz \
  share/metainfo/io.github.zandivar.Zandivar.metainfo.xml \
  share/icons/hicolor/scalable/apps/zandivar.svg; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zandivar.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size x $size"
done
# Only programs in games, nothing in bin or lib.
for f in "$prefix"/games/*; do
  [ -x "$f" ] && [ ! -L "$f" ] || fail "$f in games is not a program"
done
for dir in bin lib; do
  [ ! -e "$prefix/$dir" ] || fail "something was installed under $dir: $(find "$prefix/$dir")"
done

grep -qx "Exec=$prefix/games/zandivar" "$prefix/share/applications/zandivar.desktop" ||
  fail "the menu entry does not start the installed program"
desktop-file-validate "$prefix/share/applications/zandivar.desktop" || fail "invalid menu entry"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.zandivar.Zandivar.metainfo.xml" ||
  fail "invalid metainfo"
man -l "$prefix/share/man/man6/zandivar.6.gz" 2>&1 >/dev/null | grep . && fail "the man page has errors"
# The dialog's toolkit is its own program's: the game links no GTK or GDK.
readelf -d "$prefix/libexec/zandivar/zandivar-game" | grep -E 'NEEDED.*lib(gtk|gdk)' &&
  fail "the game links the dialog's toolkit"
# The command starts at once: it links the C library alone (and the
# sanitizers' run-time in a sanitizer build).
others=$(readelf -d "$prefix/games/zandivar" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' |
  grep -v -E '^(libc\.so\.6|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)$' || true)
[ -z "$others" ] || fail "the command links more than the C library: $others"
# libjpeg and libpng are opened only while pictures are decoded.
readelf -d "$prefix/libexec/zandivar/zandivar-game" | grep -E 'NEEDED.*lib(jpeg|png)' &&
  fail "the game links the picture libraries"
# The installed program runs from there (help needs no display).
env -u DISPLAY "$prefix/games/zandivar" --version | grep -q '^zandivar ' || fail "no version"
echo "PASS: installed layout"
