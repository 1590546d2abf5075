#!/usr/bin/env bash
# Fails when a source folder includes a header of a folder it may not use. Each folder may
# use itself and the folders listed for it; the list runs bottom-up, so the allowed uses
# form no cycle by construction (a folder may only name folders listed above it).
set -euo pipefail
src=$(cd "${1:-$(dirname "$0")/../src}" && pwd)

layers=(
  "platform/system:"
  "merge:platform/system"
  "platform/gdi:platform/system"
  "barcode:platform/system"
  "platform/picture:platform/gdi platform/system"
  "platform/widgets:platform/gdi platform/system"
  "report:platform/widgets platform/picture platform/gdi platform/system"
  "objects:barcode report platform/widgets platform/picture platform/gdi platform/system"
  "dialogs:objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "surface/stream:objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "surface:merge surface/stream objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "envelope:surface surface/stream objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "postal:merge envelope surface surface/stream objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "print:postal merge envelope surface surface/stream objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "batch:print postal merge envelope surface surface/stream objects barcode report platform/widgets platform/picture platform/gdi platform/system"
  "app:batch print postal merge envelope surface surface/stream dialogs objects barcode report platform/widgets platform/picture platform/gdi platform/system"
)

status=0
listed=" "
for entry in "${layers[@]}"; do
  folder=${entry%%:*}
  allowed=" $folder ${entry#*:} "
  for use in ${entry#*:}; do
    if [[ "$listed" != *" $use "* ]]; then
      echo "layering: $folder may use $use, which is not listed below it"
      status=1
    fi
  done
  listed+="$folder "
  [ -d "$src/$folder" ] || continue
  # Only the folder's own files: a nested folder is a layer of its own.
  while IFS= read -r line; do
    file=${line%%:*}
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
    used=${header%/*}
    if [[ "$allowed" != *" $used "* ]]; then
      echo "layering: ${file#$src/} includes $header, from a layer $folder may not use"
      status=1
    fi
  done < <(find "$src/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
           xargs -0 grep -H -E '^#include "[a-z]+(/[a-z]+)?/[A-Za-z0-9_]+\.h"' || true)
done
for folder in $(cd "$src" && find . -mindepth 1 -type d -printf '%P\n'); do
  [ -n "$(find "$src/$folder" -maxdepth 1 -name '*.cpp' -print -quit)" ] || continue
  if [[ "$listed" != *" $folder "* ]]; then
    echo "layering: $folder is not in the table of layers"
    status=1
  fi
done

# Inside a folder the files run bottom-up the same way: a file may include the headers of its
# own rank and of the ranks listed above it. A file belongs to the unit its name starts with
# (TGBasePanel_Menu.cpp to TGBasePanel); ranks are separated by ";", and the units of one rank
# still use each other.
declare -A orders=(
  [surface]="ClipboardSubject GestureFrame GestureSubject PanelCommands; PanelGesture; HistorySubject;
             DragFrameOverlay TGLabelObjectFiler; PanelHistory; PanelClipboard EnvelopeDocument; TGHandle;
             TGBasePanel; TSEnvelopePanel"
)
for folder in "${!orders[@]}"; do
  declare -A rank=()
  level=0
  IFS=';' read -r -a ranks <<<"${orders[$folder]//$'\n'/ }"
  for units in "${ranks[@]}"; do
    for unit in $units; do rank[$unit]=$level; done
    level=$((level + 1))
  done
  while IFS= read -r -d '' file; do
    name=$(basename "$file")
    unit=${name%.*}
    unit=${unit%%_*}
    if [ -z "${rank[$unit]+set}" ]; then
      echo "layering: $folder/$name is not in the folder's order"
      status=1
      continue
    fi
    while IFS= read -r header; do
      used=${header%.h}
      if [ -z "${rank[$used]+set}" ] || [ "${rank[$used]}" -gt "${rank[$unit]}" ]; then
        echo "layering: $folder/$name includes $folder/$header, listed above it in the folder's order"
        status=1
      fi
    done < <(sed -n -E "s|^#include \"$folder/([A-Za-z0-9_]+\.h)\".*|\1|p" "$file")
  done < <(find "$src/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
  unset rank
done
[ $status -eq 0 ] && echo "layering: every include points down"
exit $status
