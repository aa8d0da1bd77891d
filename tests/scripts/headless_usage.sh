#!/usr/bin/env bash
# The headless runner's --help prints its usage and every option and exits 0;
# a wrong option prints the short usage and exits 2.
set -euo pipefail
game_dir="$1"
runner="$game_dir/kagebashiri-headless"

out="$("$runner" --help 2>&1)"
grep -q '^usage: kagebashiri-headless' <<<"$out" || { echo "no usage line"; exit 1; }
if grep -q 'needs a value' <<<"$out"; then echo "--help was taken for an option with a value"; exit 1; fi
for option in --frames --input --seed --scene --screenshot --dump --room --heroine --room-file --stage --home --data --cutscene --replay --help; do
  grep -qE -- "$option[ ,]" <<<"$out" || { echo "--help does not describe $option"; exit 1; }
done
"$runner" -h >/dev/null

set +e
err="$("$runner" --no-such-option 1 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 2 ] || { echo "a wrong option exited $status"; exit 1; }
grep -q '^usage:' <<<"$err" || { echo "no usage after a wrong option"; exit 1; }

# A replay file that is not one is refused before the game starts, naming the line.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf 'kagebashiri-replay 9\n' >"$scratch/bad.kgr"
set +e
err="$("$runner" --replay "$scratch/bad.kgr" 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 2 ] || { echo "a bad replay exited $status"; exit 1; }
grep -q 'bad.kgr:1: replay format version 9' <<<"$err" || { echo "a bad replay was not named: $err"; exit 1; }
set +e
"$runner" --replay "$scratch/bad.kgr" --seed 3 >/dev/null 2>&1
status=$?
set -e
[ "$status" -eq 2 ] || { echo "--replay with --seed exited $status"; exit 1; }
echo "usage printed"
