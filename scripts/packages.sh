# Debian packages the build, the program and the test suite need; sourced by run and test.
STAMPWELL_BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools libcups2-dev libgl-dev libxkbcommon-dev libzint-dev"
STAMPWELL_RUNTIME_PACKAGES="qt6-image-formats-plugins libzint2.11 libqt6svg6 qt6-translations-l10n fonts-liberation2 fonts-dejavu-core fonts-symbola fonts-noto-core fonts-noto-cjk"
STAMPWELL_TEST_PACKAGES="libgtest-dev libbenchmark-dev cups cups-client cups-bsd poppler-utils xvfb xauth xdotool x11-utils openbox clang libclang-rt-14-dev time python3 desktop-file-utils shared-mime-info libglib2.0-bin appstream groff-base"
# Building the Debian package; debootstrap makes the clean root its test installs it on.
STAMPWELL_PACKAGE_PACKAGES="dpkg-dev fakeroot file debootstrap"

# Installs whatever of the given packages is missing, or names the command that would.
stampwell_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo="sudo -n"
    else
      echo "Stampwell needs these Debian packages. Install them with:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "Installing ${missing[*]}" >&2
  $sudo apt-get -o Acquire::Retries=3 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o Acquire::Retries=3 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
