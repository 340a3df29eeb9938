#!/usr/bin/env bash
# Configures (once) and builds the program and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=${BUILD_TYPE:-Debug}
launcher=()
# A compiler cache, where the machine has one, makes rebuilds after a branch
# switch cheap; the build does not need it.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${launcher[@]}"
fi
cmake --build build -- -j"$(nproc)"
