#!/usr/bin/env bash
# Sets up, builds and starts 影走り UNIT:A.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
echo "==> Starting the game (Esc quits)"
exec "${KAGE_BUILD_DIR:-$here/build}/game/kagebashiri"
