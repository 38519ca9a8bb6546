#!/bin/sh
# Fails when game logic reaches past the platform interface (an SDL or GTK
# header, or the wall clock, in state/, flow/, opponents/ or table/), or when a
# folder includes a folder above it or beside it. Dependencies run one way:
# platform, state, then opponents (their expert search below the rest of them)
# and table, then flow; resources and kept beside flow; then sim and app, the
# dialog above app, then the launcher. A sub-folder is a layer of its own
# (platform/sdl, platform/headless, opponents/expert, dialog/gtk, ...): what may
# include its parent may not include it.
src="$1"
status=0
found=$(grep -rnE '#include *[<"](SDL|gtk|gdk|glib|librsvg)|std::chrono::(system|steady|high_resolution)_clock|[^_a-zA-Z](time|clock_gettime|gettimeofday|rand|srand)\(' \
  "$src/state" "$src/flow" "$src/opponents" "$src/table" 2>/dev/null)
if [ -n "$found" ]; then
  echo "game logic must use the platform interface only:"
  echo "$found"
  status=1
fi

# layer: the layers its files may include (a layer is a folder under src/,
# or one of its sub-folders).
layers='platform: platform
platform/decode: platform platform/decode
platform/headless: platform platform/decode platform/headless
platform/sdl: platform platform/decode platform/sdl
state: platform state
opponents/expert: platform state opponents/expert
opponents: platform state opponents/expert opponents
table: platform state table
flow: platform state opponents table flow
resources: platform platform/decode resources
kept: platform state kept
sim: platform platform/decode platform/headless state opponents table flow resources sim
app: platform platform/decode state opponents table flow resources kept app
dialog: platform state kept app dialog
dialog/gtk: platform state kept app dialog dialog/gtk
launcher: platform platform/decode platform/sdl state opponents table flow resources kept app dialog dialog/gtk launcher'
known=$(echo "$layers" | cut -d: -f1 | tr '\n' ' ')
# The layer a path belongs to: its longest leading folders that name a layer.
layer_of() {
  best=""
  for l in $known; do
    case "$1" in "$l"/*) [ ${#l} -gt ${#best} ] && best=$l ;; esac
  done
  echo "$best"
}
upward=$(
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort | while IFS= read -r file; do
    rel=${file#"$src/"}
    folder=$(layer_of "$rel")
    [ -n "$folder" ] || { echo "$rel lies in no known layer"; continue; }
    allowed=$(echo "$layers" | awk -F': ' -v f="$folder" '$1 == f { print $2 }')
    grep -noE '#include *"[a-z_]+/[^"]*"' "$file" | while IFS= read -r hit; do
      target=$(layer_of "$(echo "$hit" | sed -E 's/.*#include *"([^"]*)"/\1/')")
      case " $allowed " in
        *" $target "*) ;;
        *) echo "$folder/ may not include ${target:-an unknown folder}/: $rel:${hit%%:*}" ;;
      esac
    done
  done
)
if [ -n "$upward" ]; then
  echo "a lower folder includes a higher one:"
  echo "$upward"
  status=1
fi
exit $status
