#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the program: the tool chain,
# Qt and its Japanese translations, the fonts, a private X server with a window manager for the
# screen tests, the package tools and validators (scripts/package.sh), a decimal-comma locale and
# (as root) an unprivileged user for the permission tests.
set -euo pipefail
packages=(build-essential g++ cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libharfbuzz-dev zlib1g-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  poppler-utils qpdf xdg-utils locales cups printer-driver-cups-pdf ghostscript
  xvfb openbox x11-utils xdotool imagemagick util-linux python3 ffmpeg
  dpkg-dev file desktop-file-utils appstream lintian)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# Data files must read the same whatever the user's number format; the tests try a decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
# Root writes into read-only folders; the permission tests run as this user instead.
if [ "$(id -u)" -eq 0 ] && ! id -u tarvo-test >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin tarvo-test
fi
