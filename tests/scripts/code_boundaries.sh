#!/usr/bin/env bash
# The boundary check finds each kind of breach, by file and line, in a small
# planted tree, passes a clean one, and passes this repository.
# Usage: code_boundaries.sh GAME_DIR TOOLS_DIR
set -u
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$source_dir/scripts/check_boundaries.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/bad/platform" "$work/bad/world" "$work/bad/flow" "$work/bad/shell" "$work/bad/build/world"
printf '#include <SDL.h>\n' >"$work/bad/platform/window.cpp"
printf '// the room\n#include "shell/game_state.h"\n#include <SDL2/SDL_image.h>\n' >"$work/bad/world/room.cpp"
printf 'int a;\n  extern int SceneState;\n' >"$work/bad/flow/menu.cpp"
printf 'extern int SceneState;   // fine in a header\n' >"$work/bad/flow/menu.h"
printf 'void f() {\n    LiveProgress[67] = 1;\n    PutBigEndian16(SavedProgress, 490, 3);\n    LiveProgress[StoryItemOffset(6)] = 1;\n}\n' \
    >"$work/bad/flow/saves.cpp"
printf 'inline int g() { return LiveProgress[61]; }\n' >"$work/bad/shell/save_record.h"
printf '#include <SDL.h>\nextern int x;\n' >"$work/bad/build/world/generated.cpp"

"$check" "$work/bad" >"$work/out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "planted breaches: status $status, wanted 1"
for expected in "world/room.cpp:3: SDL header" "flow/menu.cpp:2: extern declared" "flow/saves.cpp:2: bare progress offset" \
    "flow/saves.cpp:3: bare progress offset"; do
    grep -q "^$expected" "$work/out" || fail "not reported: $expected"
done
reported=$(grep -c '^[^ ]*:[0-9]*: ' "$work/out")
[ "$reported" -eq 4 ] || { fail "reported $reported breaches, wanted 4:"; cat "$work/out"; }

mkdir -p "$work/clean/platform"
printf '#include <SDL.h>\n' >"$work/clean/platform/window.cpp"
"$check" "$work/clean" >"$work/out" 2>&1 || { fail "a clean tree was refused"; cat "$work/out"; }

"$check" "$source_dir" || fail "this repository breaks a boundary (above)"

[ "$failures" -eq 0 ] && echo "boundary check sound; repository within its boundaries"
[ "$failures" -eq 0 ]
