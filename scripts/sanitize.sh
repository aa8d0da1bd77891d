#!/usr/bin/env bash
# Builds the whole game, its tools and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into a second build tree (build-sanitize/, or
# KAGE_SANITIZE_DIR), then runs the whole test suite there with the leak
# checker on. Any report stops the program that met it, which fails the build
# or the test. Used by test.sh after the ordinary build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KAGE_SANITIZE_DIR:-$here/build-sanitize}"
jobs="$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAGE_SANITIZE=ON -DKAGE_BUILD_BENCH=OFF
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$jobs" "$@"
