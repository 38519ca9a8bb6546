#!/bin/sh
# The real program answers --help, --version and a bad option without a display.
# usage: check_command_line.sh GAME_BINARY
set -eu
game=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zandivar-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
}
run --help
[ $status = 0 ] || fail "--help gave status $status"
grep -q -- '--fullscreen' "$work/out" || fail "--help does not list the options"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
run --version
[ $status = 0 ] || fail "--version gave status $status"
grep -qx 'zandivar [0-9]*\.[0-9]*\.[0-9]*' "$work/out" || fail "--version printed $(cat "$work/out")"
run --bogus
[ $status = 2 ] || fail "--bogus gave status $status"
[ ! -s "$work/out" ] || fail "--bogus wrote to standard output"
grep -q 'Usage:' "$work/err" || fail "--bogus did not print the usage"
run --deck=spanish
[ $status = 2 ] || fail "a bad deck gave status $status"
# Without a display, a real start says so (and does not hang on a dialog).
run --play
[ $status = 1 ] || fail "--play without a display gave status $status"
grep -q 'no graphical display' "$work/err" || fail "no word about the display"
echo "PASS: command line"
