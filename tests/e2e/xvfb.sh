# Shared by the tests that run the real program in Xvfb. Source it, then:
#   start_xvfb WIDTHxHEIGHTxDEPTH [RC]   starts Xvfb on a free display and exports DISPLAY; if it cannot start,
#                                        fails the test, or ends it with status RC when given
#   start_program PROGRAM [VAR=value...] starts the program on the xcb platform, its output in $work/app.log
#   wait_for_window                      sets window to the shown window named Huebench, or fails the test
#   check_color_box_black SCALE          takes $work/screen.png and fails the test unless the colour box is black
#                                        in it; sets X, Y, WIDTH, HEIGHT to the window's geometry
#   wait_for_title TITLE                 prints the id of the shown window named TITLE, or fails the test
#   open_from_main TITLE KEY...          gives the main window the focus, presses the keys one after the other
#                                        and waits for the window named TITLE
#   open_picture PATH                    opens the picture with File > Open Picture, typing its path into the
#                                        dialog, and waits for the Color Picker
# All of it is cleaned up when the test exits.
set -euo pipefail
work=$(mktemp -d)
xvfb= app= window=
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
trap 'kill "$xvfb" 2>/dev/null || true; kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb() {
  # Xvfb picks a free display itself and writes its number once it takes connections, so parallel runs never meet.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
  [ -s "$work/display" ] ||
    { echo "FAIL: Xvfb did not start with a screen of $1"; cat "$work/xvfb.log"; exit "${2:-1}"; }
  export DISPLAY=:$(head -n 1 "$work/display")
}

start_program() {
  local program=$1
  shift
  env QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/app.log" 2>&1 &
  app=$!
}

wait_for_window() {
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Huebench$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no window named Huebench"; cat "$work/app.log"; exit 1; }
  sleep 0.5
}

check_color_box_black() {
  local scale=$1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root "$work/screen.png"
  # The client area is 3915 twips high below the menu bar; the colour box lies at 3000, 2520 twips in it,
  # 1575 x 975 twips. Look at its middle; every figure grows with the scale.
  menu_height=$(( HEIGHT - scale * 3915 / 15 ))
  local cx=$(( X + scale * ((3000 + 1575 / 2) / 15) ))
  local cy=$(( Y + menu_height + scale * ((2520 + 975 / 2) / 15) ))
  local pixel
  pixel=$(convert "$work/screen.png" -format "%[hex:p{$cx,$cy}]" info:)
  case "$pixel" in
    000000*) ;;
    *) echo "FAIL: colour box at $cx,$cy shows #$pixel, not black"; exit 1 ;;
  esac
}

wait_for_title() {
  local found=
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || { echo "FAIL: no window named $1" >&2; cat "$work/app.log" >&2; exit 1; }
  echo "$found"
}

open_from_main() {
  local title=$1 key
  shift
  xdotool windowfocus --sync "$window"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
  wait_for_title "$title" >/dev/null
}

open_picture() {
  open_from_main "Open Picture" ctrl+o
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_for_title "Color Picker" >/dev/null
}
