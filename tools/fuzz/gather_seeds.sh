#!/usr/bin/env bash
# Gathers seeds for the fuzz targets from a built game's own files, too many or
# too big to keep in tools/fuzz/corpus/: every compiled room, the three stage
# tables, the compiled event scripts, the example stages and the small
# pictures. Copies them into WORK/TARGET/, the fuzzers' working corpora.
#
#   tools/fuzz/gather_seeds.sh CONTENT_DIR WORK_DIR    (CONTENT_DIR: build/content)
set -euo pipefail
content="$1"
work="$2"
[ -d "$content" ] || { echo "gather_seeds: no built content in $content" >&2; exit 1; }
mkdir -p "$work"/{room,stage_tables,event_script,stage_file,picture}

# Rooms: the last byte (unused by a room) picks the heroine and the way it is
# read, so each room goes in as a stand-in file and as the room's data file.
for f in "$content"/bin/*-*; do
  [ -f "$f" ] || continue
  name="$(basename "$f")"
  heroine=0
  case "$name" in m_*) heroine=1 ;; esac
  for way in 0 2; do
    { head -c 2999 "$f"; printf "\\x0$((heroine + way))"; } >"$work/room/$name.$way"
  done
done

# Tables: the first byte picks the table (0 doors, 1 events, 2 cut-scenes).
pick=0
for table in Door Event Cinema; do
  if [ -f "$content/bin/$table.tbl" ]; then
    { printf "\\x0$pick"; cat "$content/bin/$table.tbl"; } >"$work/stage_tables/$table.tbl"
  fi
  pick=$((pick + 1))
done

# Event scripts, shortened: every command a script uses stays, but only its
# first two lines of talk (each with the key_wait after it), so each seed runs
# to its end in a few dozen frames instead of hundreds. Shortened scripts that
# come out alike are kept once.
for f in "$content"/evx/*.txt; do
  [ -f "$f" ] || continue
  awk -F'\t' '
    /^talk_/ { talks++; if (talks > 2) { skipWait = 1; next } }
    /^key_wait/ && skipWait { skipWait = 0; next }
    { print }' "$f" >"$work/event_script/$(basename "$f")"
done
for f in "$work"/event_script/*.txt; do
  [ -f "$f" ] || continue
  sum="$(md5sum <"$f" | cut -c1-32)"
  if [ -e "$work/event_script/.seen.$sum" ]; then rm -f "$f"; else touch "$work/event_script/.seen.$sum"; fi
done
rm -f "$work"/event_script/.seen.*
cp "$content"/stage/*.stg "$work/stage_file/" 2>/dev/null || true
# Pictures no longer than the fuzzers' input limit.
find "$content" -type f \( -name '*.png' -o -name '*.bmp' -o -name '*.jpg' \) -size -8k \
  -exec cp -t "$work/picture/" {} + 2>/dev/null || true
count="$(find "$work" -type f | wc -l)"
echo "gather_seeds: $count seeds in $work"
