#!/usr/bin/env bash
# The code's boundaries, checked over a source tree:
#   - only platform/ includes SDL headers (the benchmark that times SDL's own
#     blitter as a yardstick is the one exception);
#   - no .cpp file declares an `extern`: shared globals are declared once, in
#     a header;
#   - no file but shell/save_record.h indexes the progress records with a bare
#     number: every progress byte has its name there.
# Prints FILE:LINE: what, for every breach, and fails when there is one.
# Usage: check_boundaries.sh [SOURCE_DIR]   (default: this repository)
set -u
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root" || exit 2

# The sources, without build trees.
sources() {
    find . \( -name build -o -name 'build-*' -o -name .git \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print | sed 's|^\./||' | sort
}

# breach WHAT PATTERN FILE... : FILE:LINE: WHAT for each matching line.
breach() {
    local what=$1 pattern=$2
    shift 2
    [ $# -gt 0 ] || return 0
    grep -nHE "$pattern" "$@" | while IFS=: read -r file line _; do echo "$file:$line: $what"; done
}

mapfile -t all < <(sources)
not_platform=() cpp=() not_record=()
for file in "${all[@]}"; do
    [[ $file == platform/* || $file == bench/sdl_workloads.cpp ]] || not_platform+=("$file")
    [[ $file != *.cpp ]] || cpp+=("$file")
    [[ $file == shell/save_record.h ]] || not_record+=("$file")
done

found=$(
    breach "SDL header outside platform/" \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2/)?SDL' "${not_platform[@]}"
    breach "extern declared in a .cpp (declare it once in a header)" \
        '^[[:space:]]*extern[[:space:]]' "${cpp[@]}"
    breach "bare progress offset (name it in shell/save_record.h)" \
        'Progress[[:space:]]*\[[[:space:]]*[0-9]|(Saved|Live)Progress[[:space:]]*\+[[:space:]]*[0-9]|BigEndian16[[:space:]]*\([^,]*,[[:space:]]*[0-9]' \
        "${not_record[@]}"
)

if [ -n "$found" ]; then
    echo "$found"
    breaches=$(wc -l <<<"$found")
    echo "$breaches boundary breach(es)"
    exit 1
fi
echo "boundaries kept"
