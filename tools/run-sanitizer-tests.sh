#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, so the fuzz harnesses build too) into build-asan/ and runs every test
# there under a virtual X display. Any sanitizer report fails the run; leak
# reports of the GUI libraries are suppressed by tools/sanitizer/lsan.supp.
#
#   tools/run-sanitizer-tests.sh [--build-only | --tests-only]
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=${JOBS:-$(nproc)}
# Line tables are all a sanitizer report needs; full debug information
# doubles the objects and slows every link.
lineinfo="-O2 -gline-tables-only -DNDEBUG"
if [ "$what" != --tests-only ]; then
  CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTRANE_SANITIZE=ON -DVELTRANE_BENCH=OFF -DVELTRANE_WERROR=ON \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$lineinfo" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$lineinfo"
  cmake --build build-asan -j "$jobs"
fi
[ "$what" = --build-only ] && exit 0
bash tools/seed-test-costs.sh build-asan
# Half again as many tests as processors: most program tests wait on their
# windows and programs in real time and leave their processor idle.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir build-asan -j "$((jobs * 3 / 2))" --output-on-failure --timeout 1500
