#!/bin/sh
# Fails when game logic reaches past the platform interface: an SDL or GTK
# header, or the wall clock, in state/, flow/, opponents/ or table/.
src="$1"
found=$(grep -rnE '#include *[<"](SDL|gtk|gdk|glib|librsvg)|std::chrono::(system|steady|high_resolution)_clock|[^_a-zA-Z](time|clock_gettime|gettimeofday|rand|srand)\(' \
  "$src/state" "$src/flow" "$src/opponents" "$src/table" 2>/dev/null)
if [ -n "$found" ]; then
  echo "game logic must use the platform interface only:"
  echo "$found"
  exit 1
fi
exit 0
