#!/usr/bin/env bash
# Builds the game, the tools the tests run and the tests with AddressSanitizer
# and UndefinedBehaviorSanitizer into a second build tree (build-sanitize/, or
# KAGE_SANITIZE_DIR), then runs the whole test suite there with the leak
# checker on. Any report stops the program that met it, which fails the build
# or the test. Used by test.sh after the ordinary build.
#
# When the ordinary build (KAGE_BUILD_DIR, default build/) has made the game's
# data, this tree copies it instead of drawing and synthesising it again, and
# builds no benchmarks and no fuzz targets. ccache is used when installed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KAGE_SANITIZE_DIR:-$here/build-sanitize}"
data_build="${KAGE_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

# halt_on_error: the first report ends the program with a failure;
# detect_leaks: memory still unreleased when a program ends is a report too.
# Every report is also written to a file of its own under reports/ in the tree
# (log_path), so a report fails the run even from a program whose exit status
# a test or a build step does not look at.
reports="$build_dir/reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"

# Prints every report written since the run started and fails when there is one.
check_reports() {
  local found
  found="$(find "$reports" -type f 2>/dev/null | sort)"
  [ -z "$found" ] && return 0
  echo "== sanitizer reports ($(echo "$found" | wc -l)):"
  for f in $found; do
    echo "---- $f"
    cat "$f"
  done
  return 1
}

data_from=""
if [ -f "$data_build/content/.placeholders.stamp" ]; then
  data_from="$(cd "$data_build" && pwd)"
fi
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout are hashed relative to it, so a second checkout
  # of the same sources finds the objects this one compiled.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
fi

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAGE_SANITIZE=ON \
  -DKAGE_BUILD_BENCH=OFF -DKAGE_FUZZ=OFF -DKAGE_DATA_FROM="$data_from" "${launcher[@]}"
rm -rf "$reports"
mkdir -p "$reports"
status=0
started=$SECONDS
cmake --build "$build_dir" -j "$jobs" || status=1
echo "== sanitizer tree built in $((SECONDS - started)) s"
if [ "$status" = 0 ]; then
  started=$SECONDS
  (cd "$build_dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$jobs" "$@") || status=1
  echo "== sanitizer suite ran in $((SECONDS - started)) s"
fi
check_reports || status=1
exit "$status"
