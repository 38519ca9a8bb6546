# Shared by the end-to-end scripts: a private Xvfb with an 800 x 600 screen (so
# the full-screen game maps one to one; SCREEN_SIZE asks for another), the game
# started from its own copy of the program folder, xdotool input that lasts as
# long as a person's, and screenshots kept as artefacts.
set -eu

SKIP=77
# In sanitizer builds: GTK's caches live until exit, which is not a leak of ours.
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit $SKIP; }
for tool in xdotool import; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "FAIL: $tool is missing: run scripts/setup"; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zandivar-e2e.XXXXXX")
chmod 755 "$WORK"
XVFB_PID=""
WM_PID=""
GAME_PID=""
SHOT=0

cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
  fi
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  chmod -R u+w "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  # What the screen showed last, for the artefacts.
  [ -n "${LAST_SHOT:-}" ] && [ -f "$LAST_SHOT" ] && cp "$LAST_SHOT" "$ARTEFACTS/failed.png"
  for log in "$WORK"/*game.log; do
    [ -f "$log" ] && { echo "--- output of $(basename "$log" .log)"; cat "$log"; }
  done
  exit 1
}

# Xvfb picks a free display number itself and reports it (-displayfd).
# start_xvfb [WIDTHxHEIGHT]: 800x600 unless told.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  i=0
  while ! grep -q '^[0-9]' "$WORK/display" 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "SKIP: Xvfb did not start"; cat "$WORK/xvfb.log"; exit $SKIP
    fi
    sleep 0.1
  done
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
  echo "Xvfb on $DISPLAY"
}

# Where the game's 800 x 600 picture lies on the screen: VIEW_X, VIEW_Y and
# VIEW_SCALE (one to one unless a scenario measures otherwise). Screenshots are
# cut to the picture and scaled back to 800 x 600, and the points the helpers
# click are in the picture's pixels, so the checks read the same at any size.
VIEW_X=0
VIEW_Y=0
VIEW_SCALE=1
grab() {
  if [ "$VIEW_SCALE" = 1 ] && [ $VIEW_X = 0 ] && [ $VIEW_Y = 0 ]; then
    import -window root "$1"
  else
    size=$(awk -v s="$VIEW_SCALE" 'BEGIN { printf "%dx%d", 800 * s, 600 * s }')
    import -window root -crop "$size+$VIEW_X+$VIEW_Y" +repage -resize '800x600!' "$1"
  fi
}
# pointer X Y: the pointer over the picture's pixel (X, Y).
pointer() {
  set -- $(awk -v x="$1" -v y="$2" -v s="$VIEW_SCALE" -v ox=$VIEW_X -v oy=$VIEW_Y \
    'BEGIN { printf "%d %d", ox + (x + 0.5) * s, oy + (y + 0.5) * s }')
  xdotool mousemove "$1" "$2"
}
# A window manager on the display (openbox), for real full-screen windows;
# returns once it has taken the screen.
start_window_manager() {
  command -v openbox >/dev/null 2>&1 || { echo "FAIL: openbox is missing: run scripts/setup"; exit 1; }
  openbox >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  i=0
  until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do
    i=$((i + 1))
    [ $i -gt 50 ] && fail "openbox did not start"
    sleep 0.1
  done
}

# shot NAME: a screenshot of the whole screen, kept under the artefacts folder.
shot() {
  SHOT=$((SHOT + 1))
  LAST_SHOT="$ARTEFACTS/$(printf '%02d' $SHOT)-$1.png"
  grab "$LAST_SHOT"
}
# A screenshot that is only looked at, not kept (shrunk back to the table).
peek() {
  LAST_SHOT="$WORK/$1.png"
  grab "$LAST_SHOT"
}

# The places of the dialog's controls, measured on this display before the game
# starts; with a deal number, for the dialog that offers to resume that deal.
measure_dialog() {
  "$E2E_TOOL" layout ${1:-} >"$WORK/layout" || fail "cannot measure the dialog"
}
dialog_pos() { awk -v n="$1" '$1 == n { print $2, $3 }' "$WORK/layout"; }

# A click as a person makes it: the button stays down for a tenth of a second.
press_button() {
  xdotool mousedown "$1"
  sleep 0.12
  xdotool mouseup "$1"
}
click_at() {
  pointer "$1" "$2"
  sleep 0.03
  press_button "${3:-1}"
}
click_dialog() {
  set -- $(dialog_pos "$1")
  xdotool mousemove --window "$DIALOG" "$1" "$2"
  sleep 0.05
  press_button 1
}
press_key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# The player's home: fresh for each test, with the XDG folders at their
# defaults under it, so the game's own files land there and nowhere else.
GAME_HOME="$WORK/home"
mkdir -p "$GAME_HOME"

# start_game PROGRAM [RUNNER...]: the program (with the arguments in
# GAME_ARGS) with its output in game.log (GAME_LOG names another, for a
# second copy). E2E_AUDIO=disk writes the sound's mix to $WORK/audio.raw
# instead of dropping it.
GAME_ARGS=""
start_game() {
  program=$1
  shift
  # shellcheck disable=SC2086
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    HOME="$GAME_HOME" SDL_AUDIODRIVER=${E2E_AUDIO:-dummy} SDL_DISKAUDIOFILE="$WORK/audio.raw" \
    "$@" "$program" $GAME_ARGS >"${GAME_LOG:-$WORK/game.log}" 2>&1 &
  GAME_PID=$!
}

# home_files HOME: every file under HOME, one a line, sorted (the graphics
# driver's own shader cache left out: it is not the game's).
home_files() {
  (cd "$1" && find . -path '*/mesa_shader_cache' -prune -o -type f -print | sed 's|^\./||' | sort)
}

# dialog_shot NAME: the dialog window alone, without its button row, kept.
dialog_shot() {
  xdotool mousemove 0 0
  sleep 0.4
  SHOT=$((SHOT + 1))
  LAST_SHOT="$ARTEFACTS/$(printf '%02d' $SHOT)-$1.png"
  set -- $(dialog_pos Command1)
  import -window "$DIALOG" -crop "x$(($2 - 24))+0+0" +repage "$LAST_SHOT"
}

# hand_shot NAME: the human's hand as dealt, kept; taken once it stands still,
# so that no card flying past (an opponent's exchange) is in the picture.
hand_shot() {
  xdotool mousemove 400 250
  sleep 0.3
  SHOT=$((SHOT + 1))
  LAST_SHOT="$ARTEFACTS/$(printf '%02d' $SHOT)-$1.png"
  import -window root -crop 470x165+180+412 +repage "$LAST_SHOT"
  i=0
  while [ $i -lt 10 ]; do
    sleep 0.3
    import -window root -crop 470x165+180+412 +repage "$WORK/hand-again.png"
    "$E2E_TOOL" same "$LAST_SHOT" "$WORK/hand-again.png" >/dev/null && return 0
    cp "$WORK/hand-again.png" "$LAST_SHOT"
    i=$((i + 1))
  done
}

# find_window SECONDS TITLE: the first shown window whose title matches the
# pattern, printed. Each search is a new one, since a search fails outright
# when a window goes away while xdotool walks the tree.
find_window() {
  fw_tries=$(($1 * 10))
  while [ $fw_tries -gt 0 ]; do
    fw_window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1) || true
    [ -n "$fw_window" ] && echo "$fw_window" && return 0
    fw_tries=$((fw_tries - 1))
    sleep 0.1
  done
  return 1
}

# The options dialog's title (DIALOG_TITLE: another language's).
DIALOG_TITLE='^Zandivar \(Freeware\)$'
wait_for_dialog() {
  DIALOG=$(find_window 20 "$DIALOG_TITLE") || fail "the options dialog did not appear"
  sleep 0.5  # let it draw
  shot dialog
  "$E2E_TOOL" dialog "$LAST_SHOT" || fail "the screen does not show the dialog"
}

# wait_for_exit SECONDS: the game's exit status in GAME_STATUS.
wait_for_exit() {
  start=$(date +%s%N)
  i=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt $(($1 * 20)) ] && fail "the game is still running after $1 s"
    sleep 0.05
  done
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
  echo "the game ended with status $GAME_STATUS after $((($(date +%s%N) - start) / 1000000)) ms"
}

# only_files FOLDER NAME...: the folder holds exactly these names.
only_files() {
  folder=$1
  shift
  have=$(ls -A "$folder" | sort | tr '\n' ' ')
  want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [ "$have" = "$want" ] || fail "$folder holds '$have', expected '$want'"
}

# only_program_files NAME...: the program folder holds the game's three programs
# and these names (its archives), nothing the game left there.
only_program_files() {
  only_files "$APPDIR" zandivar zandivar-game zandivar-dialog "$@"
}

# wait_for_box NAME WHY: a box of the game's (a message or a question) in BOX,
# its screenshot kept as NAME; without one the test fails with WHY.
wait_for_box() {
  BOX=$(find_window 10 '^Zandivar$') || fail "$2"
  sleep 0.5
  shot "$1"
}

# failure_box: the message box of a failure in `box`, empty when none is shown
# (the game window bears the same title: the box is the dialog window).
failure_box() {
  box=""
  for w in $(xdotool search --onlyvisible --name '^Zandivar$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && box=$w
  done
  return 0
}

# wait_for_failure_box: within 20 s.
wait_for_failure_box() {
  i=0
  failure_box
  while [ -z "$box" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "no message box"
    sleep 0.2
    failure_box
  done
}

# check_failure_box NAME: the failed start's message box is wholly on the
# 800 x 600 screen and at most 600 pixels wide (its text at most 560); a
# screenshot is kept; Return answers it and the game ends with status 1.
check_failure_box() {
  wait_for_failure_box
  sleep 0.7  # let it draw
  shot "$1"
  eval "$(xwininfo -id "$box" | awk -F: '
    /Absolute upper-left X/ { printf "bx=%d\n", $2 } /Absolute upper-left Y/ { printf "by=%d\n", $2 }
    /Width/ { printf "bw=%d\n", $2 } /Height/ { printf "bh=%d\n", $2 }')"
  echo "message box at $bx,$by, $bw x $bh"
  [ "$bx" -ge 0 ] && [ "$by" -ge 0 ] && [ $((bx + bw)) -le 800 ] && [ $((by + bh)) -le 600 ] ||
    fail "the message box ($bw x $bh at $bx,$by) is not wholly on the screen"
  [ "$bw" -le 600 ] || fail "the message box is $bw pixels wide"
  xdotool mousemove --window "$box" 20 20
  press_key Return
  wait_for_exit 10
  [ "$GAME_STATUS" = 1 ] || fail "a failed start gave status $GAME_STATUS"
}

# --- the game table ----------------------------------------------------------
EMPTY_X=250  # a spot of baize away from every card
EMPTY_Y=330

wait_for_table() {
  i=0
  until peek table && "$E2E_TOOL" table "$LAST_SHOT" >/dev/null; do
    i=$((i + 1))
    [ $i -gt 40 ] && fail "the table did not appear"
    sleep 0.5
  done
  shot table
}

# check_cursor_at_pointer [SCALE]: the first table frames draw the game's
# cursor where the pointer is, before the pointer has moved over the game window
# (SCALE: screen pixels per game pixel).
check_cursor_at_pointer() {
  eval "$(xdotool getmouselocation --shell)"
  "$E2E_TOOL" cursor "$LAST_SHOT" "$X" "$Y" "${1:-1}" ||
    fail "the cursor is not drawn at the pointer ($X, $Y) before the mouse moves"
}

# wait_for_full_hand SECONDS: the thirteen cards lie face up at the bottom.
wait_for_full_hand() {
  i=0
  until peek hand && [ "$("$E2E_TOOL" hand "$LAST_SHOT")" = 13 ]; do
    i=$((i + 1))
    [ $i -gt $(($1 * 2)) ] && fail "the hand never showed 13 cards"
    sleep 0.5
  done
  shot dealt
}

# P freezes the picture (even the cursor stays put); P again brings it back.
check_pause() {
  pointer 300 350
  press_key p
  sleep 0.4
  peek paused-a
  pointer 520 360
  sleep 0.5
  shot paused
  "$E2E_TOOL" same "$WORK/paused-a.png" "$LAST_SHOT" || fail "the picture changed while paused"
  press_key p
  pointer 600 380
  sleep 0.5
  shot resumed
  if "$E2E_TOOL" same "$ARTEFACTS/$(printf '%02d' $((SHOT - 1)))-paused.png" "$LAST_SHOT" >/dev/null; then
    fail "the game did not resume"
  fi
}

# play_a_card SECONDS: a card of the hand played by a click. A right click on
# the baize passes the exchange when it is the human's turn to exchange; Right
# then frames the first card that may be played, on the human's turn only, and
# once the frame shows, that card is clicked. A card that has left the hand but
# is not on the table yet is looked for again while it flies. Tried again until
# the clicked card has gone.
play_a_card() {
  started=$(date +%s)
  deadline=$((started + $1))
  clicks=0
  while [ "$(date +%s)" -lt "$deadline" ]; do
    click_at $EMPTY_X $EMPTY_Y 3
    sleep 0.2
    press_key Right
    sleep 0.2
    peek before
    if ! k=$("$E2E_TOOL" framed "$LAST_SHOT"); then
      sleep 0.3
      continue
    fi
    clicks=$((clicks + 1))
    click_at $((190 + 28 * k + 14)) 500
    pointer $EMPTY_X $EMPTY_Y
    sleep 0.25
    looks=0
    while :; do
      peek after
      moved=0
      "$E2E_TOOL" played "$WORK/before.png" "$WORK/after.png" $k >/dev/null || moved=$?
      looks=$((looks + 1))
      [ $moved = 3 ] && [ $looks -lt 5 ] || break
      sleep 0.3
    done
    # Gone from the hand but never seen on the table: on a loaded machine the
    # trick can be over before the look. Nothing else takes a card from the
    # hand on the human's turn, so it was played all the same.
    if [ $moved = 0 ] || [ $moved = 3 ]; then
      SHOT=$((SHOT + 1))
      cp "$WORK/after.png" "$ARTEFACTS/$(printf '%02d' $SHOT)-played.png"
      echo "card $k of the hand was played (click $clicks, $(($(date +%s) - started)) s)"
      return 0
    fi
  done
  fail "no card could be played ($clicks clicks on a framed card)"
}

# bytes_of FILE: its size, 0 while it does not exist.
bytes_of() { if [ -f "$1" ]; then wc -c <"$1"; else echo 0; fi; }
# loud_bytes FILE FROM: how many bytes from offset FROM on are not silence.
loud_bytes() { tail -c +"$(($2 + 1))" "$1" | tr -d '\000' | wc -c; }

# play_deal_with_keys SECONDS: the human's turns from the keyboard alone until
# the score page shows. Return with nothing framed keeps the hand in the
# exchange; Right frames the first card that may be played and Return plays it;
# Left takes the frame off the hand again. Once the hand is empty no key is
# pressed, since on the score page any key would go on.
play_deal_with_keys() {
  deadline=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    for key in Return Right Return Left; do
      peek keys
      if "$E2E_TOOL" scores "$LAST_SHOT" >/dev/null; then
        shot scores
        return 0
      fi
      [ "$("$E2E_TOOL" hand "$LAST_SHOT")" = 0 ] && break 2
      press_key $key
    done
  done
  while [ "$(date +%s)" -lt "$deadline" ]; do
    peek keys
    if "$E2E_TOOL" scores "$LAST_SHOT" >/dev/null; then
      shot scores
      return 0
    fi
    sleep 0.3
  done
  fail "the deal did not end within $1 s"
}

quit_with_escape() {
  pointer 400 300
  press_key Escape
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "Escape ended the game with status $GAME_STATUS"
}
