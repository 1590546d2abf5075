#!/bin/sh
# Starts the real program on a virtual X display, under a window manager when openbox is
# there, with damaged or off-screen window placements in its settings file: each time its
# main window must be mapped whole on the screen, its frame (and so its title bar) too, and
# the placement stored afterwards must be one a window can be shown in.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" "$(dirname "$0")/with_window_manager.sh" sh -c '
  program=$1 work=$2
  failed=0
  # Left, right, top and bottom of the frame the window manager drew, none without one.
  extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p"
  }
  # The work area the window manager leaves: x, y, width and height; the screen without one.
  workarea() {
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n "s/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p")
    echo "${area:-0 0 1024 768}"
  }
  # A panel along the bottom of the screen that keeps 100 pixels for itself, as a desktop
  # panel does; its id in $panel.
  start_panel() {
    xmessage -geometry 1024x40+0+728 panel >/dev/null 2>&1 & panel_pid=$!
    panel=""
    for attempt in $(seq 1 100); do
      panel=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1 || true)
      [ -n "$panel" ] && break
      sleep 0.1
    done
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,100,0,0,0,0,0,0,0,1023"
    for attempt in $(seq 1 100); do
      [ "$(workarea)" = "0 0 1024 668" ] && return 0
      sleep 0.1
    done
    echo "the panel left the work area at $(workarea)" >&2
    return 1
  }
  check() {
    name=$1 section=$2 with_panel=${3:-}
    home="$work/$name"
    if [ -n "$with_panel" ]; then start_panel || { failed=1; kill "$panel_pid"; return; }; fi
    set -- $(workarea)
    area_right=$(($1 + $3)) area_bottom=$(($2 + $4))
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
        frame=$(extents "$window")
        set -- $position ${frame:-0 0 0 0}
        if [ -n "$size" ] && [ "$width" -ge 612 ] && [ "$height" -ge 404 ] \
           && [ $(($1 - $3)) -ge 0 ] && [ $(($2 - $5)) -ge 0 ] \
           && [ $(($1 + width + $4)) -le $area_right ] && [ $(($2 + height + $6)) -le $area_bottom ]; then
          break
        fi
        geometry="$geometry frame ${frame:-none}"
      fi
      sleep 0.1
    done
    # The keys are written one at a time: the file is whole once the program has ended.
    kill "$pid"; wait "$pid" || true
    if [ -n "$with_panel" ]; then kill "$panel_pid"; wait "$panel_pid" 2>/dev/null || true; fi
    stored=$(tr -d "\r" < "$home/SW.ini")
    value() { echo "$stored" | sed -n "s/^$1=//p" | head -n 1; }
    left=$(value Left) top=$(value Top) right=$(value Right) bottom=$(value Bottom)
    if [ "$attempt" -ge 200 ]; then
      echo "$name: no main window of at least 612 x 404 whole on the screen (last seen: ${geometry:-none})" >&2
      failed=1
    elif [ "$right" -le "$left" ] || [ "$bottom" -le "$top" ] || [ "$left" -lt 0 ] || [ "$top" -lt 0 ] \
         || [ "$right" -gt $area_right ] || [ "$bottom" -gt $area_bottom ]; then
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
  check above-left-of-the-screen "Left=-700\nTop=-500\nRight=10\nBottom=10\n"
  check far-larger-than-the-screen "Left=0\nTop=0\nRight=20000\nBottom=20000\n"
  check larger-and-beyond-the-bottom-right "Left=1590\nTop=990\nRight=3000\nBottom=3000\n"
  if command -v openbox >/dev/null 2>&1 && command -v xmessage >/dev/null 2>&1; then
    check far-larger-than-the-work-area "Left=0\nTop=0\nRight=20000\nBottom=20000\n" panel
    check behind-a-panel "Left=100\nTop=300\nRight=800\nBottom=760\n" panel
  fi
  exit $failed
' sh "$program" "$work"
