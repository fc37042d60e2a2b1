#!/usr/bin/env bash
# Builds the programs and the sample installation (build/data: the files of
# data/ plus the generated navigation database, pictures and sounds), not the
# test suites or benchmarks, and starts the main program there.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
cmake --build build -j "$(nproc)" --target programs
cd build/data
if [ -x ../bin/Veltrane ]; then
  exec ../bin/Veltrane "$@"
fi
exec ../bin/veltrane-check "$@"
