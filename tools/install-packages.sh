#!/usr/bin/env bash
# Debian 12 packages for building, running and testing the system.
set -euo pipefail
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config ccache git \
  libgtest-dev libgmock-dev googletest libbenchmark-dev libxtst-dev \
  libwxgtk3.2-dev libglib2.0-dev libcairo2-dev libsdl2-dev libstb-dev \
  libgeographiclib-dev \
  fonts-liberation2 fontconfig xvfb xauth xdg-utils \
  locales sox espeak-ng \
  clang-14 libclang-rt-14-dev \
  zlib1g-dev \
  ferret-datasets \
  >/dev/null
# The web-map pages' browser check (tests/dialogs/MapPages_test) draws them
# with headless chromium (CI installs it too) and skips without it;
# VELTRANE_NO_BROWSER=1 leaves the browser out.
if [ "${VELTRANE_NO_BROWSER:-0}" != 1 ]; then
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends chromium >/dev/null
fi
