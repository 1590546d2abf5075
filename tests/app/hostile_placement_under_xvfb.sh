#!/bin/sh
# Starts the real program on a virtual X display with damaged window placements in its
# settings file: each time its main window must be mapped on the screen, and the placement
# stored afterwards must be one a window can be shown in.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  program=$1 work=$2
  failed=0
  check() {
    name=$1 section=$2
    home="$work/$name"
    mkdir -p "$home"
    printf "[TMainForm_Placement]\n%b" "$section" > "$home/SW.ini"
    STAMPWELL_HOME="$home" "$program" & pid=$!
    geometry=""
    for attempt in $(seq 1 200); do
      window=$(xdotool search --onlyvisible --name "^Stampwell$" 2>/dev/null | head -n 1 || true)
      if [ -n "$window" ]; then
        geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | tr "\n" " ")
        size=$(echo "$geometry" | sed -n "s/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p")
        position=$(echo "$geometry" | sed -n "s/.*Position: \(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\).*/\1 \2/p")
        width=${size%x*}; height=${size#*x}
        set -- $position
        if [ -n "$size" ] && [ "$width" -ge 612 ] && [ "$height" -ge 404 ] \
           && [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + width)) -le 1024 ] && [ $(($2 + height)) -le 768 ]; then
          break
        fi
      fi
      sleep 0.1
    done
    # The keys are written one at a time: the file is whole once the program has ended.
    kill "$pid"; wait "$pid" || true
    stored=$(tr -d "\r" < "$home/SW.ini")
    value() { echo "$stored" | sed -n "s/^$1=//p" | head -n 1; }
    left=$(value Left) top=$(value Top) right=$(value Right) bottom=$(value Bottom)
    if [ "$attempt" -ge 200 ]; then
      echo "$name: no main window of at least 612 x 404 on the screen (last seen: ${geometry:-none})" >&2
      failed=1
    elif [ "$right" -le "$left" ] || [ "$bottom" -le "$top" ] || [ "$left" -lt 0 ] || [ "$top" -lt 0 ] \
         || [ "$right" -gt 1024 ] || [ "$bottom" -gt 768 ]; then
      echo "$name: stored placement $left,$top - $right,$bottom" >&2
      failed=1
    else
      echo "$name: main window $size at $position, stored $left,$top - $right,$bottom"
    fi
  }
  check inverted "Left=900\nTop=700\nRight=100\nBottom=50\n"
  check zero-width "Left=300\nTop=100\nRight=300\nBottom=600\n"
  check outermost-integers "Left=-2147483648\nTop=-2147483648\nRight=2147483647\nBottom=2147483647\n"
  check outermost-integers-inverted "Left=2147483647\nTop=2147483647\nRight=-2147483648\nBottom=-2147483648\n"
  exit $failed
' sh "$program" "$work"
