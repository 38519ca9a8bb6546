#!/bin/sh
# scripts/fuzz tells each target's result: run on stand-in fuzzers, one of
# which crashes on a planted input, it reports the others as they ran, names
# the kept input with the command that replays it, and fails; with none
# crashing it passes.
#   check_fuzz_report.sh SOURCE_DIR
set -eu
root=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zandivar-fuzz-report.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fuzz"
for target in pak bmp wav; do ln -s "$here/stand_in_fuzzer.sh" "$work/fuzz/fuzz_$target"; done

fail() {
  echo "FAIL: $*"
  echo "--- scripts/fuzz said"
  cat "$work/report"
  exit 1
}
has() { grep -qx "$1" "$work/report" || fail "no line '$1'"; }

if STAND_IN_CRASH=fuzz_pak FUZZ_BUILD="$work" "$root/scripts/fuzz" 1 >"$work/report" 2>&1; then
  fail "a crash passed"
fi
has "pak: FAILED (exit 1), the fuzzer's output in $work/pak.log"
has "  SUMMARY: AddressSanitizer: heap-buffer-overflow"
has "  input: $work/crashes/pak/crash-planted"
has "  replay: $work/fuzz/fuzz_pak $work/crashes/pak/crash-planted"
for target in bmp wav; do
  grep -q "^$target: ok, 1234 inputs in 1 s, corpus [0-9]* files, peak 42 MB$" "$work/report" ||
    fail "no result for $target"
done

STAND_IN_CRASH=none FUZZ_BUILD="$work" "$root/scripts/fuzz" 1 >"$work/report" 2>&1 ||
  fail "no crash, and yet it failed"
[ "$(grep -c ': ok, ' "$work/report")" = 3 ] || fail "not three results"
echo "PASS: scripts/fuzz reports each target and names the crash"
