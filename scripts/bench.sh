#!/usr/bin/env bash
# Builds the program without sanitizers and runs the benchmarks.
# Extra arguments go to Google Benchmark (e.g. --benchmark_filter=Startup).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ ! -f build-bench/build.ninja ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBENCHKEEP_TESTS=OFF -DBENCHKEEP_SANITIZE=OFF -DBENCHKEEP_BENCHMARKS=ON
fi
cmake --build build-bench --target benchkeep_bench -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bin/benchkeep_bench "$@"
