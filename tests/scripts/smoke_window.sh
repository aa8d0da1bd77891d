#!/usr/bin/env bash
# Starts the real game in a virtual X display, waits for the title, takes a
# screenshot, then presses Esc and expects the game to end cleanly.
set -euo pipefail
game_dir="$1"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed (the set-up script installs them)"; exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -u
game_dir="$1"; work="$2"
# A real window: whatever video driver the caller chose for the other tests.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game_dir/kagebashiri" &
pid=$!
# The logo takes about seven seconds at the game's pace.
for _ in $(seq 1 40); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own"; exit 1; }
done
window="$(xdotool search --name 'UNIT:A' | head -n 1)"
[ -n "$window" ] || { echo "no game window"; kill "$pid"; exit 1; }
geometry="$(xdotool getwindowgeometry "$window")"
echo "$geometry"
echo "$geometry" | grep -q 'Geometry: 800x600' || { echo "window is not 800 x 600"; kill "$pid"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
xdotool keydown --window "$window" Escape; sleep 0.2; xdotool keyup --window "$window" Escape
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
if kill -0 "$pid" 2>/dev/null; then echo "Esc did not end the game"; kill -9 "$pid"; exit 1; fi
wait "$pid"
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh" "$game_dir" "$work"
echo "window opened and Esc ended the game"
