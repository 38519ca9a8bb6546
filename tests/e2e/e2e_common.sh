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
  [ -f "$WORK/game.log" ] && { echo "--- game output"; cat "$WORK/game.log"; }
  exit 1
}

# Xvfb picks a free display number itself and reports it (-displayfd).
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-800x600x24}" -nolisten tcp -noreset 3>"$WORK/display" \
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

# A window manager, without which a full-screen window larger than 800 x 600
# is cropped instead of covering the screen.
start_wm() {
  command -v openbox >/dev/null 2>&1 || { echo "FAIL: openbox is missing: run scripts/setup"; exit 1; }
  openbox >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  sleep 1
}

# Where the 800 x 600 table lies on the screen: FIT_X, FIT_Y and the scale
# FIT_NUM / FIT_DEN (one to one unless set). Clicks are given in table units
# and screenshots looked at are shrunk back to the table.
FIT_X=0
FIT_Y=0
FIT_NUM=1
FIT_DEN=1
to_screen() { echo $((FIT_X + $1 * FIT_NUM / FIT_DEN)) $((FIT_Y + $2 * FIT_NUM / FIT_DEN)); }
move_to() {
  # shellcheck disable=SC2046
  xdotool mousemove $(to_screen "$1" "$2")
}

# shot NAME: a screenshot of the whole screen, kept under the artefacts folder.
shot() {
  SHOT=$((SHOT + 1))
  LAST_SHOT="$ARTEFACTS/$(printf '%02d' $SHOT)-$1.png"
  import -window root "$LAST_SHOT"
}
# A screenshot that is only looked at, not kept (shrunk back to the table).
peek() {
  LAST_SHOT="$WORK/$1.png"
  if [ "$FIT_NUM" = "$FIT_DEN" ]; then
    import -window root "$LAST_SHOT"
    return
  fi
  # A large screen is grabbed as a bitmap, which is far quicker to write.
  import -window root "$WORK/$1.bmp"
  "$E2E_TOOL" shrink "$WORK/$1.bmp" "$LAST_SHOT" "$FIT_X" "$FIT_Y" \
    $((800 * FIT_NUM / FIT_DEN)) $((600 * FIT_NUM / FIT_DEN)) || fail "cannot shrink $1"
}

# The places of the dialog's controls, measured on this display before the game starts.
measure_dialog() {
  "$E2E_TOOL" layout >"$WORK/layout" || fail "cannot measure the dialog"
}
dialog_pos() { awk -v n="$1" '$1 == n { print $2, $3 }' "$WORK/layout"; }

# A click as a person makes it: the button stays down for a tenth of a second.
press_button() {
  xdotool mousedown "$1"
  sleep 0.12
  xdotool mouseup "$1"
}
click_at() {
  move_to "$1" "$2"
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

# start_game PROGRAM [RUNNER...]: the program with its output in game.log.
start_game() {
  program=$1
  shift
  SDL_AUDIODRIVER=dummy "$@" "$program" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

wait_for_dialog() {
  DIALOG=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandivar \(Freeware\)$' |
    head -n 1) || true
  [ -n "$DIALOG" ] || fail "the options dialog did not appear"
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
  xdotool mousemove 300 350
  press_key p
  sleep 0.4
  peek paused-a
  xdotool mousemove 520 360
  sleep 0.5
  shot paused
  "$E2E_TOOL" same "$WORK/paused-a.png" "$LAST_SHOT" || fail "the picture changed while paused"
  press_key p
  xdotool mousemove 600 380
  sleep 0.5
  shot resumed
  if "$E2E_TOOL" same "$ARTEFACTS/$(printf '%02d' $((SHOT - 1)))-paused.png" "$LAST_SHOT" >/dev/null; then
    fail "the game did not resume"
  fi
}

# play_a_card SECONDS: a right click on the baize (which passes the exchange
# when it is the human's turn to exchange), then a click on each card of the
# hand in turn, each followed by a look at the table: the first legal card goes
# there, the others are refused. Repeated until a card of the hand is seen on
# the table.
play_a_card() {
  deadline=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    move_to $EMPTY_X $EMPTY_Y
    sleep 0.2
    peek before
    click_at $EMPTY_X $EMPTY_Y 3
    k=0
    while [ $k -lt 13 ]; do
      click_at $((190 + 28 * k + 14)) 500
      move_to $EMPTY_X $EMPTY_Y
      sleep 0.25
      peek after
      if "$E2E_TOOL" played "$WORK/before.png" "$WORK/after.png" $k >/dev/null; then
        SHOT=$((SHOT + 1))
        cp "$WORK/after.png" "$ARTEFACTS/$(printf '%02d' $SHOT)-played.png"
        echo "card $k of the hand was played"
        return 0
      fi
      k=$((k + 1))
    done
  done
  fail "no card could be played"
}

quit_with_escape() {
  xdotool mousemove 400 300
  press_key Escape
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "Escape ended the game with status $GAME_STATUS"
}
