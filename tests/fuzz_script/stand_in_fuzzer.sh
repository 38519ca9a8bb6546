#!/bin/sh
# Stands in for a libFuzzer program in the test of scripts/fuzz. It takes the
# same options; when it is called by the name in STAND_IN_CRASH it "finds" a
# crash: keeps the input under the artefact prefix and ends as libFuzzer does.
prefix=""
for arg; do
  case $arg in -artifact_prefix=*) prefix=${arg#-artifact_prefix=} ;; esac
done
if [ "$(basename "$0")" = "${STAND_IN_CRASH:-}" ]; then
  printf 'planted' >"${prefix}crash-planted"
  echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000011"
  echo "SUMMARY: AddressSanitizer: heap-buffer-overflow"
  exit 1
fi
echo "stat::number_of_executed_units: 1234"
echo "stat::peak_rss_mb: 42"
