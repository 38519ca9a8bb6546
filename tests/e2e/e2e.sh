#!/bin/sh
# End-to-end tests of the real program under Xvfb, driven with xdotool.
# usage: e2e.sh SCENARIO GAME_BINARY RES117_PAK E2E_TOOL ARTEFACTS_DIR [BUILD_DIR]
#   dialog-exit    the dialog appears, its process without GL, LLVM or the SVG
#                  loader mapped; Exit ends with status 0 and creates nothing
#   dialog-close   the same with the window's close box
#   play           Start with the defaults: table, 13 cards, pause, a card played, Escape
#   play-options   the same with "Windowed" and "Slow animation" ticked
#   no-archive     Start without res117.pak: a message box says so, status 1, nothing created
#   installed      cmake --install into a read-only prefix, then play from there
#   dvorak-keys    --play with a Dvorak keyboard layout: the key marked P (in
#                  the R position) pauses and resumes
#   fullscreen-switch  --play on a 1280 x 1024 screen without a window manager:
#                  the whole table shows; F11 gives a 1200 x 900 window and F11
#                  again full screen; a card is played by a click at each size
#   fullscreen-switch-wm  the same under the openbox window manager
#   remember       French deck and Windowed, Start, Escape; the next start shows them,
#                  offers Resume, and Resume deals the same hand again
#   kept-files     a session that leaves a match and one that gives it up for a new
#                  one: the home holds the game's three files and their two locks
#   window-manager 1024 x 768 with a window manager: the cursor is drawn at the pointer at once
#   damaged-member     a byte flipped inside a member: a box names it and says to reinstall
#   bad-sound          a sound that is not a WAV file: the same, once the game window is open
#   no-writable-folder a read-only program folder and no HOME: a box says what to set
#   keys           M silences the sound (its mix written by SDL's disk driver), then a
#                  whole deal played with keys only, to the score page; after M again
#                  the next deal is heard
#   overlays       --play; while the human is due, Tab twice, F1 then a key,
#                  and P twice each leave the screen as it was (but the clock)
#   overlays-wm    the same full screen at 1920 x 1080 under a window manager
#   sharp          a 1920 x 1080 screen with a window manager: the table drawn at
#                  scale 2 fitted to 1440 x 1080, sharper than with "Sharp table"
#                  unticked, and a card played by a click on its strip
#   window-fit     --play --windowed on 800 x 600 under openbox: the window and its
#                  frame lie wholly on the screen, the table shows, and the next
#                  start opens it at the same place
#   two-copies     two copies in one home, each playing a deal from the keyboard: the
#                  second, started while the first plays, asks nothing at Start; both
#                  deals are counted and the first copy's saved match is untouched
#   signals        SIGTERM, SIGINT and SIGHUP with the dialog up end the game (status 0)
#                  and the dialog's process;
#                  SIGHUP in a paused game ends it as Escape does; SIGTERM with a
#                  failure box up ends it (status 1), and a kill -9 takes the box along
#   window-place   1920 x 1080 under openbox with OpenGL: the window opens centred;
#                  moved by the player and left, it opens where it was left, at two
#                  starts in a row (through the options dialog, then without it)
#   languages      with the catalogues beside the program, LANGUAGE=de and fr (and
#                  English without one): every page of the dialog, the table with
#                  its status line, the F1 panel, the scores page and a failed
#                  start's message box in that language, --help too
scenario=$1
GAME=$2
PAK=$3
E2E_TOOL=$4
ARTEFACTS=$5/$scenario
BUILD=${6:-}
. "$(dirname "$0")/e2e_common.sh"

rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
case "$scenario" in
  fullscreen-switch*) start_xvfb 1280x1024 ;;
  window-manager) start_xvfb 1024x768 && start_window_manager ;;
  sharp | overlays-wm | window-place) start_xvfb 1920x1080 && start_window_manager ;;
  window-fit) start_xvfb && start_window_manager ;;
  *) start_xvfb ;;
esac

# The program in a folder of its own, as it is shipped: the game's and the
# dialog's programs and the archive.
APPDIR="$WORK/app"
mkdir -p "$APPDIR"
cp "$GAME" "$APPDIR/zandivar"
cp "$(dirname "$GAME")/zandivar-game" "$APPDIR/zandivar-game"
cp "$(dirname "$GAME")/zandivar-dialog" "$APPDIR/zandivar-dialog"
cp "$PAK" "$APPDIR/res117.pak"

# has_icon WINDOW WHAT: the window carries the installed window icon.
has_icon() {
  xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (128 x 128)' || fail "$2 has no icon"
}

# has_class WINDOW WHAT CLASS: the window's WM_CLASS is "zandivar", CLASS.
has_class() {
  xprop -id "$1" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"zandivar\", \"$3\"" ||
    fail "$2 has the WM_CLASS $(xprop -id "$1" WM_CLASS), not \"zandivar\", \"$3\""
}

# expect_view WINDOW WxH[+X+Y]: the window reaches this size (and place)
# within a few seconds; the picture is then where the letterbox puts it.
expect_view() {
  i=0
  while :; do
    set -- "$1" "$2" $(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
      END { print w, h, x, y }')
    geometry="$3x$4+$5+$6"
    case "$2" in
      *+*) [ "$geometry" = "$2" ] && break ;;
      *) [ "$3x$4" = "$2" ] && break ;;
    esac
    i=$((i + 1))
    [ $i -gt 50 ] && fail "the window is $geometry, expected $2"
    sleep 0.1
  done
  set -- $(awk -v w="$3" -v h="$4" -v x="$5" -v y="$6" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d %s", x + (w - int(800 * s)) / 2, y + (h - int(600 * s)) / 2, s }')
  VIEW_X=$1
  VIEW_Y=$2
  VIEW_SCALE=$3
  sleep 0.5  # the next frames are drawn at the new size
  echo "window $geometry, picture at $1,$2 scaled $3"
}

# client_place WINDOW: the window's client area as WxH+X+Y in PLACE (also in
# CW, CH, CX, CY) and its frame in FL, FR, FT, FB, once both have stood still
# for a moment: the window manager frames and places a new window in steps.
client_place() {
  last=""
  i=0
  while :; do
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { printf "CX=%d\n", $NF }
      /Absolute upper-left Y/ { printf "CY=%d\n", $NF } /Width:/ { printf "CW=%d\n", $NF }
      /Height:/ { printf "CH=%d\n", $NF }')"
    frame=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
    PLACE="${CW}x$CH+$CX+$CY"
    [ -n "$frame" ] && [ "$PLACE $frame" = "$last" ] && break
    last="$PLACE $frame"
    i=$((i + 1))
    [ $i -gt 50 ] && fail "the window did not settle: $last"
    sleep 0.2
  done
  # shellcheck disable=SC2086
  set -- $frame
  FL=$1 FR=$2 FT=$3 FB=$4
  echo "window $PLACE, frame $FL $FR $FT $FB"
}

# screen_shot NAME: the whole screen at its own resolution, kept.
screen_shot() {
  SHOT=$((SHOT + 1))
  LAST_SHOT="$ARTEFACTS/$(printf '%02d' $SHOT)-$1.png"
  import -window root "$LAST_SHOT"
}

# look_at_window: the game window in `window`, its place as client_place gives
# it, once the table shows in it.
look_at_window() {
  window=$(find_window 20 '^Zandivar$') || fail "no game window"
  client_place "$window"
  expect_view "$window" "$PLACE"
  wait_for_table
}

# open_windowed [RUNNER...]: --play --windowed, then look_at_window.
open_windowed() {
  GAME_ARGS="--play --windowed"
  start_game "$APPDIR/zandivar" "$@"
  look_at_window
}

# switch_and_play FULL_SCREEN_SIZE WINDOW_SIZE: --play opens full screen; a
# card is played there, after F11 in the window, and after F11 again.
switch_and_play() {
  GAME_ARGS=--play
  start_game "$APPDIR/zandivar"
  window=$(find_window 20 '^Zandivar$') || fail "no game window"
  expect_view "$window" "$1"
  wait_for_table
  wait_for_full_hand 40
  play_a_card 60  # each look is a 1280 x 1024 screenshot: slow on a loaded machine
  press_key F11
  expect_view "$window" "$2"
  shot windowed
  play_a_card 60
  press_key F11
  expect_view "$window" "$1"
  shot full-again
  play_a_card 60
  quit_with_escape
}

# without_clock IN OUT: the picture with the clock painted over.
without_clock() {
  convert "$1" -fill black -draw 'rectangle 690,565 799,599' "$2"
}

# wait_for_still SECONDS: looks half a second apart show the same picture for
# two and a half seconds, longer than any of the game's timed pauses.
wait_for_still() {
  i=0
  same=0
  peek still-a
  while [ $same -lt 5 ]; do
    sleep 0.5
    peek still-b
    if "$E2E_TOOL" same "$WORK/still-a.png" "$WORK/still-b.png" >/dev/null; then
      same=$((same + 1))
    else
      same=0
      cp "$WORK/still-b.png" "$WORK/still-a.png"
    fi
    i=$((i + 1))
    [ $i -gt $(($1 * 2)) ] && fail "the table never stood still"
  done
  return 0
}

# check_overlays_leave_no_trace: at a still table each pair of keys opens a
# page or sign and closes it again; the screen is then as before, but the clock.
check_overlays_leave_no_trace() {
  pointer $EMPTY_X $EMPTY_Y
  wait_for_still 60
  for keys in "Tab Tab" "F1 space" "p p"; do
    shot before
    without_clock "$LAST_SHOT" "$WORK/before.png"
    for key in $keys; do
      press_key "$key"
      sleep 0.5
      shot "$key"
    done
    without_clock "$LAST_SHOT" "$WORK/after.png"
    "$E2E_TOOL" same "$WORK/before.png" "$WORK/after.png" ||
      fail "after $keys the screen is not what it was"
  done
}

case "$scenario" in
  dvorak-keys | fullscreen-switch* | overlays* | window-fit | languages) ;;
  *) measure_dialog ;;
esac
# The dialog draws nothing with GL and its marks from PNGs: its process maps
# neither Mesa (libGL*, libLLVM*) nor the SVG loader (librsvg*), which would
# delay its first frame.
check_dialog_libraries() {
  dialog_pid=$(xdotool getwindowpid "$DIALOG") || fail "the dialog window names no process"
  heavy=$(awk '{ print $6 }' "/proc/$dialog_pid/maps" | grep -E '/lib(GL|LLVM|rsvg)[^/]*$' | sort -u) ||
    true
  [ -z "$heavy" ] || fail "the dialog's process maps $(echo $heavy)"
}

# libjpeg and libpng are opened only while pictures are decoded: once the
# table is dealt and waits for the player's card, the game maps neither.
check_game_libraries() {
  held=$(awk '{ print $6 }' "/proc/$GAME_PID/maps" | grep -E '/lib(jpeg|png16)\.so[^/]*$' | sort -u) ||
    true
  [ -z "$held" ] || fail "the game's process maps $(echo $held) while it waits for a card"
}

case "$scenario" in
  dialog-exit | dialog-close)
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    if [ "$scenario" = dialog-exit ]; then
      check_dialog_libraries
      click_dialog Command2
    else
      "$E2E_TOOL" close "$DIALOG"
    fi
    wait_for_exit 10
    [ "$GAME_STATUS" = 0 ] || fail "leaving the dialog gave status $GAME_STATUS"
    only_program_files res117.pak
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
    check_cursor_at_pointer
    wait_for_full_hand $budget
    check_game_libraries
    check_pause
    play_a_card $budget
    quit_with_escape
    only_program_files res117.pak
    ;;
  window-manager)
    # The window manager makes the window full-screen after it has opened
    # under the pointer, which does not move until the first frames are drawn.
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    check_cursor_at_pointer 1.28
    quit_with_escape
    only_program_files res117.pak
    ;;
  damaged-member | bad-sound | no-writable-folder)
    runner=""
    case "$scenario" in
      damaged-member)
        "$E2E_TOOL" damage "$PAK" "$APPDIR/res117.pak" Xoyal_7C.BMP || fail "cannot damage the archive"
        says="does not match its checksum"
        ;;
      bad-sound)
        "$E2E_TOOL" damage "$PAK" "$APPDIR/res117.pak" Xounds_SIGN2.WAV "not a sound" ||
          fail "cannot damage the archive"
        says="SIGN2.WAV cannot be used"
        ;;
      no-writable-folder)
        chmod a-w "$APPDIR"
        # Root may write anywhere: the game runs as a player without rights to the folder.
        [ "$(id -u)" = 0 ] && runner="setpriv --reuid=nobody --regid=nogroup --clear-groups"
        runner="env -u HOME -u XDG_CACHE_HOME $runner"
        says="set XDG_CACHE_HOME"
        ;;
    esac
    before=$(ls -lA "$APPDIR")
    # shellcheck disable=SC2086
    start_game "$APPDIR/zandivar" $runner
    wait_for_dialog
    click_dialog Command1
    check_failure_box "$scenario"
    grep -qi "$says" "$WORK/game.log" || fail "the message does not say '$says'"
    [ "$(ls -lA "$APPDIR")" = "$before" ] || fail "the program folder changed"
    ;;
  keys)
    E2E_AUDIO=disk start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    wait_for_full_hand 40
    [ "$(loud_bytes "$WORK/audio.raw" 0)" -gt 0 ] || fail "no sound was heard while dealing"
    xdotool mousemove 400 300
    press_key m
    sleep 1  # what was already mixed drains
    quiet_from=$(bytes_of "$WORK/audio.raw")
    play_deal_with_keys 240
    loud=$(loud_bytes "$WORK/audio.raw" "$quiet_from")
    [ "$loud" = 0 ] || fail "$loud bytes of sound after M"
    # Sound on again after that long silence (the device slept through it):
    # any key but M leaves the score page, and the next deal is heard.
    press_key m
    sleep 0.5
    heard_from=$(bytes_of "$WORK/audio.raw")
    press_key Return
    sleep 3
    [ "$(loud_bytes "$WORK/audio.raw" "$heard_from")" -gt 0 ] ||
      fail "no sound in the next deal after M again"
    quit_with_escape
    only_program_files res117.pak
    ;;
  no-archive)
    rm "$APPDIR/res117.pak"
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    wait_for_box message "no message box"
    xdotool mousemove --window "$BOX" 20 20
    press_key Return
    wait_for_exit 10
    [ "$GAME_STATUS" = 1 ] || fail "a failed start gave status $GAME_STATUS"
    grep -q "res117.pak" "$WORK/game.log" || fail "the message does not name the archive"
    only_program_files
    ;;
  sharp)
    cp "$(dirname "$PAK")"/res117-2x.pak "$APPDIR/"
    # On 1920 x 1080 the 4:3 table is 1440 x 1080 with bars of 240 on each side;
    # the dialog is looked at as it stands on the screen.
    table_view() { VIEW_X=240 VIEW_SCALE=1.8; }
    screen_view() { VIEW_X=0 VIEW_SCALE=1; }
    # The shrunk screenshots differ a little with where a card lies.
    E2E_TOLERANCE=16
    export E2E_TOLERANCE
    # Bottom right: the clock, which no card ever covers (in screen pixels).
    clock="$((240 + 705 * 18 / 10)) $((568 * 18 / 10)) 162 54"

    # On OpenGL (Mesa's software rasteriser under Xvfb), a renderer that could
    # fit the frame itself: the table is still composed at the size it is shown.
    start_game "$APPDIR/zandivar" env SDL_RENDER_DRIVER=opengl
    wait_for_dialog
    click_dialog Tab5
    sleep 0.3
    click_dialog SharpTable
    sleep 0.3
    shot options
    click_dialog Command1
    table_view
    wait_for_table
    sleep 0.5
    screen_shot stretched
    stretched=$LAST_SHOT
    quit_with_escape

    screen_view
    start_game "$APPDIR/zandivar" env SDL_RENDER_DRIVER=opengl
    wait_for_dialog
    # The remembered settings brought "Sharp table" back unticked.
    click_dialog Tab5
    sleep 0.3
    click_dialog SharpTable
    sleep 0.3
    click_dialog Command1
    table_view
    wait_for_table
    sleep 0.5
    screen_shot sharp
    [ "$("$E2E_TOOL" fitted "$LAST_SHOT")" = "240 0 1440 1080" ] ||
      fail "the table is not fitted to 1440 x 1080: $("$E2E_TOOL" fitted "$LAST_SHOT")"
    # shellcheck disable=SC2086
    "$E2E_TOOL" sharper "$stretched" "$LAST_SHOT" $clock || fail "the table is no sharper"
    wait_for_full_hand 60
    play_a_card 60
    quit_with_escape
    if grep -q "Using res117" "$WORK/game.log"; then fail "the game fell back to a lower scale"; fi
    only_program_files res117.pak res117-2x.pak
    ;;
  installed)
    [ -n "$BUILD" ] || fail "the build folder is needed"
    PREFIX="$WORK/prefix"
    cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || {
      cat "$WORK/install.log"; fail "cmake --install failed"; }
    # The layout itself and the validators are checked by the install_layout test.
    [ -x "$PREFIX/games/zandivar" ] || fail "no installed program"
    [ -x "$PREFIX/libexec/zandivar/zandivar-game" ] || fail "no installed game program"
    [ -f "$PREFIX/share/zandivar/res117.pak" ] || fail "no archive in share/zandivar"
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
    start_game "$PREFIX/games/zandivar" env HOME="$HOME_DIR" XDG_CACHE_HOME="$HOME_DIR/.cache" $runner
    wait_for_dialog
    has_icon "$DIALOG" "the options dialog"
    # Both windows carry the class the menu entry names, so a desktop shows
    # them as the menu entry's program.
    class=$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/zandivar.desktop")
    [ -n "$class" ] || fail "the menu entry names no StartupWMClass"
    has_class "$DIALOG" "the options dialog" "$class"
    click_dialog Command1
    wait_for_table
    game_window=$(find_window 10 '^Zandivar$')
    has_icon "$game_window" "the game window"
    has_class "$game_window" "the game window" "$class"
    wait_for_full_hand 40
    quit_with_escape
    chmod -R u+w "$PREFIX"
    find "$PREFIX" | sort >"$WORK/installed.after"
    diff "$WORK/installed.before" "$WORK/installed.after" || fail "the install folder changed"
    # The unpacking went to the player's cache and is gone again (the graphics
    # driver's own shader cache may stay).
    # The game keeps its settings and the match left; the unpacking is gone.
    left=$(home_files "$HOME_DIR" | tr '\n' ' ')
    kept=".config/zandivar/settings.ini .local/share/zandivar/files.lock"
    kept="$kept .local/share/zandivar/saved-match.ini .local/share/zandivar/saved-match.lock "
    [ "$left" = "$kept" ] || fail "files were left behind: $left"
    ;;
  languages)
    [ -n "$BUILD" ] || fail "the build folder is needed"
    cp -r "$BUILD/locale" "$APPDIR/"
    # The language as a desktop session sets it; LANGUAGE counts under any
    # locale but C. English has no catalogue: its msgids are the texts shown.
    DIALOG_TITLE='^Zandivar \('
    for lang in en de fr; do
      runner="env LC_ALL=C.UTF-8 LANGUAGE=$lang"
      # shellcheck disable=SC2086
      $runner "$APPDIR/zandivar" --help >"$WORK/help-$lang.txt"
      # shellcheck disable=SC2086
      E2E_LOCALE="$APPDIR/locale" $runner "$E2E_TOOL" layout >"$WORK/layout" ||
        fail "cannot measure the dialog in $lang"
      # shellcheck disable=SC2086
      start_game "$APPDIR/zandivar" $runner
      wait_for_dialog
      for tab in 0 1 2 3 4 5 6; do
        click_dialog Tab$tab
        sleep 0.3
        dialog_shot "$lang-page$tab"
        cp "$LAST_SHOT" "$WORK/$lang-page$tab.png"
      done
      click_dialog Tab0
      sleep 0.3
      click_dialog Command1
      wait_for_table
      # Its title as tools read it, whatever the locale's character set.
      find_window 10 '^Zandivar$' >/dev/null || fail "the game window's title is unreadable in $lang"
      wait_for_full_hand 60
      # The status line's deal and trumps, above the hand.
      convert "$LAST_SHOT" -crop 800x30+0+360 +repage "$WORK/$lang-table.png"
      pointer $EMPTY_X $EMPTY_Y
      press_key F1
      sleep 0.5
      shot "$lang-keys"
      convert "$LAST_SHOT" -crop 720x480+40+40 +repage "$WORK/$lang-keys.png"
      press_key space
      sleep 0.5
      press_key Tab
      sleep 0.5
      shot "$lang-scores"
      "$E2E_TOOL" scores "$LAST_SHOT" >/dev/null || fail "Tab did not show the scores in $lang"
      convert "$LAST_SHOT" -crop 640x27+162+536 +repage "$WORK/$lang-scores.png"
      press_key Tab
      sleep 0.3
      quit_with_escape
    done
    for lang in de fr; do
      for part in page0 page1 page2 page3 page5 page6 table keys scores; do
        ! "$E2E_TOOL" same "$WORK/en-$part.png" "$WORK/$lang-$part.png" >/dev/null ||
          fail "the $part in $lang looks as in English"
      done
    done
    grep -q '^Aufruf:' "$WORK/help-de.txt" && grep -q 'Im Fenster spielen' "$WORK/help-de.txt" ||
      fail "--help is not in German"
    grep -q '^Utilisation' "$WORK/help-fr.txt" && grep -q 'Jouer dans une fenêtre' "$WORK/help-fr.txt" ||
      fail "--help is not in French"
    grep -q '^Usage:' "$WORK/help-en.txt" || fail "--help is not in English without a catalogue"
    # A start without the archive: its message box in the language.
    rm "$APPDIR/res117.pak"
    for lang in de fr; do
      case $lang in
        de) says="Zandivar konnte nicht starten" ;;
        fr) says="Zandivar n’a pas pu démarrer" ;;
      esac
      runner="env LC_ALL=C.UTF-8 LANGUAGE=$lang"
      # shellcheck disable=SC2086
      E2E_LOCALE="$APPDIR/locale" $runner "$E2E_TOOL" layout >"$WORK/layout" ||
        fail "cannot measure the dialog in $lang"
      # shellcheck disable=SC2086
      start_game "$APPDIR/zandivar" $runner
      wait_for_dialog
      click_dialog Command1
      check_failure_box "$lang-message"
      grep -q "$says" "$WORK/game.log" || fail "the message is not in $lang: $(cat "$WORK/game.log")"
    done
    ;;
  remember)
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Option2
    dialog_shot deck-chosen
    click_dialog Tab5
    sleep 0.3
    click_dialog Check2
    # No hints: the status line would tell how far the deal had come when the
    # hand is looked at, and the two hands are compared.
    click_dialog Check5
    dialog_shot options-chosen
    chosen_deck=$(ls "$ARTEFACTS"/*-deck-chosen.png)
    chosen_options=$(ls "$ARTEFACTS"/*-options-chosen.png)
    click_dialog Command1
    wait_for_table
    wait_for_full_hand 40
    hand_shot hand-first
    first_hand=$LAST_SHOT
    quit_with_escape
    settings="$GAME_HOME/.config/zandivar/settings.ini"
    saved="$GAME_HOME/.local/share/zandivar/saved-match.ini"
    grep -qx "deck=Roya2" "$settings" || fail "the deck was not kept: $(cat "$settings")"
    grep -qx "windowed=true" "$settings" || fail "Windowed was not kept"
    grep -qx "deal=1" "$saved" || fail "the match left in deal 1 was not saved"
    cp "$saved" "$WORK/saved-first"

    measure_dialog 1
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    dialog_shot deck-remembered
    "$E2E_TOOL" same "$chosen_deck" "$LAST_SHOT" || fail "the dialog does not show the French deck"
    click_dialog Tab5
    sleep 0.3
    dialog_shot options-remembered
    "$E2E_TOOL" same "$chosen_options" "$LAST_SHOT" || fail "the dialog does not show Windowed"
    click_dialog Command3
    wait_for_table
    wait_for_full_hand 40
    hand_shot hand-resumed
    "$E2E_TOOL" same "$first_hand" "$LAST_SHOT" || fail "the resumed deal is not the same hand"
    quit_with_escape
    # The deal in progress is the one left, with the totals and sheet of before.
    cmp "$WORK/saved-first" "$saved" || fail "the resumed match is not the one left"
    only_program_files res117.pak
    ;;
  kept-files)
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    quit_with_escape
    measure_dialog 1
    start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    # Start over a match left asks first; Yes gives it up.
    wait_for_box question "Start did not ask before giving up the match"
    # Yes is the right one of the two buttons along the box's foot.
    eval "$(xdotool getwindowgeometry --shell "$BOX")"
    xdotool mousemove --window "$BOX" $((WIDTH * 3 / 4)) $((HEIGHT - 16))
    sleep 0.05
    press_button 1
    wait_for_table
    quit_with_escape
    left=$(home_files "$GAME_HOME" | tr '\n' ' ')
    want=".config/zandivar/settings.ini .local/share/zandivar/files.lock"
    want="$want .local/share/zandivar/saved-match.ini .local/share/zandivar/saved-match.lock"
    want="$want .local/share/zandivar/statistics.ini "
    [ "$left" = "$want" ] || fail "the home holds '$left'"
    grep -qx "unfinished=1" "$GAME_HOME/.local/share/zandivar/statistics.ini" ||
      fail "the match given up was not counted"
    only_program_files res117.pak
    ;;
  dvorak-keys)
    setxkbmap -layout us -variant dvorak || fail "cannot switch the layout to Dvorak"
    GAME_ARGS=--play
    start_game "$APPDIR/zandivar"
    wait_for_table
    wait_for_full_hand 40
    check_pause
    quit_with_escape
    ;;
  fullscreen-switch)
    switch_and_play 1280x1024+0+0 1200x900+40+62
    ;;
  fullscreen-switch-wm)
    start_window_manager
    switch_and_play 1280x1024+0+0 1200x900
    ;;
  overlays | overlays-wm)
    GAME_ARGS=--play
    start_game "$APPDIR/zandivar"
    window=$(find_window 20 '^Zandivar$') || fail "no game window"
    [ "$scenario" = overlays ] || expect_view "$window" 1920x1080
    wait_for_table
    wait_for_full_hand 40
    check_overlays_leave_no_trace
    quit_with_escape
    ;;
  window-fit)
    open_windowed
    screen_shot whole
    [ $((CX - FL)) -ge 0 ] && [ $((CY - FT)) -ge 0 ] && [ $((CX + CW + FR)) -le 800 ] &&
      [ $((CY + CH + FB)) -le 600 ] || fail "the window and its frame are not wholly on the screen"
    first=$PLACE
    quit_with_escape
    open_windowed
    [ "$PLACE" = "$first" ] || fail "the window opened at $PLACE, after $first"
    quit_with_escape
    ;;
  window-place)
    # For an OpenGL renderer SDL makes the window anew: its place must hold.
    open_windowed env SDL_RENDER_DRIVER=opengl
    screen_shot centred
    # The frame's margins left and right, and above and below, differ by 1 at most.
    across=$((CX - FL - (1920 - CX - CW - FR)))
    down=$((CY - FT - (1080 - CY - CH - FB)))
    [ ${across#-} -le 1 ] && [ ${down#-} -le 1 ] ||
      fail "the window is not centred: $across px more room on the left, $down above"
    xdotool windowmove "$window" 200 60
    client_place "$window"
    left=$PLACE
    quit_with_escape
    settings="$GAME_HOME/.config/zandivar/settings.ini"
    kept=$(awk -F= '/^\[window\]/ { w = 1 } w && /^(x|y|width|height)=/ { v[$1] = $2 }
      END { printf "%sx%s+%s+%s", v["width"], v["height"], v["x"], v["y"] }' "$settings")
    [ "$kept" = "$left" ] || fail "the window was left at $left, the settings keep $kept"
    # The match left is resumed through the dialog, in a window for this run.
    VIEW_X=0 VIEW_Y=0 VIEW_SCALE=1
    measure_dialog 1
    GAME_ARGS=--windowed
    start_game "$APPDIR/zandivar" env SDL_RENDER_DRIVER=opengl
    wait_for_dialog
    click_dialog Command3
    look_at_window
    [ "$PLACE" = "$left" ] || fail "the window opened at $PLACE, left at $left"
    screen_shot where-left
    quit_with_escape
    open_windowed env SDL_RENDER_DRIVER=opengl
    [ "$PLACE" = "$left" ] || fail "the window opened at $PLACE at the second start, left at $left"
    quit_with_escape
    ;;
  two-copies)
    measure_dialog elsewhere
    mv "$WORK/layout" "$WORK/layout-elsewhere"
    measure_dialog
    start_game "$APPDIR/zandivar"
    first=$GAME_PID
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    wait_for_full_hand 40
    play_deal_with_keys 240
    # The first copy waits on its score page, its match saved for deal 2.
    saved="$GAME_HOME/.local/share/zandivar/saved-match.ini"
    grep -qx "deal=2" "$saved" || fail "the first copy's match was not saved: $(cat "$saved")"
    cp "$saved" "$WORK/saved-first"
    first_window=$(find_window 5 '^Zandivar$') || fail "no window of the first copy"

    # The second copy offers no Resume: Start gives nothing up and asks nothing.
    cp "$WORK/layout-elsewhere" "$WORK/layout"
    GAME_LOG="$WORK/second-game.log" start_game "$APPDIR/zandivar"
    wait_for_dialog
    click_dialog Command1
    wait_for_table
    failure_box
    [ -z "$box" ] || fail "Start asked before giving up the first copy's match"
    wait_for_full_hand 40
    play_deal_with_keys 240
    quit_with_escape
    cmp "$WORK/saved-first" "$saved" || fail "the second copy wrote over the first one's match"

    # The keyboard went with the second copy's window: the first one's takes it back.
    GAME_PID=$first
    xdotool windowfocus --sync "$first_window"
    quit_with_escape
    stats="$GAME_HOME/.local/share/zandivar/statistics.ini"
    played=$(awk -F= '/^\[/ { g = $0 } g == "[turned_trumps]" && $1 == "played" { print $2 }' \
      "$stats")
    [ "$played" = 2 ] || fail "the statistics count $played deals, not 2: $(cat "$stats")"
    cmp "$WORK/saved-first" "$saved" || fail "the first copy's match changed"
    only_program_files res117.pak
    ;;
  signals)
    for sig in TERM INT HUP; do
      start_game "$APPDIR/zandivar"
      wait_for_dialog
      # The command started the dialog's process and became the game's, whose
      # child it is; the signal ends both.
      dialog_pid=$(xdotool getwindowpid "$DIALOG") || fail "the dialog window names no process"
      [ "$(ps -o ppid= -p "$dialog_pid" | tr -d ' ')" = "$GAME_PID" ] ||
        fail "the dialog's process is not the game's child"
      kill -s "$sig" "$GAME_PID"
      wait_for_exit 10
      [ "$GAME_STATUS" = 0 ] || fail "SIG$sig with the dialog up gave status $GAME_STATUS"
      ! kill -0 "$dialog_pid" 2>/dev/null || fail "the dialog's process outlived the game"
      if find_window 1 '^Zandivar \(Freeware\)$' >/dev/null; then
        fail "the dialog stayed after SIG$sig"
      fi
    done
    [ ! -e "$GAME_HOME/.config/zandivar/settings.ini" ] || fail "leaving by a signal kept settings"

    # Paused, the game waits for input with no deadline; SIGHUP ends it as Escape
    # would: the window's place is kept with the settings, and the tree is gone.
    GAME_ARGS="--play --windowed"
    start_game "$APPDIR/zandivar"
    wait_for_table
    pointer 400 300
    press_key p
    sleep 0.5
    kill -s HUP "$GAME_PID"
    wait_for_exit 10
    [ "$GAME_STATUS" = 0 ] || fail "SIGHUP in a paused game gave status $GAME_STATUS"
    grep -qx '\[window\]' "$GAME_HOME/.config/zandivar/settings.ini" ||
      fail "the game did not end as a quit does: no window place kept"
    only_program_files res117.pak

    # A failure box up: SIGTERM takes it away with the status of a failure; a
    # game killed outright takes its box along.
    "$E2E_TOOL" damage "$PAK" "$APPDIR/res117.pak" Xoyal_7C.BMP || fail "cannot damage the archive"
    GAME_ARGS=--play
    for sig in TERM KILL; do
      start_game "$APPDIR/zandivar"
      wait_for_failure_box
      sleep 0.5
      shot "box-before-$sig"
      kill -s "$sig" "$GAME_PID"
      wait_for_exit 10
      want=1
      [ "$sig" = KILL ] && want=137
      [ "$GAME_STATUS" = "$want" ] || fail "SIG$sig with a box up gave status $GAME_STATUS"
      i=0
      failure_box
      while [ -n "$box" ]; do
        i=$((i + 1))
        [ $i -gt 25 ] && fail "the box stayed on the screen after SIG$sig"
        sleep 0.2
        failure_box
      done
    done
    only_program_files res117.pak
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario (screenshots in $ARTEFACTS)"
