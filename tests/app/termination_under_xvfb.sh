#!/bin/sh
# Sends SIGTERM to the real program on a virtual X display while a message box waits for
# an answer: the box takes its default answer and the program ends by itself, with status 0.
# A settings file that cannot be written shows an error at the start; a document named on
# the command line that does not exist shows a message; "Save changes?" before a second
# start's document is answered Yes, so the changed document is saved.
set -eu
program=$(realpath "$1")
documents=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  program=$1 work=$2 documents=$3
  failed=0
  # Waits for a visible window with exactly this caption; its id in $window.
  wait_for() {
    for attempt in $(seq 1 200); do
      window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
      [ -n "$window" ] && return 0
      sleep 0.1
    done
    echo "$name: no window captioned \"$1\" appeared" >&2
    return 1
  }
  # Sends SIGTERM and waits for the program to end with status 0.
  terminate() {
    kill -TERM "$pid"
    for attempt in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "$name: still running 10 s after SIGTERM" >&2
      kill -KILL "$pid"; wait "$pid" || true
      failed=1
      return 1
    fi
    status=0; wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$name: ended with status $status" >&2
      failed=1
      return 1
    fi
    echo "$name: ended after SIGTERM"
  }

  name=unwritable-settings
  export STAMPWELL_HOME="$work/$name"
  mkdir -p "$STAMPWELL_HOME/SW.ini"
  "$program" & pid=$!
  if wait_for Error; then terminate || true; else failed=1; kill -KILL "$pid"; wait "$pid" || true; fi

  name=missing-document
  export STAMPWELL_HOME="$work/$name"
  mkdir -p "$STAMPWELL_HOME"
  "$program" "$work/never.SW" & pid=$!
  if wait_for Information; then terminate || true; else failed=1; kill -KILL "$pid"; wait "$pid" || true; fi

  name=save-prompt
  export STAMPWELL_HOME="$work/$name"
  mkdir -p "$STAMPWELL_HOME"
  cp "$documents/address-no10.SW" "$STAMPWELL_HOME/letter.SW"
  cp "$documents/shapes-c4.SW" "$STAMPWELL_HOME/other.SW"
  "$program" "$STAMPWELL_HOME/letter.SW" & pid=$!
  if wait_for "Stampwell - letter.SW"; then
    # Edit > Select All, then Delete: the envelope is changed.
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+e; sleep 0.3; xdotool key a; sleep 0.3; xdotool key Delete; sleep 0.3
    "$program" "$STAMPWELL_HOME/other.SW"
    if wait_for Save && terminate; then
      if cmp -s "$documents/address-no10.SW" "$STAMPWELL_HOME/letter.SW"; then
        echo "$name: the changed document was not saved" >&2
        failed=1
      fi
    fi
  else
    failed=1; kill -KILL "$pid"; wait "$pid" || true
  fi
  exit $failed
' sh "$program" "$work" "$documents"
