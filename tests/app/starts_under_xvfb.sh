#!/bin/sh
# Starts the real program on a virtual X display and checks that its main window appears
# with the size it is laid out for.
set -eu
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export STAMPWELL_HOME="$home"
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" & pid=$!
  for attempt in $(seq 1 200); do
    window=$(xdotool search --name "^Stampwell$" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then
      size=$(xdotool getwindowgeometry "$window" | sed -n "s/.*Geometry: //p")
      kill "$pid"
      width=${size%x*}; height=${size#*x}
      echo "main window $size"
      [ "$width" -ge 612 ] && [ "$height" -ge 404 ]
      exit $?
    fi
    sleep 0.1
  done
  kill "$pid"
  echo "no main window appeared" >&2
  exit 1
' sh "$program"
