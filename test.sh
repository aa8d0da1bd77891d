#!/usr/bin/env bash
# Sets up and builds 影走り UNIT:A, then runs the whole test suite and a short
# run of every fuzz target (a clang tree of its own, build-fuzz/). Settings:
#   KAGE_SANITIZE=1        also the same suite built with AddressSanitizer and
#                          UndefinedBehaviorSanitizer (a second build tree,
#                          build-sanitize/, that copies the game's data from
#                          the first)
#   KAGE_FUZZ=0            leaves the fuzz targets out
#   KAGE_FUZZ_SECONDS=N    seconds each fuzz target runs (default 20)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
(
  cd "${KAGE_BUILD_DIR:-$here/build}"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$jobs"
)
if [ "${KAGE_SANITIZE:-0}" = 1 ]; then
  echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  "$here/scripts/sanitize.sh"
fi
if [ "${KAGE_FUZZ:-1}" = 1 ]; then
  echo "== fuzz targets, ${KAGE_FUZZ_SECONDS:-20} s each"
  KAGE_GAME_DIR="${KAGE_BUILD_DIR:-$here/build}/game" "$here/scripts/fuzz.sh" "${KAGE_FUZZ_SECONDS:-20}"
fi
