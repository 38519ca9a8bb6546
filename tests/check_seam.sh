#!/bin/sh
# Fails when game logic reaches past the platform interface (an SDL or GTK
# header, or the wall clock, in state/, flow/, opponents/ or table/), or when a
# folder includes a folder above it. Dependencies run one way: platform, state,
# then opponents (their expert search below the rest of them) and table, then
# flow, then sim and app, then the launcher.
src="$1"
status=0
found=$(grep -rnE '#include *[<"](SDL|gtk|gdk|glib|librsvg)|std::chrono::(system|steady|high_resolution)_clock|[^_a-zA-Z](time|clock_gettime|gettimeofday|rand|srand)\(' \
  "$src/state" "$src/flow" "$src/opponents" "$src/table" 2>/dev/null)
if [ -n "$found" ]; then
  echo "game logic must use the platform interface only:"
  echo "$found"
  status=1
fi

# folder: the folders its files may include.
layers='platform: platform
state: platform state
opponents: platform state opponents
table: platform state table
flow: platform state opponents table flow
app: platform state opponents table flow app
sim: platform state opponents table flow app sim
launcher: platform state opponents table flow app sim launcher'
upward=$(
  echo "$layers" | while IFS=: read -r folder allowed; do
    [ -d "$src/$folder" ] || continue
    grep -rnoE '#include *"[a-z_]+/[^"]*"' "$src/$folder" | while IFS= read -r hit; do
      target=$(echo "$hit" | sed -E 's/.*#include *"([a-z_]+)\/.*/\1/')
      case " $allowed " in
        *" $target "*) ;;
        *) echo "$folder/ may not include $target/: ${hit#"$src/"}" ;;
      esac
    done
  done
  # The expert search sits below the rest of opponents/.
  grep -rnoE '#include *"opponents/[a-z_]+\.h"' "$src/opponents/expert" 2>/dev/null |
    sed "s|^$src/|opponents/expert/ may include no other part of opponents/: |"
  # The options dialog sits above the rest of app/.
  grep -noE '#include *"app/gtk/[^"]*"' "$src/app"/*.cpp "$src/app"/*.h 2>/dev/null |
    sed "s|^$src/|app/ may not include app/gtk/: |"
)
if [ -n "$upward" ]; then
  echo "a lower folder includes a higher one:"
  echo "$upward"
  status=1
fi
exit $status
