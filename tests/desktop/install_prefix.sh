#!/usr/bin/env bash
# Installs the game into a scratch prefix as a packager would, checks that the
# program, data, menu entry, icons and metainfo land where Linux looks for
# them (and validate, when the validators are installed), then starts the
# installed game as a player would: it must find its data and make its
# folder under XDG_DATA_HOME with the example stages.
# Usage: install_prefix.sh BUILD_DIR
set -u
build_dir=$1
work=$(mktemp -d)
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }

app_id=io.kagebashiri.UnitA
[ -x "$prefix/bin/kagebashiri" ] || fail "bin/kagebashiri"
for archive in bin gsx csx evx efx bzx patch; do
    [ -s "$prefix/share/kagebashiri/$archive.akn" ] || fail "share/kagebashiri/$archive.akn"
done
[ -s "$prefix/share/kagebashiri/font/ipag.ttf" ] || fail "the font"
ls "$prefix/share/kagebashiri/stage/"*.stg >/dev/null 2>&1 || fail "the example stages"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "the menu entry"
[ -f "$metainfo" ] || fail "the metainfo"
grep -qx 'Categories=Game;ActionGame;' "$desktop" || fail "the menu entry's categories"

# Each icon is a PNG of its folder's size (width and height from the IHDR chunk).
for size in 48 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kagebashiri.png"
    if [ ! -s "$icon" ]; then fail "icon $size"; continue; fi
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $size is ${w}x${h}"
done

# Every screenshot the metainfo names is installed, rendered at the game's 800 x 600.
shots=$(grep -o 'screenshots/[a-z_-]*\.png' "$metainfo" 2>/dev/null)
[ -n "$shots" ] || fail "the metainfo names no screenshots"
for shot in $shots; do
    png="$prefix/share/kagebashiri/$shot"
    if [ ! -s "$png" ]; then fail "$shot is not installed"; continue; fi
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = 800 ] && [ "$h" = 600 ] || fail "$shot is ${w}x${h}"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: menu entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
else
    echo "appstreamcli not installed: metainfo not validated"
fi

# The installed game, started from elsewhere: it stays up (it found its data)
# and makes its own folder in XDG_DATA_HOME, leaving the prefix untouched.
cd "$work"
XDG_DATA_HOME="$work/xdg" HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$prefix/bin/kagebashiri" >"$work/game.log" 2>&1 &
game_pid=$!
user="$work/xdg/kagebashiri"
for _ in $(seq 100); do
    [ -f "$user/pre.dat" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the installed game stopped on its own"; }
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=
# A game that misses its data says so (font, archives) and shows its error screen.
if grep -Eiq "couldn't open|unusable|missing" "$work/game.log"; then cat "$work/game.log"; fail "the installed game did not find its data"; fi
[ -f "$user/pre.dat" ] || fail "settings in the XDG folder"
[ -d "$user/data" ] || fail "the save folder in the XDG folder"
ls "$user/stage/"*.stg >/dev/null 2>&1 || fail "example stages copied into the XDG folder"
[ ! -e "$prefix/bin/pre.dat" ] && [ ! -e "$prefix/share/kagebashiri/pre.dat" ] || fail "the game wrote into the prefix"
[ ! -e "$work/home/.local" ] || fail "XDG_DATA_HOME was not followed"

[ "$failures" -eq 0 ] && echo "installed layout sound; the installed game runs from its XDG folder"
[ "$failures" -eq 0 ]
