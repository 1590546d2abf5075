#!/bin/sh
# Runs a command with DISPLAY set to a virtual X display of its own. Xvfb picks a free
# display number itself, so that test runs side by side never share or steal one. The
# screen is STAMPWELL_XVFB_SCREEN (1024x768x24 unless set). The command gets a runtime
# folder of its own too, so that programs started by tests running side by side never take
# one another for the running instance.
set -eu
fifo_dir=$(mktemp -d)
runtime_dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$fifo_dir" "$runtime_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${STAMPWELL_XVFB_SCREEN:-1024x768x24}" 3>"$fifo_dir/display" 2>/dev/null &
server=$!
read -r number < "$fifo_dir/display"
DISPLAY=":$number" XDG_RUNTIME_DIR="$runtime_dir" "$@"
