#!/bin/sh
# Starts the real program on a virtual X display in several locales and opens its help with
# F1: the help window's title says which language the program chose from the environment.
set -eu
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export STAMPWELL_HOME="$home"
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE STAMPWELL_LANGUAGE
exec "$(dirname "$0")/with_xvfb.sh" sh -c '
  program=$1
  status=0
  # LANG, LC_MESSAGES, STAMPWELL_LANGUAGE, the help title expected
  while IFS="|" read -r lang messages forced expected; do
    [ -n "$lang" ] || continue
    rm -f "$STAMPWELL_HOME/SW.ini"
    env LANG="$lang" ${messages:+LC_MESSAGES="$messages"} ${forced:+STAMPWELL_LANGUAGE="$forced"} "$program" &
    pid=$!
    seen=""
    for attempt in $(seq 1 200); do
      main=$(xdotool search --name "^Stampwell$" 2>/dev/null | head -n 1 || true)
      if [ -n "$main" ]; then
        xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus "$main" >/dev/null 2>&1 || true
        xdotool key --window "$main" F1 >/dev/null 2>&1 || true
        help=$(xdotool search --name "^(Stampwell-Hilfe|Aide de Stampwell|Stampwell Help)" 2>/dev/null | head -n 1 || true)
        if [ -n "$help" ]; then
          seen=$(xdotool getwindowname "$help" 2>/dev/null || true)
          break
        fi
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    case "$seen" in
      "$expected"*) echo "LANG=$lang LC_MESSAGES=$messages STAMPWELL_LANGUAGE=$forced: $seen" ;;
      *) echo "LANG=$lang LC_MESSAGES=$messages STAMPWELL_LANGUAGE=$forced: expected \"$expected\", saw \"${seen:-no help window}\"" >&2
         status=1 ;;
    esac
  done <<CASES
de_DE.UTF-8|||Stampwell-Hilfe
fr_FR.UTF-8|||Aide de Stampwell
de_AT.UTF-8|||Stampwell-Hilfe
fr_CA.UTF-8|||Aide de Stampwell
de_DE.UTF-8||en|Stampwell Help
C.UTF-8|fr_FR.UTF-8||Aide de Stampwell
es_ES.UTF-8|||Stampwell Help
C.UTF-8|||Stampwell Help
CASES
  exit $status
' sh "$program"
