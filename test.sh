#!/usr/bin/env bash
# Sets up and builds 影走り UNIT:A, then runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
cd "${KAGE_BUILD_DIR:-$here/build}"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
