#!/usr/bin/env bash
# Starts the real program at scale 2 (QT_SCALE_FACTOR=2) in Xvfb and checks on a screenshot that the window is
# twice as wide, the colour box is black at its doubled place, and the Open Picture button shows its picture drawn
# for the doubled pixels, not a 16 x 16 picture stretched.
#   hidpi.sh PROGRAM RENDER_ICON
program=$1 render_icon=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1280x1024x24
start_program "$program" QT_SCALE_FACTOR=2
wait_for_window

check_color_box_black 2
[ "$WIDTH" -eq 962 ] || { echo "FAIL: window is $WIDTH pixels wide at scale 2, not 962"; exit 1; }

# The toolbar's first button holds the folder with the rising arrow. Find both drawings of it in the toolbar,
# laid on the toolbar's own background, and compare how closely each matches: the sharp one must match almost
# exactly and clearly better.
"$render_icon" :/icons/folder-rising-arrow.svg "$work/sharp.png" "$work/upscaled.png"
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
