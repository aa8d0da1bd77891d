#!/usr/bin/env bash
# akn-pack as the build uses it: packing is reproducible byte for byte, list and
# extract give back every file, and mistakes end with a message and a nonzero
# status. Usage: akn_pack_roundtrip.sh GAME_DIR TOOLS_DIR
set -u
tools_dir=$2
pack="$tools_dir/akn-pack"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() {   # check WHAT COMMAND... : the command must succeed
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        passes=$((passes + 1))
    else
        echo "FAIL: $what"
        cat "$work/out"
        failures=$((failures + 1))
    fi
}

refuses() {   # refuses WHAT STATUS COMMAND... : the command must fail with STATUS and say why
    local what=$1 want=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -eq "$want" ] && [ -s "$work/err" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL: $what (status $got, wanted $want)"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

mkdir -p "$work/src/title" "$work/src/deep/er"
printf 'line one\r\nline two\r\n' >"$work/src/3.txt"
printf '%s' "影走り" >"$work/src/title/Title_1.png"
head -c 200000 /dev/urandom >"$work/src/deep/er/blob.bin"
: >"$work/src/empty"

check "pack" "$pack" pack "$work/a.akn" "$work/src"
touch "$work/src/3.txt"   # a newer time must not change the archive
check "pack again" "$pack" pack "$work/b.akn" "$work/src"
check "same bytes both times" cmp "$work/a.akn" "$work/b.akn"

check "list" "$pack" list "$work/a.akn"
listed=$(awk '{print $3}' "$work/out" | tr '\n' ' ')
expected="3.txt deep/er/blob.bin empty title/Title_1.png "
if [ "$listed" = "$expected" ]; then passes=$((passes + 1)); else
    echo "FAIL: list gave '$listed'"
    failures=$((failures + 1))
fi

check "extract" "$pack" extract "$work/a.akn" "$work/back"
check "extracted files equal the originals" diff -r "$work/src" "$work/back"

check "pack with another key" "$pack" --key other_ky pack "$work/k.akn" "$work/src"
check "read with that key" "$pack" --key other_ky list "$work/k.akn"
refuses "read with the built-in key" 1 "$pack" list "$work/k.akn"
refuses "key of the wrong length" 2 "$pack" --key short list "$work/a.akn"
refuses "missing folder" 1 "$pack" pack "$work/c.akn" "$work/no-such-folder"
refuses "missing archive" 1 "$pack" list "$work/no-such.akn"
refuses "unknown command" 2 "$pack" squash "$work/a.akn"

head -c 1000 "$work/a.akn" >"$work/cut.akn"
refuses "truncated archive" 1 "$pack" list "$work/cut.akn"
cp "$work/a.akn" "$work/flipped.akn"
printf '\x55' | dd of="$work/flipped.akn" bs=1 seek=5000 conv=notrunc status=none
refuses "flipped byte in a file's data" 1 "$pack" extract "$work/flipped.akn" "$work/bad"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
