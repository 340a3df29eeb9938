#!/usr/bin/env bash
# Configures (once) and builds the program and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=${BUILD_TYPE:-Debug}
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build build -- -j"$(nproc)"
