#!/usr/bin/env bash
# The real program on an X display of 8 bits a pixel, where Qt paints nothing: it says so in one line on standard
# error and ends with status 1, without a window. On a display of 24 bits it starts as ever. Skipped (77) where
# Xvfb cannot make a screen of 8 bits.
program=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb 640x480x8 77

rc=0
timeout 20 env QT_QPA_PLATFORM=xcb "$program" >"$work/out.log" 2>"$work/err.log" || rc=$?
[ "$rc" -eq 1 ] || { echo "FAIL: on 8 bits the program ended with $rc, not 1"; head -n 5 "$work/err.log"; exit 1; }
printf 'Huebench needs a display of 16 bits or more per pixel.\n' | cmp -s - "$work/err.log" ||
  { echo "FAIL: on 8 bits standard error held:"; head -n 5 "$work/err.log"; exit 1; }
[ ! -s "$work/out.log" ] || { echo "FAIL: on 8 bits standard output held:"; head -n 5 "$work/out.log"; exit 1; }

kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
start_xvfb 640x480x24
start_program "$program"
wait_for_window
if grep -q "16 bits" "$work/app.log"; then echo "FAIL: on 24 bits the program said:"; cat "$work/app.log"; exit 1; fi
echo "PASS: refused on 8 bits with its sentence and status 1, started on 24 bits"
