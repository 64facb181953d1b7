#!/usr/bin/env bash
# Sets up, builds and runs every test: the core tests and fuzz targets under
# address and undefined-behaviour sanitizers (clang), then the full build with
# the GUI tests (offscreen) and the benchmarks built but not run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUARRION_SANITIZE=ON -DQUARRION_FUZZ=ON -DQUARRION_GUI=OFF -DQUARRION_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_GUI=ON -DQUARRION_BENCH=ON -DQUARRION_SANITIZE=OFF -DQUARRION_FUZZ=OFF
cmake --build build -j "$jobs"
cd build && ctest --output-on-failure -j "$jobs"
