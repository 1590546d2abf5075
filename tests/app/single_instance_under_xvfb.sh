#!/bin/sh
# Starts the real program several times at the same moment on a virtual X display: each
# time exactly one main window must appear and every other start must hand over and end
# with status 0. Then an instance is killed outright, and the next starts must replace
# its dead socket and again show exactly one window.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
# with_xvfb.sh gives the starts a runtime folder of their own, where the guard lives.
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  program=$1 work=$2
  windows() { xdotool search --onlyvisible --name "^Stampwell$" 2>/dev/null | wc -l; }
  finished() { ls "$round" | grep -c "^status" || true; }

  # Starts $2 instances released together by a lock, in a data folder of its own unless
  # $3 names one, and waits until one runs with one window and the others have ended.
  # The running one is left in $winner.
  start_together() {
    name=$1 count=$2 home=${3:-$work/$1}
    round="$work/round-$name"
    mkdir -p "$round" "$home"
    exec 9> "$round/go"
    flock 9
    for i in $(seq 1 "$count"); do
      (flock -s "$round/go" true; STAMPWELL_HOME="$home" "$program" & echo $! > "$round/pid$i"
       wait $! && status=0 || status=$?; echo "$status" > "$round/status$i") 9>&- &
    done
    # Long enough for every start to be waiting at the lock.
    sleep 0.1
    exec 9>&-
    for attempt in $(seq 1 300); do
      if [ "$(finished)" -eq $((count - 1)) ] && [ "$(windows)" -eq 1 ]; then
        break
      fi
      sleep 0.05
    done
    shown=$(windows) ended=$(finished)
    codes=$(cat "$round"/status* 2>/dev/null | tr "\n" " ")
    winner=""
    for i in $(seq 1 "$count"); do
      [ -e "$round/status$i" ] || winner="$winner $(cat "$round/pid$i")"
    done
    if [ "$shown" -ne 1 ] || [ "$ended" -ne $((count - 1)) ] || [ -n "$(echo "$codes" | tr -d "0 ")" ]; then
      echo "$name: $count starts gave $shown windows; $ended ended, with status $codes" >&2
      exit 1
    fi
  }
  stop() {
    kill "-$1" $winner
    for attempt in $(seq 1 200); do
      [ "$(finished)" -eq "$2" ] && return 0
      sleep 0.05
    done
    echo "the running instance did not end" >&2
    exit 1
  }

  for pair in $(seq 1 20); do
    start_together "pair$pair" 2
    stop TERM 2
  done
  echo "20 pairs: one window each"
  start_together group 8
  stop TERM 8
  echo "a group of 8: one window"

  start_together killed 1 "$work/kept"
  stop KILL 1
  if [ -z "$(find "$XDG_RUNTIME_DIR/stampwell" -type s)" ]; then
    echo "the killed instance left no socket to replace" >&2
    exit 1
  fi
  start_together after-kill 2 "$work/kept"
  stop TERM 2
  echo "after a killed instance: one window"
  [ -z "$(find "$XDG_RUNTIME_DIR/stampwell" -type s)" ] || { echo "a socket was left behind" >&2; exit 1; }
' sh "$program" "$work"
