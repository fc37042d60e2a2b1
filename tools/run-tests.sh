#!/usr/bin/env bash
# Builds everything and runs every test (GUI tests in a virtual X display).
#
#   tools/run-tests.sh [--build-only | --tests-only]
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=$(nproc)
# Line tables and no more: the builds and links of the test programs are
# half the time of the run, and a backtrace needs no more than that.
if [ "$what" != --tests-only ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_WERROR=ON "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  cmake --build build -j "$jobs"
fi
[ "$what" = --build-only ] && exit 0
bash tools/seed-test-costs.sh build
# Half again as many tests as processors: most program tests wait on their
# windows and programs in real time and leave their processor idle. The
# limit per test only stops a hang: the tests' own waits stretch with the
# load on the machine.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir build -j "$((jobs * 3 / 2))" --output-on-failure --timeout 1500
