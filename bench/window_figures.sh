#!/usr/bin/env bash
# The windowed game at the title under Xvfb, as a player leaves it: the share
# of one core it uses, the frames it shows a second, and the time from launch
# to its first frame on screen. Runs the game RUNS times (a fresh home each
# time, the logo skipped with Z) and prints one line per run, then the best
# of each figure over the runs (a busy machine only ever makes them worse).
#   bench/window_figures.sh BUILD_DIR [SECONDS] [RUNS]
set -euo pipefail
build="${1:?usage: window_figures.sh BUILD_DIR [SECONDS] [RUNS]}"
seconds="${2:-20}"
runs="${3:-3}"
game="$(cd "$build/game" && pwd)/kagebashiri"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run and xdotool are needed"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/one_run.sh" <<'RUN'
#!/usr/bin/env bash
set -u
game="$1"; seconds="$2"; out="$3"
mkdir -p "$out/home"
log="$out/frames.log"
launched="$(date +%s.%N)"
HOME="$out/home" XDG_DATA_HOME="$out/home" KAGE_FRAME_LOG="$log" "$game" 2> "$out/stderr.txt" &
pid=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --name 'UNIT:A' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && [ -s "$log" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window"; kill "$pid"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
sleep 1
for _ in 1 2; do   # two presses skip the logo, as a player would
  xdotool keydown --window "$window" z; sleep 0.1; xdotool keyup --window "$window" z; sleep 0.1
done
sleep 3   # the logo fades out; the title settles
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
from_ticks="$(ticks)"; from="$(date +%s.%N)"
sleep "$seconds"
to_ticks="$(ticks)"; to="$(date +%s.%N)"
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
awk -v launched="$launched" -v from="$from" -v to="$to" -v busy="$((to_ticks - from_ticks))" \
    -v hz="$(getconf CLK_TCK)" '
  NR == 1 { first = $1 }
  $1 >= from && $1 < to { shown++ }
  END {
    printf "cpu %.1f %%  frames %.2f /s  first frame %.3f s\n",
      100 * busy / hz / (to - from), shown / (to - from), first - launched
  }' "$log"
RUN
chmod +x "$work/one_run.sh"

for run in $(seq 1 "$runs"); do
  mkdir -p "$work/run$run"
  line="$(xvfb-run -a -s "-screen 0 800x600x24" "$work/one_run.sh" "$game" "$seconds" "$work/run$run")"
  echo "run $run: $line"
  echo "$line" >> "$work/lines.txt"
done
awk '
  { cpu = $2; fps = $5; first = $9
    if (NR == 1 || cpu < bestCpu) bestCpu = cpu
    if (NR == 1 || fps > bestFps) bestFps = fps
    if (NR == 1 || first < bestFirst) bestFirst = first }
  END {
    printf "best of %d: cpu %.1f %% of a core (goal under 15)  %.2f frames/s (goal 59)  first frame %.3f s (goal under 0.5)\n",
      NR, bestCpu, bestFps, bestFirst
  }' "$work/lines.txt"
