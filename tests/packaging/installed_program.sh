#!/bin/sh
# Installs the build into a fresh prefix and uses it as a desktop would: the files where a
# desktop looks for them, the entry and the AppStream data valid, the manual page clean, a
# document recognised by its first bytes without its extension, the clip art found from the
# installed program's folder, and the installed program's window with F1 answered and the
# whole program ending when the window is closed, writing nothing beside itself.
# Usage: installed_program.sh BUILD_DIR SOURCE_DIR TEST_DIALOGS_PROGRAM
set -eu
build=$1
source=$2
dialogs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "$*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/stampwell share/applications/stampwell.desktop share/mime/packages/stampwell.xml \
    share/icons/hicolor/scalable/apps/stampwell.svg share/metainfo/stampwell.metainfo.xml \
    share/man/man1/stampwell.1 share/man/de/man1/stampwell.1 share/man/fr/man1/stampwell.1 \
    share/stampwell/help/index.html share/stampwell/help/topic1017.html \
    share/stampwell/help/de/index.html share/stampwell/help/fr/index.html \
    share/stampwell/clipart/heart.wmf; do
  [ -e "$prefix/$file" ] || fail "the install lacks $file"
done

desktop-file-validate "$prefix/share/applications/stampwell.desktop" | grep -v "hint:" && fail "desktop entry"
grep -qx 'Exec=stampwell %f' "$prefix/share/applications/stampwell.desktop" || fail "Exec line"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$prefix/share/metainfo/stampwell.metainfo.xml" >/dev/null || fail "AppStream data"
fi
for page in man1 de/man1 fr/man1; do
  warnings=$(groff -man -ww -z "$prefix/share/man/$page/stampwell.1" 2>&1)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
# A desktop in German or French names and describes the program in its language.
for language in de fr; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$prefix/share/applications/stampwell.desktop" || fail "desktop entry lacks $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/stampwell.metainfo.xml" \
    || fail "AppStream data lacks the $language summary"
done

version=$("$prefix/bin/stampwell" --version)
[ "$version" = "stampwell $(sed -n 's/^project(Stampwell VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")" ] \
  || fail "installed --version says: $version"

update-mime-database "$prefix/share/mime" >/dev/null 2>&1
for document in line-no10.SW empty-no10.SW; do
  cp "$source/tests/data/documents/$document" "$work/$document.bin"
  type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$work/$document.bin" \
         | sed -n 's/.*standard::content-type: //p')
  [ "$type" = "application/x-stampwell" ] || fail "$document renamed to .bin is $type"
done

# A program in the prefix's bin folder finds the clip art in share/stampwell, not beside itself.
cp "$dialogs" "$prefix/bin/"
QT_QPA_PLATFORM=offscreen STAMPWELL_HOME="$work/home-clipart" "$prefix/bin/$(basename "$dialogs")" \
  --gtest_filter='ImageBrowserTest.EveryPieceOfTheShippedClipArtPreviews:ImageBrowserTest.TheTreeAndThePlacesMoveTheCurrentFolder' \
  >"$work/clipart.log" 2>&1 || { cat "$work/clipart.log" >&2; fail "clip art from the installed folder"; }
grep -q "PASSED  ] 2 tests" "$work/clipart.log" || fail "the clip-art tests did not run"
rm "$prefix/bin/$(basename "$dialogs")"

command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || exit 0
# A portable settings file beside an installed program is left alone: the user's own folder is used.
: > "$prefix/bin/SW.ini"
mkdir -p "$work/user"
unset QT_QPA_PLATFORM STAMPWELL_HOME
HOME="$work/user" XDG_DATA_HOME="$work/user/data" STAMPWELL_XVFB_SCREEN=1920x1080x24 \
  "$source/tests/app/with_xvfb.sh" sh -c '
  "$1/bin/stampwell" & pid=$!
  wait_for() { for attempt in $(seq 1 100); do window=$(xdotool search --name "$1" 2>/dev/null | head -n 1); [ -n "$window" ] && { echo "$window"; return 0; }; sleep 0.1; done; return 1; }
  main=$(wait_for "^Stampwell\$") || { echo "no main window" >&2; kill $pid; exit 1; }
  # A key pressed before the program takes input is lost, so F1 may need pressing again.
  for press in 1 2 3; do
    sleep 0.5
    xdotool windowfocus --sync "$main" key F1
    help=$(wait_for "^Stampwell Help\$") && break
  done
  [ -n "$help" ] || { echo "F1 opened no help window" >&2; kill $pid; exit 1; }
  main_x=$(xdotool getwindowgeometry "$main" | sed -n "s/.*Position: \([0-9]*\),.*/\1/p")
  main_w=$(xdotool getwindowgeometry "$main" | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
  help_x=$(xdotool getwindowgeometry "$help" | sed -n "s/.*Position: \([0-9]*\),.*/\1/p")
  [ "$help_x" -ge $((main_x + main_w)) ] || { echo "help window at $help_x covers the main window ($main_x + $main_w)" >&2; kill $pid; exit 1; }
  # The open menu is one more visible window of the program; x must wait for it.
  xdotool windowfocus --sync "$main" key alt+f
  for attempt in $(seq 1 100); do
    [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -ge 3 ] && break
    sleep 0.1
  done
  xdotool key x
  for attempt in $(seq 1 100); do kill -0 $pid 2>/dev/null || exit 0; sleep 0.1; done
  echo "File > Exit left the program running" >&2; kill $pid; exit 1
' sh "$prefix"
[ -s "$prefix/bin/SW.ini" ] && fail "the installed program wrote beside itself"
[ -f "$work/user/data/Stampwell/Stampwell/SW.ini" ] || fail "the installed program kept no settings in the user's folder"
echo "installed program works from $prefix"
