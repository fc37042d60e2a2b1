#!/usr/bin/env bash
# Debian 12 packages for building, running and testing the system.
set -euo pipefail
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# The lock timeout covers the package database, not the lists that update
# writes: another apt-get (a second build on the same machine) holding them
# fails update at once, so update is tried again for up to ten minutes.
for try in $(seq 60); do
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq && break
  [ "$try" -lt 60 ] || exit 1
  echo "install-packages: apt-get update failed, trying again in 10 s" >&2
  sleep 10
done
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
