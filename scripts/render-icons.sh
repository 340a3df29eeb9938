#!/usr/bin/env bash
# Renders the program's icon (resources/icons/benchkeep.svg) into the PNG
# sizes of the desktop's icon theme and of the window icon. The PNGs are
# kept in the repository, so that building needs no SVG renderer; run this
# after changing the SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (Debian: librsvg2-bin)" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" resources/icons/benchkeep.svg -o "resources/icons/benchkeep-$size.png"
done
