#!/bin/sh
# Fails when a C++ source of the tree differs from what clang-format makes of it
# with the committed .clang-format.
root="$1"
cd "$root" || exit 1
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing: run scripts/setup"
  exit 1
fi
files=$(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
bad=$(clang-format --style=file --dry-run $files 2>&1 | grep ': warning:' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "not formatted (run clang-format -i on them):"
  echo "$bad"
  exit 1
fi
exit 0
