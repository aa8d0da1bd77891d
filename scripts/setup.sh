#!/usr/bin/env bash
# Installs what the game needs to build on Debian 12 (only what is missing),
# then configures and builds it into build/. Used by play.sh and test.sh.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KAGE_BUILD_DIR:-$here/build}"

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libspng-dev libdeflate-dev
  libcairo2-dev libfreetype-dev libjpeg-dev libvorbis-dev libmp3lame-dev libmpg123-dev
  fonts-ipafont-gothic
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool
  clang libclang-rt-14-dev   # the fuzz targets (libFuzzer)
  desktop-file-utils appstream
)

echo "==> 1/3 Checking the packages the game needs (${#packages[@]})"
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
else
  echo "    all installed"
fi

jobs="$(nproc 2>/dev/null || echo 2)"
echo "==> 2/3 Configuring the build in $build_dir"
mkdir -p "$build_dir"
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build_dir/configure.log" 2>&1 \
  || { cat "$build_dir/configure.log"; exit 1; }
echo "==> 3/3 Building the game and making its data (pictures, sounds, music, rooms, archives)"
if [ ! -f "$build_dir/game/gsx.akn" ]; then
  echo "    The first build compiles everything and draws and records all the data:"
  echo "    on two busy cores about half an hour for the game and its data, an hour with the tests."
  echo "    Later builds redo only what changed."
fi
cmake --build "$build_dir" -j "$jobs" 2>&1 | "$here/scripts/build_progress.sh" "$build_dir/build.log" \
  || { echo "The build failed; the whole output is in $build_dir/build.log"; exit 1; }
