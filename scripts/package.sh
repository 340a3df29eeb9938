#!/usr/bin/env bash
# Builds the program's Debian package into build-package/ and prints its
# path. The package has a Release build of its own, without the tests'
# sanitizers: only the program is compiled (no tests, no benchkeep-generate).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f build-package/build.ninja ]; then
  # The install step packs what the program target built, instead of
  # building every target first.
  cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBENCHKEEP_TESTS=OFF -DBENCHKEEP_SANITIZE=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        "${launcher[@]}" >/dev/null
fi
cmake --build build-package --target benchkeep -- -j"$(nproc)" >&2
rm -f build-package/benchkeep_*.deb
(cd build-package && cpack -G DEB >&2)
realpath build-package/benchkeep_*.deb
