#!/usr/bin/env bash
# The story compiler: the game's own scripts compile to Shift-JIS with CR LF,
# and a bad script is refused with its file and line named.
# Usage: story_compiler.sh GAME_DIR TOOLS_DIR
set -u
tools_dir=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scriptc="$tools_dir/scriptc"
manifests=()
for m in "$source_dir"/tools/manifest/*.txt; do manifests+=(--manifest "$m"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The story as the build compiles it.
if ! "$scriptc" --out "$work/out" --source "$source_dir/content/story" "${manifests[@]}" 2>"$work/err"; then
    fail "the story does not compile"
    cat "$work/err"
fi
script="$work/out/evx/50.txt"
[ -s "$script" ] || fail "no evx/50.txt"
if [ -s "$script" ]; then
    head -c 40 "$script" | grep -q $'^set_bgm\tbzx/event.ogg\r$' || fail "the first line is not command TAB argument CR LF"
    iconv -f CP932 -t UTF-8 "$script" | grep -q 'みお「' || fail "the text is not Shift-JIS"
fi

# Each bad line is named by file and line, and nothing is written.
refused() {   # refused WHAT LINE_NUMBER MESSAGE_PART SCRIPT_TEXT
    local what=$1 line=$2 part=$3
    printf '%s' "$4" >"$work/bad.txt"
    rm -f "$work/bad.out"
    if "$scriptc" --script "$work/bad.txt" --to "$work/bad.out" "${manifests[@]}" 2>"$work/err"; then
        fail "$what: accepted"
    elif ! grep -q "bad.txt:$line: .*$part" "$work/err"; then
        fail "$what: message does not name bad.txt:$line and \"$part\""
        cat "$work/err"
    elif [ -e "$work/bad.out" ]; then
        fail "$what: wrote output anyway"
    fi
}
refused "unknown command" 3 'unknown command "dance"' $'# a comment\nfade\ndance\nend\n'
refused "unknown portrait" 1 'portrait' $'load_char_1\tevx/nobody.png\nend\n'
refused "face out of range" 2 'face' $'fade\nface_1\tにっこり\nend\n'
refused "missing music" 1 'no sound file' $'set_bgm\tbzx/nothing.ogg\nend\n'
refused "byte past the record" 1 'progress record' $'get_item\t512\nend\n'
refused "line too long for the window" 1 'the window holds' \
    $'talk_1\tあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ\nend\n'
refused "no end" 2 'must end' $'fade\nwindow_on\n'
refused "side out of range" 1 'side' $'char_forcus_on\t3\nend\n'

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "story compiler: all checks passed"
