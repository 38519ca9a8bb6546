#!/bin/sh
# End-to-end tests of the real program under Xvfb, driven with xdotool.
# usage: e2e.sh SCENARIO GAME_BINARY RES117_PAK E2E_TOOL ARTEFACTS_DIR [BUILD_DIR]
#   dialog-exit    the dialog appears; Exit ends with status 0 and creates nothing
#   dialog-close   the same with the window's close box
#   play           Start with the defaults: table, 13 cards, pause, a card played, Escape
#   play-options   the same with "Windowed" and "Slow animation" ticked
#   no-archive     Start without res117.pak: a message box says so, status 1, nothing created
#   installed      cmake --install into a read-only prefix, then play from there
#   sharp          a 1920 x 1080 screen with a window manager: the table drawn at
#                  scale 2 fitted to 1440 x 1080, sharper than with "Sharp table"
#                  unticked, and a card played by a click on its strip
scenario=$1
GAME=$2
PAK=$3
E2E_TOOL=$4
ARTEFACTS=$5/$scenario
BUILD=${6:-}
. "$(dirname "$0")/e2e_common.sh"

rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
[ "$scenario" = sharp ] && SCREEN_SIZE=1920x1080x24
start_xvfb

# The program in a folder of its own, as it is shipped: binary and archive.
APPDIR="$WORK/app"
mkdir -p "$APPDIR"
cp "$GAME" "$APPDIR/zandivar"
cp "$PAK" "$APPDIR/res117.pak"

measure_dialog
case "$scenario" in
  dialog-exit | dialog-close)
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    if [ "$scenario" = dialog-exit ]; then
      click_dialog Command2
    else
      "$E2E_TOOL" close "$DIALOG"
    fi
    wait_for_exit 10
    [ "$GAME_STATUS" = 0 ] || fail "leaving the dialog gave status $GAME_STATUS"
    only_files "$APPDIR" res117.pak zandivar
    ;;
  play | play-options)
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    budget=40  # seconds, generous for a loaded machine; a normal run needs a third
    if [ "$scenario" = play-options ]; then
      click_dialog Tab5
      sleep 0.3
      click_dialog Check3
      click_dialog Check2
      sleep 0.3
      shot options
      budget=60
    fi
    click_dialog Command1
    wait_for_table
    wait_for_full_hand $budget
    check_pause
    play_a_card $budget
    quit_with_escape
    only_files "$APPDIR" res117.pak zandivar
    ;;
  no-archive)
    rm "$APPDIR/res117.pak"
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zandivar$' | head -n 1) || true
    [ -n "$box" ] || fail "no message box"
    sleep 0.5
    shot message
    xdotool mousemove --window "$box" 20 20
    press_key Return
    wait_for_exit 10
    [ "$GAME_STATUS" = 1 ] || fail "a failed start gave status $GAME_STATUS"
    grep -q "res117.pak" "$WORK/game.log" || fail "the message does not name the archive"
    only_files "$APPDIR" zandivar
    ;;
  sharp)
    start_wm
    cp "$(dirname "$PAK")"/res117-2x.pak "$APPDIR/"
    # On 1920 x 1080 the 4:3 table is 1440 x 1080 with bars of 240 on each side.
    FIT_X=240 FIT_NUM=18 FIT_DEN=10
    # The shrunk screenshots differ a little with where a card lies.
    E2E_TOLERANCE=16
    export E2E_TOLERANCE
    # Bottom right: the clock, which no card ever covers (in screen pixels).
    clock="$((240 + 705 * 18 / 10)) $((568 * 18 / 10)) 162 54"

    # SDL's software renderer keeps the table at scale 1: OpenGL (Mesa's
    # software rasteriser under Xvfb) shows the higher scales.
    start_game "$APPDIR/zandivar" env SDL_RENDER_DRIVER=opengl
    wait_for_dialog
    click_dialog Tab5
    sleep 0.3
    click_dialog SharpTable
    sleep 0.3
    shot options
    click_dialog Command1
    wait_for_table
    sleep 0.5
    shot stretched
    stretched=$LAST_SHOT
    quit_with_escape

    start_game "$APPDIR/zandivar" env SDL_RENDER_DRIVER=opengl
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    sleep 0.5
    shot sharp
    [ "$("$E2E_TOOL" fitted "$LAST_SHOT")" = "240 0 1440 1080" ] ||
      fail "the table is not fitted to 1440 x 1080: $("$E2E_TOOL" fitted "$LAST_SHOT")"
    # shellcheck disable=SC2086
    "$E2E_TOOL" sharper "$stretched" "$LAST_SHOT" $clock || fail "the table is no sharper"
    wait_for_full_hand 40
    play_a_card 40
    quit_with_escape
    if grep -q "Using res117" "$WORK/game.log"; then fail "the game fell back to a lower scale"; fi
    only_files "$APPDIR" res117.pak res117-2x.pak zandivar
    ;;
  installed)
    [ -n "$BUILD" ] || fail "the build folder is needed"
    PREFIX="$WORK/prefix"
    cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || {
      cat "$WORK/install.log"; fail "cmake --install failed"; }
    program=$(find "$PREFIX" -path '*/zandivar/zandivar' -type f)
    [ -x "$program" ] || fail "no installed program"
    [ -f "$(dirname "$program")/res117.pak" ] || fail "no archive beside the installed program"
    [ -L "$PREFIX/bin/zandivar" ] || fail "no launcher in bin"
    entry="$PREFIX/share/applications/zandivar.desktop"
    grep -qx "Exec=$PREFIX/bin/zandivar" "$entry" || fail "the menu entry does not start the launcher"
    grep -qx "Icon=zandivar" "$entry" || fail "the menu entry has no icon"
    [ -f "$PREFIX/share/icons/hicolor/scalable/apps/zandivar.svg" ] || fail "no icon"
    if command -v desktop-file-validate >/dev/null 2>&1; then
      desktop-file-validate "$entry" || fail "invalid menu entry"
    fi
    find "$PREFIX" | sort >"$WORK/installed.before"
    chmod -R a-w "$PREFIX"
    # A player's own account with a home of its own; root would write anywhere.
    HOME_DIR="$WORK/home"
    mkdir -p "$HOME_DIR"
    runner=""
    if [ "$(id -u)" = 0 ]; then
      chown nobody "$HOME_DIR"
      runner="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    fi
    # shellcheck disable=SC2086
    start_game "$PREFIX/bin/zandivar" env HOME="$HOME_DIR" XDG_CACHE_HOME="$HOME_DIR/.cache" $runner
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    wait_for_full_hand 40
    quit_with_escape
    chmod -R u+w "$PREFIX"
    find "$PREFIX" | sort >"$WORK/installed.after"
    diff "$WORK/installed.before" "$WORK/installed.after" || fail "the install folder changed"
    # The unpacking went to the player's cache and is gone again (the graphics
    # driver's own shader cache may stay).
    left=$(find "$HOME_DIR" -mindepth 1 -path '*/mesa_shader_cache' -prune -o -print |
      grep -v "^$HOME_DIR/.cache\$" || true)
    [ -z "$left" ] || fail "files were left behind: $left"
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario (screenshots in $ARTEFACTS)"
