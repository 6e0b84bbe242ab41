#!/usr/bin/env bash
# Starts the real program in a real X server (Xvfb, xcb platform), finds its window, checks the black colour box
# on a screenshot, and closes the program through File > Exit.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb= app=
trap 'kill "$xvfb" 2>/dev/null || true; kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb picks a free display itself and writes its number once it takes connections, so parallel runs never meet.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=:$(head -n 1 "$work/display")
export DISPLAY=$display

chmod 700 "$work"
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Huebench$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window named Huebench"; cat "$work/app.log"; exit 1; }
sleep 0.5

# The colour box lies at 3000, 2520 twips in the client area, 1575 x 975 twips: look at its middle.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$(( HEIGHT - 261 ))
cx=$(( X + (3000 + 1575 / 2) / 15 ))
cy=$(( Y + menu_height + (2520 + 975 / 2) / 15 ))
import -window root "$work/screen.png"
pixel=$(convert "$work/screen.png" -format "%[hex:p{$cx,$cy}]" info:)
case "$pixel" in
  000000*) ;;
  *) echo "FAIL: colour box at $cx,$cy shows #$pixel, not black"; exit 1 ;;
esac
[ "$WIDTH" -eq 481 ] || { echo "FAIL: window is $WIDTH pixels wide, not 481"; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: program still running after File > Exit"; exit 1; fi
wait "$app" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: program exited with $rc"; cat "$work/app.log"; exit 1; }
echo "PASS: window shown, colour box black, closed by File > Exit"
