#!/usr/bin/env bash
# Starts the real program in a real X server (Xvfb, xcb platform), finds its window, checks the black colour box
# on a screenshot, and closes the program through File > Exit.
program=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb 800x600x24
start_program "$program"
wait_for_window

check_color_box_black 1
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
