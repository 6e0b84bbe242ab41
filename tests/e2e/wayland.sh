#!/usr/bin/env bash
# Starts the real program in a headless Weston through Qt's wayland platform and reads weston's protocol log to
# see Main shown: a toplevel titled "Huebench", named after its desktop entry, whose surface gets a drawn buffer.
# Then stops the program with
# SIGTERM and weston. Skips (77) only when weston cannot start on this machine.
set -euo pipefail
program=$1
work=$(mktemp -d)
chmod 700 "$work"
app= weston=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$weston" ] && kill "$weston" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
socket=huebench-$$

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --debug --logger-scopes=log,proto \
  >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 50); do [ -S "$work/$socket" ] && break; kill -0 "$weston" 2>/dev/null || break; sleep 0.1; done
if [ ! -S "$work/$socket" ]; then
  echo "SKIP: weston could not start here:"
  tail -n 5 "$work/weston.log"
  exit 77
fi

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket "$program" >"$work/app.log" 2>&1 &
app=$!

# The surface behind the toplevel titled "Huebench": its xdg_surface, then the wl_surface it was made for; Main is
# shown once that surface has a buffer attached and committed. Prints the application id that toplevel gave, which
# is what a compositor matches with a desktop entry for its icon and name.
shown() {
  awk '
    / rq xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
      match($0, /new id xdg_surface@[0-9]+/); xs = substr($0, RSTART + 7, RLENGTH - 7)
      match($0, /wl_surface@[0-9]+\)/); surfaceOf[$4 xs] = substr($0, RSTART, RLENGTH - 1)
    }
    / rq xdg_surface@[0-9]+\.get_toplevel\(/ {
      match($0, /xdg_surface@[0-9]+/); xs = substr($0, RSTART, RLENGTH)
      match($0, /new id xdg_toplevel@[0-9]+/); toplevel[$4 substr($0, RSTART + 7, RLENGTH - 7)] = xs
    }
    / rq xdg_toplevel@[0-9]+\.set_app_id\(/ {
      match($0, /xdg_toplevel@[0-9]+/); t = $4 substr($0, RSTART, RLENGTH)
      match($0, /set_app_id\("[^"]*"\)/); appId[t] = substr($0, RSTART + 12, RLENGTH - 14)
    }
    / rq xdg_toplevel@[0-9]+\.set_title\("Huebench"\)/ {
      match($0, /xdg_toplevel@[0-9]+/); mainToplevel = $4 substr($0, RSTART, RLENGTH)
      main = surfaceOf[$4 toplevel[mainToplevel]]; client = $4
    }
    main != "" && $4 == client && index($0, " rq " main ".attach(wl_buffer@") { attached = 1 }
    attached && $4 == client && index($0, " rq " main ".commit()") { found = 1; exit }
    END { if (found) print appId[mainToplevel]; exit found ? 0 : 1 }
  ' "$work/weston.log"
}
for _ in $(seq 300); do app_id=$(shown) && break; kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
app_id=$(shown) || { echo "FAIL: no drawn toplevel titled Huebench"; cat "$work/app.log"; exit 1; }
[ "$app_id" = org.huebench.Huebench ] ||
  { echo "FAIL: Main gives the application id \"$app_id\", not that of its desktop entry org.huebench.Huebench"; exit 1; }

sleep 1
kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended by itself"; cat "$work/app.log"; exit 1; }
[ ! -s "$work/app.log" ] || { echo "FAIL: the program reported under Wayland:"; cat "$work/app.log"; exit 1; }

kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && { echo "FAIL: program still running after SIGTERM"; exit 1; }
wait "$app" && rc=0 || rc=$?
app=
[ "$rc" -eq 143 ] || { echo "FAIL: program exited with $rc after SIGTERM"; cat "$work/app.log"; exit 1; }
kill -TERM "$weston"
wait "$weston" || true
weston=
echo "PASS: Main shown as a drawn toplevel $app_id under Wayland, stopped by SIGTERM"
