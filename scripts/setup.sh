#!/usr/bin/env bash
# Installs what the game needs to build on Debian 12 (only what is missing),
# then configures and builds it into build/. Used by play.sh and test.sh.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KAGE_BUILD_DIR:-$here/build}"

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libspng-dev
  libcairo2-dev libfreetype-dev libjpeg-dev libvorbis-dev libmp3lame-dev libmpg123-dev
  fonts-ipafont-gothic
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool
  clang libclang-rt-14-dev   # the fuzz targets (libFuzzer)
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$jobs"
