#!/usr/bin/env bash
# The whole world's navigation database in the sample installation, by hand
# after the build (not part of the tests: the package is large).
#
#   bash tools/install-world-navdata.sh            install and convert
#   bash tools/install-world-navdata.sh --sample   put the sample's tables back
#
# Installs the public world data that Debian's flightgear-data-base package
# ships (apt.dat, nav.dat, fix.dat and awy.dat, gzipped, under
# /usr/share/games/flightgear; GPL-2.0-or-later, see the package's copyright
# file) with the system's package tool, and converts it with navdata_convert
# into the navigation and company-route folders that data/Z26.ini names, under
# build/data. The sample's hand-written procedures and company routes are
# converted with it. The sample's own tables stay in build/navdata-sample,
# where the tests read them; a later build keeps the world's tables.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
convert=$build/tools/navdata/navdata_convert
world=/usr/share/games/flightgear
notice=/usr/share/doc/flightgear-data-base/copyright

# A [DIRECTORY_PATHS] folder of Z26.ini, or the default.
folder() {
  local value
  value=$(sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" data/Z26.ini | head -n 1 | tr -d '\r' | tr '\\' '/')
  value=${value%%[[:space:]]}
  echo "${value:-$2}"
}
nav=$(folder NavData Dat)
routes=$(folder CompanyRoutes routes)

if [ ! -x "$convert" ] || [ ! -d "$build/navdata-sample" ]; then
  echo "install-world-navdata: build first (cmake -S . -B $build && cmake --build $build)" >&2
  exit 1
fi

if [ "${1:-}" = "--sample" ]; then
  mkdir -p "$build/data/$nav" "$build/data/$routes"
  cp -r "$build/navdata-sample/$nav/." "$build/data/$nav/"
  cp -r "$build/navdata-sample/$routes/." "$build/data/$routes/"
  echo "install-world-navdata: the sample's tables are back in $build/data/$nav"
  exit 0
elif [ $# -gt 0 ]; then
  echo "usage: bash tools/install-world-navdata.sh [--sample]" >&2
  exit 2
fi

if [ ! -f "$world/Airports/apt.dat.gz" ] || [ ! -f "$world/Navaids/nav.dat.gz" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends flightgear-data-base
fi

source=data/navdata-source
"$convert" --origin "Debian package flightgear-data-base" --notice "$notice" --routes "$build/data/$routes" \
  "$world" "$source/sids.txt" "$source/stars.txt" "$source/missed.txt" "$source/routes.txt" "$build/data/$nav"
echo "install-world-navdata: the world's navigation database is in $build/data/$nav"
echo "install-world-navdata: the airports left out are listed in $build/data/$nav/AirportsLeftOut.txt"
