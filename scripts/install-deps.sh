#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and packaging
# need.
# Only what is missing is installed; nothing already present is upgraded.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql qt6-serialport-dev
  libzint-dev libsodium-dev libthai-dev fonts-thai-tlwg libsqlite3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev
  xvfb xauth poppler-utils socat postgresql
  dpkg-dev desktop-file-utils appstream librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
echo "Installing: ${missing[*]}"
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-upgrade "${missing[@]}"
