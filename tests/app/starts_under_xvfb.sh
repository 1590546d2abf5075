#!/bin/sh
# Starts the real program on a virtual X display and checks that its main window appears
# with the size it is laid out for.
set -eu
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export STAMPWELL_HOME="$home"
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  "$1" & pid=$!
  size=""
  for attempt in $(seq 1 200); do
    window=$(xdotool search --name "^Stampwell$" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then
      size=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n "s/.*Geometry: //p")
      width=${size%x*}; height=${size#*x}
      # The window may be mapped before it takes its laid-out size.
      if [ -n "$size" ] && [ "$width" -ge 612 ] && [ "$height" -ge 404 ]; then
        echo "main window $size"
        kill "$pid"
        exit 0
      fi
    fi
    sleep 0.1
  done
  kill "$pid"
  echo "no main window of at least 612 x 404 appeared (last seen: ${size:-none})" >&2
  exit 1
' sh "$program"
