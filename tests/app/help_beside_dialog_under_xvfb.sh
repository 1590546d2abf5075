#!/bin/sh
# Runs the real program on a virtual X display under a window manager: F1 in the Create
# Envelope dialog opens the help above it, the help answers a click and typing in its
# search box while the dialog waits, and the dialog still answers Esc afterwards; a
# "What's this?" note of the dialog goes when the user clicks elsewhere.
set -eu
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export STAMPWELL_HOME="$home"
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" "$(dirname "$0")/with_window_manager.sh" sh -c '
  program=$1
  "$program" & pid=$!
  fail() { echo "$1" >&2; kill "$pid" 2>/dev/null; exit 1; }
  find_window() {
    for attempt in $(seq 1 100); do
      found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
      [ -n "$found" ] && { echo "$found"; return 0; }
      sleep 0.1
    done
    return 1
  }
  gone() {
    for attempt in $(seq 1 100); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    return 1
  }
  main=$(find_window "^Stampwell$") || fail "no main window"
  xdotool windowactivate --sync "$main"
  sleep 0.5
  xdotool key ctrl+n
  dialog=$(find_window "^Create Envelope$") || fail "Ctrl+N opened no Create Envelope dialog"
  xdotool windowactivate --sync "$dialog"
  sleep 0.3
  xdotool key F1
  help=$(find_window "^Stampwell Help: Create Envelope$") || fail "F1 in the dialog opened no help page"
  sleep 0.5
  # The help lies above the dialog in the stacking order.
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed "s/.*# //; s/,//g")
  above=""
  for id in $stacking; do
    [ "$((id))" -eq "$dialog" ] && above=dialog
    [ "$((id))" -eq "$help" ] && above=help
  done
  [ "$above" = help ] || fail "the help opened behind the dialog"
  # Its search box takes a click and typing while the dialog waits.
  eval "$(xdotool getwindowgeometry --shell "$help")"
  xdotool mousemove --window "$help" $((WIDTH - 120)) 16 click 1
  sleep 0.3
  xdotool type --delay 20 "feed"
  xdotool key Return
  find_window "^Stampwell Help: Search: feed$" >/dev/null || fail "the help took no search while the dialog was open"
  xdotool key Escape
  gone "^Stampwell Help" || fail "Esc did not close the help"
  # A What is this note closes on a click elsewhere.
  xdotool windowactivate --sync "$dialog"
  xdotool mousemove --window "$dialog" 60 100 click 3
  sleep 0.5
  xdotool key Down Return
  sleep 0.5
  note=$(xdotool search --onlyvisible --name "" 2>/dev/null | while read -r id; do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -qi stampwell || continue
    xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes" && echo "$id"
  done | head -n 1)
  [ -n "$note" ] || fail "no What is this note showed"
  xdotool mousemove --window "$dialog" 300 20 click 1
  sleep 0.5
  xwininfo -id "$note" 2>/dev/null | grep -q "Map State: IsViewable" && fail "the note stayed after a click elsewhere"
  xdotool windowactivate --sync "$dialog"
  xdotool key Escape
  gone "^Create Envelope$" || fail "the dialog did not answer Esc"
  kill "$pid"
  echo "help beside the dialog, usable while it waits"
' sh "$program"
