#!/usr/bin/env bash
# The program's command line as a user types it: --help, --version and mistakes with no display at all; a picture
# given as FILE opens in the Color Picker; --pick prints the pixel clicked in each form, and Esc prints nothing.
program=$1
source "$(dirname "$0")/xvfb.sh"
fail() { echo "FAIL: $*"; exit 1; }

# Run with no display: what it prints on each stream, and its status.
bare() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}
bare --help
[ "$status" = 0 ] && grep -q '^Usage: .*huebench \[options\] \[FILE\.\.\.\]$' "$work/out" && grep -q -- '--pick' "$work/out" ||
  fail "--help: status $status, $(cat "$work/out" "$work/err")"
bare --version
[ "$status" = 0 ] && grep -qE '^huebench [0-9]+\.[0-9]+\.[0-9]+$' "$work/out" || fail "--version: $(cat "$work/out")"
bare --no-such-option
[ "$status" = 1 ] && [ ! -s "$work/out" ] && grep -q "Unknown option 'no-such-option'" "$work/err" &&
  grep -q '^Usage: ' "$work/err" || fail "an unknown option: status $status, $(cat "$work/err")"
bare --pick
[ "$status" = 1 ] && [ ! -s "$work/out" ] && grep -q '^Could not pick a color: there is no graphical session' "$work/err" ||
  fail "--pick with no display: status $status, $(cat "$work/err")"

start_xvfb 640x480x24
# A window of one known colour at 100,100, 200 pixels a side.
convert -size 200x200 'xc:#2E8B57' "$work/seagreen.png"
display -geometry +100+100 "$work/seagreen.png" &
viewer=$!
trap 'kill "$viewer" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
wait_for_title 'ImageMagick: seagreen.png' >/dev/null

# Picks with the given options, once the loupe is up, by the action given to xdotool.
pick() {
  local action=$1
  shift
  env QT_QPA_PLATFORM=xcb "$program" --pick "$@" >"$work/out" 2>"$work/err" &
  local picker=$!
  # The pick is under way once its loupe is on screen.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$picker" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.3
  xdotool mousemove 150 180
  sleep 0.2
  xdotool $action
  set +e
  wait "$picker"
  status=$?
  set -e
}
for case in "hex|#2E8B57" "rgb|rgb(46 139 87)" "hsl|hsl(146.5 50.3% 36.3%)" "oklch|oklch(56.85% 0.11871 154.95)"; do
  format=${case%%|*} expected=${case#*|}
  pick "click 1" --format "$format"
  [ "$status" = 0 ] && [ "$(cat "$work/out")" = "$expected" ] ||
    fail "--pick --format $format: status $status, printed '$(cat "$work/out")', not '$expected'"
done
pick "click 1"
[ "$(cat "$work/out")" = "#2E8B57" ] || fail "--pick prints hex by default: '$(cat "$work/out")'"
pick "key Escape"
[ "$status" = 1 ] && [ ! -s "$work/out" ] || fail "Esc: status $status, printed '$(cat "$work/out")'"

# A picture given on the command line opens in the Color Picker.
env QT_QPA_PLATFORM=xcb HOME="$work" "$program" "$work/seagreen.png" >"$work/app.log" 2>&1 &
app=$!
wait_for_title "Color Picker" >/dev/null
echo "PASS: --help, --version, an unknown option and --pick without a display; FILE; --pick in four forms; Esc"
