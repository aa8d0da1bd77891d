#!/usr/bin/env bash
# Instructions per frame of the timedemo under callgrind: the median and the
# worst frame, against 20 M instructions a frame.
#   bench/timedemo/timedemo_callgrind.sh BUILD_DIR [FRAMES]
set -euo pipefail
build="${1:?usage: timedemo_callgrind.sh BUILD_DIR [FRAMES]}"
frames="${2:-120}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/frames.out" \
  "$build/bench/kage-timedemo" --callgrind --frames "$frames" --warmup 30 > "$work/timedemo.txt" 2> "$work/valgrind.txt" || {
  cat "$work/timedemo.txt" "$work/valgrind.txt"; exit 1; }
# One dump per frame: "desc: Trigger: Client Request: frame N" and "totals: IR".
for f in "$work"/frames.out.*; do
  frame="$(sed -n 's/^desc: Trigger: Client Request: frame //p' "$f")"
  ir="$(sed -n 's/^totals: //p' "$f" | cut -d' ' -f1)"
  [ -n "$frame" ] && [ -n "$ir" ] && echo "$frame $ir"
done | sort -n -k2 > "$work/per_frame.txt"
count="$(wc -l < "$work/per_frame.txt")"
[ "$count" -gt 0 ] || { echo "no frames collected"; exit 1; }
median="$(sed -n "$(( (count + 1) / 2 ))p" "$work/per_frame.txt" | cut -d' ' -f2)"
read -r worst_frame worst < <(tail -n 1 "$work/per_frame.txt")
alert="$(awk '$1 == 40 { print $2 }' "$work/per_frame.txt")"
for label in "room load cold" "room load warm"; do
  f="$(grep -l "^desc: Trigger: Client Request: $label\$" "$work"/frames.out.* | head -n 1)"
  [ -n "$f" ] && printf '%s: %.1f M instructions\n' "$label" "$(echo "$(sed -n 's/^totals: //p' "$f" | cut -d' ' -f1) / 1000000" | bc -l)"
done
cat "$work/timedemo.txt"
printf 'frames %d  instructions per frame: median %.2f M  worst %.2f M (frame %d)  alert frame %.2f M  (goal: at most 20 M)\n' \
  "$count" "$(echo "$median / 1000000" | bc -l)" "$(echo "$worst / 1000000" | bc -l)" "$worst_frame" \
  "$(echo "${alert:-0} / 1000000" | bc -l)"
