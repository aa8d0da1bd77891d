#!/usr/bin/env bash
# Starts the real game in a virtual X display, waits until its window shows
# the title picture (reading the display's frame buffer, so what is checked is
# what reached the screen), then presses Esc and expects the game to end
# cleanly. The logo is skipped with Z, as a player would.
set -euo pipefail
game_dir="$1"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed (the set-up script installs them)"; exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb"

# Shares of the window's pixels that are white and that are not black, from
# the display's frame buffer (an XWD image Xvfb keeps up to date in its -fbdir
# folder): the logo is a white screen, the title a picture.
cat > "$work/shares.py" <<'PY'
import struct, sys
path, x0, y0, w, h = sys.argv[1], *map(int, sys.argv[2:6])
data = open(path, 'rb').read()
f = struct.unpack('>25I', data[:100])
header_size, bpp, bytes_per_line, ncolors = f[0], f[11], f[12], f[19]
if bpp != 32:
    print("0 0"); sys.exit()
start = header_size + ncolors * 12
white = lit = samples = 0
for y in range(y0, y0 + h, 4):
    row = start + y * bytes_per_line
    for x in range(x0, x0 + w, 4):
        p = struct.unpack_from('<I', data, row + 4 * x)[0]
        r, g, b = p >> 16 & 255, p >> 8 & 255, p & 255
        samples += 1
        white += min(r, g, b) > 240
        lit += max(r, g, b) > 12
print(white / samples, lit / samples)
PY

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -u
game_dir="$1"; work="$2"
# A real window: whatever video driver the caller chose for the other tests.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game_dir/kagebashiri" &
pid=$!
window=""
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own"; exit 1; }
  window="$(xdotool search --name 'UNIT:A' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window"; kill "$pid"; exit 1; }
geometry="$(xdotool getwindowgeometry "$window")"
echo "$geometry"
echo "$geometry" | grep -q 'Geometry: 800x600' || { echo "window is not 800 x 600"; kill "$pid"; exit 1; }
read -r wx wy < <(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
shares() { python3 "$work/shares.py" "$work/fb/Xvfb_screen0" "${wx:-0}" "${wy:-0}" 800 600; }
above() { python3 -c "import sys; sys.exit(0 if float('$1') > float('$2') else 1)"; }
press_z() { xdotool keydown --window "$window" z; sleep 0.1; xdotool keyup --window "$window" z; sleep 0.1; }
# The logo: a white screen. Two presses of Z skip it (the first shows it in
# full, the second starts its fade-out), as a player would.
logo=0
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own"; exit 1; }
  read -r white lit < <(shares)
  if above "$white" 0.8; then logo=1; break; fi
  sleep 0.1
done
[ "$logo" = 1 ] || { echo "the logo never reached the screen (white $white)"; kill "$pid"; exit 1; }
echo "logo on screen"
press_z; press_z
# The title: a picture, neither white nor black. No key is pressed on it.
title=0
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own"; exit 1; }
  read -r white lit < <(shares)
  if above 0.3 "$white" && above "$lit" 0.3; then title=1; break; fi
  sleep 0.1
done
[ "$title" = 1 ] || { echo "the title never reached the screen (white $white, lit $lit)"; kill "$pid"; exit 1; }
echo "title on screen (white $white, lit $lit)"
xdotool keydown --window "$window" Escape; sleep 0.2; xdotool keyup --window "$window" Escape
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
if kill -0 "$pid" 2>/dev/null; then echo "Esc did not end the game"; kill -9 "$pid"; exit 1; fi
wait "$pid"
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $work/fb" "$work/drive.sh" "$game_dir" "$work"
echo "window opened, showed the title, and Esc ended the game"
