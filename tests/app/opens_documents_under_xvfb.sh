#!/bin/sh
# Starts the real program on a virtual X display with a document, hands it a second
# document from a second start, then a document that does not exist, and starts it again
# without arguments: each time the main window's caption must name the document that is
# open (the missing one is told in a message and leaves the open one as it was).
set -eu
program=$(realpath "$1")
documents=$(realpath "$2")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/work/inner"
cp "$documents/address-no10.SW" "$home/work/first.SW"
cp "$documents/shapes-c4.SW" "$home/work/second.SW"
export STAMPWELL_HOME="$home/data"
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  program=$1 work=$2
  # Waits until a window shows exactly this caption in its title bar (the desktop shows
  # the UTF-8 name, which Qt may have made longer than the window title).
  wait_for_caption() {
    shown=""
    for attempt in $(seq 1 200); do
      for window in $(xdotool search --name "^Stampwell" 2>/dev/null); do
        shown=$(xdotool getwindowname "$window" 2>/dev/null || true)
        if [ "$shown" = "$1" ]; then
          echo "caption: $1"
          return 0
        fi
      done
      sleep 0.1
    done
    echo "no window captioned \"$1\" appeared (last seen: ${shown:-none})" >&2
    return 1
  }
  # Relative paths, each from the folder of the start that names it.
  (cd "$work" && exec "$program" first.SW) & first=$!
  status=0
  wait_for_caption "Stampwell - first.SW" || status=1
  if [ $status -eq 0 ]; then
    # The second start hands its document to the first and ends by itself.
    if (cd "$work/inner" && exec timeout 20 "$program" ../second.SW); then
      wait_for_caption "Stampwell - second.SW" || status=1
    else
      echo "the second start did not end by itself" >&2
      status=1
    fi
  fi
  if [ $status -eq 0 ]; then
    if (cd "$work/inner" && exec timeout 20 "$program" ../missing.SW); then
      box=""
      for attempt in $(seq 1 200); do
        box=$(xdotool search --onlyvisible --name "^Information\$" 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
      done
      if [ -z "$box" ]; then
        echo "no message named the missing document" >&2
        status=1
      else
        wait_for_caption "Stampwell - second.SW" || status=1
        # Its OK closes it.
        xdotool windowactivate --sync "$box" 2>/dev/null || true
        xdotool key Return
        for attempt in $(seq 1 100); do
          [ -z "$(xdotool search --onlyvisible --name "^Information\$" 2>/dev/null)" ] && break
          sleep 0.1
        done
        [ -z "$(xdotool search --onlyvisible --name "^Information\$" 2>/dev/null)" ] || { echo "the message stayed" >&2; status=1; }
      fi
    else
      echo "the start with a missing document did not end by itself" >&2
      status=1
    fi
  fi
  kill "$first" 2>/dev/null || true
  wait "$first" 2>/dev/null || true
  [ $status -eq 0 ] || exit $status
  # Started again without a document, it reopens the last one.
  "$program" & again=$!
  wait_for_caption "Stampwell - second.SW" || status=1
  kill "$again" 2>/dev/null || true
  wait "$again" 2>/dev/null || true
  exit $status
' sh "$program" "$home/work"
