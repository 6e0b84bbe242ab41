#!/usr/bin/env bash
# Starts the real program at scale 2 (QT_SCALE_FACTOR=2) in Xvfb and checks on a screenshot that the window is
# twice as wide, the colour box is black at its doubled place, and the Open Picture button shows its picture drawn
# for the doubled pixels, not a 16 x 16 picture stretched.
#   hidpi.sh PROGRAM RENDER_ICON
set -euo pipefail
program=$1 render_icon=$2
work=$(mktemp -d)
xvfb= app=
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
trap 'kill "$xvfb" 2>/dev/null || true; kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb picks a free display itself and writes its number once it takes connections, so parallel runs never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=:$(head -n 1 "$work/display")

DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$program" >"$work/app.log" 2>&1 &
app=$!
export DISPLAY=$display
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Huebench$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window named Huebench"; cat "$work/app.log"; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 962 ] || { echo "FAIL: window is $WIDTH pixels wide at scale 2, not 962"; exit 1; }
import -window root "$work/screen.png"

# The client area is 3915 twips high below the menu bar; the colour box lies at 3000, 2520 twips in it, 1575 x 975
# twips. Every figure doubles.
menu_height=$(( HEIGHT - 2 * 3915 / 15 ))
cx=$(( X + 2 * ((3000 + 1575 / 2) / 15) ))
cy=$(( Y + menu_height + 2 * ((2520 + 975 / 2) / 15) ))
pixel=$(convert "$work/screen.png" -format "%[hex:p{$cx,$cy}]" info:)
case "$pixel" in
  000000*) ;;
  *) echo "FAIL: colour box at $cx,$cy shows #$pixel, not black"; exit 1 ;;
esac

# The toolbar's first button holds picture 1. Find both drawings of it in the toolbar, laid on the toolbar's own
# background, and compare how closely each matches: the sharp one must match almost exactly and clearly better.
"$render_icon" 1 "$work/sharp.png" "$work/upscaled.png"
toolbar_y=$(( Y + menu_height ))
convert "$work/screen.png" -crop "160x52+$X+$toolbar_y" +repage "$work/toolbar.png"
background=$(convert "$work/toolbar.png" -format "%[hex:p{1,1}]" info:)
match() {
  convert "$work/$1.png" -background "#$background" -flatten "$work/$1-flat.png"
  { compare -metric RMSE -subimage-search "$work/toolbar.png" "$work/$1-flat.png" null: 2>&1 || true; } |
    sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | head -n 1
}
sharp=$(match sharp)
upscaled=$(match upscaled)
echo "toolbar picture: RMSE $sharp against the sharp drawing, $upscaled against the stretched one"
awk -v s="$sharp" -v u="$upscaled" 'BEGIN { exit !(s < 0.01 && u > 3 * s && u > 0.02) }' ||
  { echo "FAIL: the Open Picture button does not show its picture drawn for scale 2"; exit 1; }
echo "PASS: at scale 2 the window is 962 pixels wide, the colour box black, the toolbar picture sharp"
