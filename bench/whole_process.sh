#!/usr/bin/env bash
# Times `stampwell --dump` as a whole process on documents of 1,000, 10,000 and 100,000
# objects and reports each run's wall time, time per object, peak memory (max RSS) and
# memory per object, then the 100,000/10,000 time ratio, which stays near 10 while reading
# is linear. The documents repeat the object records of the shipped examples and test
# documents, each under a name of its own.
#
#   bench/whole_process.sh [path/to/stampwell] [object counts...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tests/src/stampwell}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 100000)
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen STAMPWELL_HOME="$work/home"
mkdir -p "$STAMPWELL_HOME"

make_document() {
  python3 - "$1" "$2" "$root" <<'EOF'
import pathlib, sys

count, target, root = int(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
sources = sorted(root.glob("examples/*.SW")) + [root / "tests/data/documents" / name for name in
                                                ("address-no10.SW", "line-no10.SW", "shapes-c4.SW")]

def records(data):
    # A document is a list (0x01 ... 0x00) of "TPF0" records, each ending in the two end
    # markers of its property and child lists, followed by the envelope's own list.
    starts = [i for i in range(len(data)) if data.startswith(b"TPF0", i)]
    end = data.rindex(b"\x00\x00\x00\x01") + 2
    return [data[a:b] for a, b in zip(starts, starts[1:] + [end])]

def short_string(text):
    return bytes([len(text)]) + text

def renamed(record, index):
    class_length = record[4]
    name_at = 5 + class_length
    rest = record[name_at + 1 + record[name_at]:]
    return record[:name_at] + short_string(b"Component%d" % index) + rest

pool = [r for source in sources for r in records(source.read_bytes())]
first = (root / "examples/season-greetings.SW").read_bytes()
envelope = first[first.rindex(b"\x00\x00\x00\x01") + 3:]
with open(target, "wb") as out:
    out.write(b"\x01")
    for i in range(count):
        out.write(renamed(pool[i % len(pool)], i))
    out.write(b"\x00" + envelope)
EOF
}

echo "$(nproc) cores; $program"
printf '%9s %9s %10s %11s %10s\n' objects seconds "ms/object" "max RSS MB" "KB/object"
declare -A seconds
for count in "${counts[@]}"; do
  document="$work/objects-$count.SW"
  make_document "$count" "$document"
  /usr/bin/time -f '%e %M' -o "$work/time" "$program" --dump "$document" >"$work/dump.json"
  read -r elapsed rss_kb <"$work/time"
  objects=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["objects"]))' "$work/dump.json")
  [ "$objects" -eq "$count" ] || { echo "the dump of $count objects lists $objects" >&2; exit 1; }
  seconds[$count]=$elapsed
  awk -v n="$count" -v s="$elapsed" -v kb="$rss_kb" \
    'BEGIN { printf "%9d %9.2f %10.3f %11.1f %10.2f\n", n, s, 1000 * s / n, kb / 1024, kb / n }'
done
if [ -n "${seconds[10000]:-}" ] && [ -n "${seconds[100000]:-}" ]; then
  awk -v a="${seconds[100000]}" -v b="${seconds[10000]}" 'BEGIN { printf "ratio 100,000 / 10,000: %.1f\n", a / b }'
fi
