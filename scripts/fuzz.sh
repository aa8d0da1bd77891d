#!/usr/bin/env bash
# Builds the fuzz targets of tools/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ (or KAGE_FUZZ_DIR) and runs each
# for a while. The game's data comes from the ordinary build's game folder
# (build/game, or KAGE_GAME_DIR), which must be built first.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    default: 20 seconds, every target
#
# KAGE_FUZZ_TIMEOUT (default 120) is how many seconds one input may take before
# it counts as a hang: the targets play real frames, and a busy machine slows
# them by many times.
#
# Only the fuzz targets and what they link are built. Every input in
# tools/fuzz/regressions/TARGET/ (each one found a fault once) is run first;
# then the target fuzzes from its seeds in tools/fuzz/corpus/TARGET/ and from
# the built game's own files (rooms, tables, scripts, stages, pictures: see
# tools/fuzz/gather_seeds.sh). A crash, a report or a hang fails the run and
# leaves the input in build-fuzz/artifacts/TARGET/. Every run adds a line to
# build-fuzz/counts.txt (when, which target, how many executions, the result),
# so the executions of a target can be added up over many runs:
#   awk '$2 == "room" { sub("runs=", "", $3); n += $3 } END { print n }' build-fuzz/counts.txt
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KAGE_FUZZ_DIR:-$here/build-fuzz}"
game_dir="${KAGE_GAME_DIR:-$here/build/game}"
seconds="${1:-20}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(archive room picture stage_tables save_slot settings stage_file event_script input_script replay_file)
fi
started="$(date +%s)"
jobs="$(nproc 2>/dev/null || echo 2)"

# Optimised lightly with line tables only, as fuzzers usually are: quicker to
# build, and a report still names file and line.
CC=clang CXX=clang++ cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DKAGE_FUZZ=ON -DKAGE_BUILD_TESTS=OFF -DKAGE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$jobs" --target fuzz_targets
built="$(date +%s)"
content_dir="$game_dir/../content"
if [ -d "$content_dir" ]; then
  "$here/tools/fuzz/gather_seeds.sh" "$content_dir" "$build_dir/corpus"
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export KAGE_FUZZ_GAME_DIR="$game_dir"

failed=0
passed=0
for t in "${targets[@]}"; do
  program="$build_dir/fuzz/fuzz_$t"
  seeds="$here/tools/fuzz/corpus/$t"
  regressions="$here/tools/fuzz/regressions/$t"
  work="$build_dir/corpus/$t"
  artifacts="$build_dir/artifacts/$t/"
  mkdir -p "$work" "$artifacts"
  if compgen -G "$regressions/*" >/dev/null; then
    if ! "$program" -runs=1 "$regressions"/* >"$build_dir/$t.regressions.log" 2>&1; then
      echo "fuzz $t: a regression input fails again (see $build_dir/$t.regressions.log)"
      failed=$((failed + 1))
      continue
    fi
  fi
  log="$build_dir/$t.log"
  if "$program" -max_total_time="$seconds" -timeout="${KAGE_FUZZ_TIMEOUT:-120}" -rss_limit_mb=2560 -max_len=8192 \
       -artifact_prefix="$artifacts" -print_final_stats=1 "$work" "$seeds" >"$log" 2>&1; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $t: $runs runs in ${seconds}s, no fault"
    echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) $t runs=$runs seconds=$seconds no-fault" >>"$build_dir/counts.txt"
    passed=$((passed + 1))
  else
    echo "fuzz $t: FAULT (see $log and $artifacts)"
    echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) $t seconds=$seconds FAULT" >>"$build_dir/counts.txt"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed (build $((built - started)) s, fuzzing $(($(date +%s) - built)) s)"
[ "$failed" -eq 0 ]
