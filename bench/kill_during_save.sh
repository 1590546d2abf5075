#!/usr/bin/env bash
# Kills `stampwell --resave` of a 10,000-object document with SIGKILL at random moments and
# checks that the target is always the earlier or the new document, byte for byte.
#
#   bench/kill_during_save.sh BUILD_DIR [TRIALS] [WORKERS]
#
# BUILD_DIR is a test build (build/tests). Two thirds of the kills fall while the document is
# being written (from the opening of its temporary file to a little past its rename), the
# rest at any moment of the run.
# Takes a few minutes; exits 1 on the first target that is neither file.
set -euo pipefail

build=${1:?usage: kill_during_save.sh BUILD_DIR [TRIALS] [WORKERS]}
trials=${2:-300}
workers=${3:-4}
program=$build/src/stampwell
probe=$build/tests/stampwell_save_probe
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export STAMPWELL_HOME=$work/home QT_QPA_PLATFORM=offscreen
unset DISPLAY

"$probe" busy 10000 "$work/new.SW"
cp "$source_dir/examples/business-c5.SW" "$work/old.SW"

now() { date +%s.%N; }
random_between() { awk -v low="$1" -v high="$2" -v seed="$RANDOM$RANDOM" 'BEGIN { srand(seed); printf "%.4f", low + rand() * (high - low) }'; }
# Whether the process has a file open in the folder: the document being written, which has
# no name there until it is complete.
writing_in() { [[ -n $(find "/proc/$1/fd" -lname "$2/*" -print -quit 2> /dev/null) ]]; }
temporary_exists() { compgen -G "$1/doc.SW.*.tmp" > /dev/null; }

# One undisturbed run: how long the whole run takes, and how long the document is open for
# writing.
mkdir -p "$work/calibrate"
cp "$work/old.SW" "$work/calibrate/doc.SW"
start=$(now)
"$program" --resave "$work/new.SW" "$work/calibrate/doc.SW" 2> /dev/null &
pid=$!
until writing_in "$pid" "$work/calibrate" || ! kill -0 "$pid" 2> /dev/null; do :; done
opened=$(now)
while writing_in "$pid" "$work/calibrate"; do :; done
closed=$(now)
wait "$pid"
finished=$(now)
cmp -s "$work/calibrate/doc.SW" "$work/new.SW" || { echo "an undisturbed resave did not give the new document" >&2; exit 1; }
whole=$(awk -v a="$start" -v b="$finished" 'BEGIN { print b - a }')
writing=$(awk -v a="$opened" -v b="$closed" 'BEGIN { print b - a }')
echo "undisturbed resave: ${whole}s, of which ${writing}s writing"

worker() {
    local id=$1 folder=$work/worker$1 outcome
    mkdir -p "$folder"
    for ((trial = id; trial < trials; trial += workers)); do
        cp "$work/old.SW" "$folder/doc.SW"
        "$program" --resave "$work/new.SW" "$folder/doc.SW" 2> /dev/null &
        local pid=$! during=any
        if ((trial % 3 == 0)); then
            sleep "$(random_between 0 "$whole")"
        else
            until writing_in "$pid" "$folder" || ! kill -0 "$pid" 2> /dev/null; do :; done
            sleep "$(random_between 0 "$(awk -v w="$writing" 'BEGIN { print w * 1.2 }')")"
            during=writing
        fi
        kill -KILL "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
        if cmp -s "$folder/doc.SW" "$work/old.SW"; then
            outcome=old
        elif cmp -s "$folder/doc.SW" "$work/new.SW"; then
            outcome=new
        else
            cp "$folder/doc.SW" "$work/../stampwell-torn-document.SW"
            echo "trial $trial: the target is neither file (kept as $(dirname "$work")/stampwell-torn-document.SW)" >&2
            return 1
        fi
        local left=0
        temporary_exists "$folder" && left=1
        rm -f "$folder"/doc.SW.*.tmp
        echo "$during $outcome $left"
    done
}

pids=()
for ((id = 0; id < workers; ++id)); do
    worker "$id" > "$work/results$id" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
cat "$work"/results* | awk '
    { kills[$1]++; outcomes[$1 " " $2]++; left += $3 }
    END {
        for (during in kills)
            printf "killed %s: %d (old %d, new %d)\n", during, kills[during], outcomes[during " old"], outcomes[during " new"]
        printf "temporary files left by a kill (removed): %d\n", left
    }'
((status == 0)) && echo "every target was the old or the new document"
exit "$status"
