#!/bin/sh
# Builds the Debian package from a build tree and installs it, with apt resolving its
# dependencies, on a clean Debian root; the installed program must then answer --version
# and --dump there. The root is a copy of $STAMPWELL_DEBIAN_ROOT when that names a prepared
# minbase root, else a fresh `debootstrap --variant=minbase` (root and the Debian mirror
# needed). Without either, the package is unpacked with dpkg -x into a plain folder and its
# program run from there on this machine's libraries, which says so.
# Usage: deb_on_clean_root.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
expected="stampwell $(sed -n 's/^project(Stampwell VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack could not build the package"
deb=$(ls "$work"/deb/stampwell_*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q "fonts-symbola" || fail "Depends lacks the symbol fonts"
dpkg-deb -f "$deb" Depends | grep -q "libzint" || fail "Depends lacks libzint, which encodes the Intelligent Mail barcode"
# The scripts addresses are written in: no block may print as empty boxes.
dpkg-deb -f "$deb" Depends | grep -q "fonts-noto-core" || fail "Depends lacks the Noto fonts: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -q "fonts-noto-cjk" \
  || fail "Recommends lacks the Chinese, Japanese and Korean fonts: $(dpkg-deb -f "$deb" Recommends)"

root="$work/root"
if [ -n "${STAMPWELL_DEBIAN_ROOT:-}" ] && [ -d "$STAMPWELL_DEBIAN_ROOT/usr" ]; then
  cp -a "$STAMPWELL_DEBIAN_ROOT" "$root"
elif [ "$(id -u)" -eq 0 ] && command -v debootstrap >/dev/null 2>&1; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  # The mirror is across the network: a dropped connection is worth another try.
  for attempt in 1 2 3; do
    rm -rf "$root"
    debootstrap --variant=minbase "$suite" "$root" "${STAMPWELL_DEBIAN_MIRROR:-http://deb.debian.org/debian}" \
      >"$work/debootstrap.log" 2>&1 && break
    [ "$attempt" -eq 3 ] && { tail -5 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
    sleep 10
  done
else
  dpkg -x "$deb" "$root"
  version=$("$root/usr/bin/stampwell" --version) || fail "the unpacked program does not start"
  [ "$version" = "$expected" ] || fail "unpacked --version says: $version"
  echo "no clean root could be made here: unpacked with dpkg -x and ran on this machine's libraries"
  exit 0
fi

cp "$deb" "$root/tmp/stampwell.deb"
cp "$source/examples/business-c5.SW" "$root/tmp/example.SW"
cp /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" sh -c 'apt-get -o Acquire::Retries=3 update -qq &&
  DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 install -y -qq --no-install-recommends /tmp/stampwell.deb' \
  >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log" >&2; fail "the package does not install on a clean root"; }
version=$(chroot "$root" stampwell --version) || fail "the installed program does not start on the clean root"
[ "$version" = "$expected" ] || fail "installed --version says: $version"
chroot "$root" env HOME=/tmp stampwell --dump /tmp/example.SW | grep -q '"PaperSizeCode": 28' \
  || fail "the installed program cannot read a document on the clean root"
echo "$(basename "$deb") installs on a clean Debian root and runs there: $version"
