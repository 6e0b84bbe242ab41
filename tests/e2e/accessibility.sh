#!/usr/bin/env bash
# Starts the real program in Xvfb with a private session bus and accessibility bus, opens each of its windows
# from the keyboard, and reads them over AT-SPI as a screen reader does (accessibility.py). Then checks that no
# window but the editor asks for a task bar entry, and ends the program with Ctrl+Q from the Color Picker.
# Skips (77) where the AT-SPI bus or its Python binding is not installed.
#   accessibility.sh PROGRAM HELP_FILE
set -euo pipefail
program=$1 help_file=$2
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
if [ -z "${HUEBENCH_PRIVATE_BUS:-}" ]; then
  HUEBENCH_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/xvfb.sh"
# The program in a folder of its own, with two saved colours.
mkdir "$work/program"
cp "$program" "$help_file" "$work/program/"
printf '"Sea green","2E8B57"\r\n"Teal","008080"\r\n' >"$work/program/colors.dat"
convert -size 200x50 xc:'rgb(40,90,160)' "$work/picture.bmp"

start_xvfb 1024x768x24
# Qt joins the accessibility bus when the bus is there as it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
start_program "$work/program/huebench" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for_window

open_from_main "Huebench Help" F1
open_from_main About alt+h a
open_from_main "Web Page Preview HTML" alt+f v
open_from_main "Modify Color List" alt+c m
open_from_main "Page Preview" F5
open_picture "$work/picture.bmp"

"$python" "$here/accessibility.py"

# A task bar lists a window the window manager is told is a normal one standing alone; the program's other windows
# are dialogs of the editor.
for title in About "Web Page Preview HTML" "Modify Color List" "Color Picker" "Page Preview"; do
  id=$(xdotool search --name "^$title\$" | head -n 1)
  properties=$(xprop -id "$id" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE)
  grep -q "WM_TRANSIENT_FOR(WINDOW): window id # 0x" <<<"$properties" &&
    grep -q "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG" <<<"$properties" ||
    { echo "FAIL: $title would have a task bar entry:"; echo "$properties"; exit 1; }
done

picker=$(wait_for_title "Color Picker")
xdotool windowfocus --sync "$picker"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && { echo "FAIL: program still running after Ctrl+Q in the Color Picker"; exit 1; }
wait "$app" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: program exited with $rc after Ctrl+Q"; cat "$work/app.log"; exit 1; }
echo "PASS: roles, names and lists as a screen reader reads them; no task bar entry but the editor's; Ctrl+Q quits"
