#!/usr/bin/env bash
# Builds everything and starts the newest program on the sample installation
# (build/data: the files of data/ plus the generated navigation database).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
cd build/data
if [ -x ../bin/Veltrane ]; then
  exec ../bin/Veltrane "$@"
fi
exec ../bin/veltrane-check "$@"
