#!/usr/bin/env bash
# Turns the build's output (cmake --build, piped in) into progress a person
# can follow: the steps that make the game's data on lines of their own, the
# compiling as one line that counts up (on a terminal it is redrawn in
# place), and every warning and error as the compiler wrote it. The whole
# output is kept in the file given as the first argument.
set -uo pipefail
log="${1:-/dev/null}"
: >"$log"
if [ -t 1 ]; then redraw=1; else redraw=0; fi
start=$SECONDS
compiled=0
last_shown=-1
percent="  0%"
on_counter_line=0

elapsed() { printf '%dm%02ds' $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)); }
end_counter_line() { [ "$on_counter_line" = 1 ] && printf '\n'; on_counter_line=0; }

while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ "$line" =~ ^\[\ *([0-9]+%)\]\ (.*)$ ]]; then
        percent="${BASH_REMATCH[1]}"
        what="${BASH_REMATCH[2]}"
        case "$what" in
        Building\ C*object* | Linking* | Built\ target* | Generating* | Scanning*)
            [[ "$what" == Building* ]] && compiled=$((compiled + 1))
            if [ "$redraw" = 1 ]; then
                printf '\r  [%4s] compiling the game and its tools: %d files (%s)   ' "$percent" "$compiled" "$(elapsed)"
                on_counter_line=1
            elif [ $((compiled / 50)) != "$last_shown" ]; then
                last_shown=$((compiled / 50))
                printf '  [%4s] compiling the game and its tools: %d files (%s)\n' "$percent" "$compiled" "$(elapsed)"
            fi
            ;;
        *)
            end_counter_line
            printf '  [%4s] %s (%s)\n' "$percent" "$what" "$(elapsed)"
            ;;
        esac
    elif [[ -n "$line" ]]; then
        end_counter_line
        printf '%s\n' "$line"
    fi
done
end_counter_line
printf '  done in %s\n' "$(elapsed)"
