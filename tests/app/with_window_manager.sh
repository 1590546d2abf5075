#!/bin/sh
# Runs a command on the display in DISPLAY under openbox, once openbox has taken the screen;
# without openbox on the machine the command runs without a window manager.
set -eu
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  manager=$!
  trap 'kill "$manager" 2>/dev/null || true' EXIT
  for attempt in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi
"$@"
