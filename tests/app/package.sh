#!/usr/bin/env bash
# Builds the Debian package from the release preset (no tests), installs it with apt-get in a clean Debian 12
# root made by debootstrap, and checks it there as a user would: the files and their validators, then, as an
# ordinary user in Xvfb, the program started by its desktop entry's command opens every window, keeps a saved
# colour in the user's own data folder and ends with exit code 0 through File > Exit.
# Slow (minutes the first time): runs only with HUEBENCH_PACKAGE_TEST=1, as root; skips (77) otherwise.
# The base root and the packages apt fetched are kept in CACHE_DIR, so later runs are quick.
#   package.sh SOURCE_DIR CACHE_DIR
set -euo pipefail
source_dir=$1 cache=$2
here=$(cd "$(dirname "$0")" && pwd)
id=org.huebench.Huebench

[ "${HUEBENCH_PACKAGE_TEST:-}" = 1 ] || { echo "SKIP: set HUEBENCH_PACKAGE_TEST=1 to build and try the package"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: making and entering a root takes root"; exit 77; }
for tool in debootstrap dpkg-shlibdeps chroot; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$here/../e2e/xvfb.sh"
root=$work/root
# The root's /proc goes before anything under $work is removed.
trap 'umount "$root/proc" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; kill "$app" 2>/dev/null || true
      rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

# The package, from a build without the tests.
(cd "$source_dir" && cmake --preset release && cmake --build --preset release -j 4 &&
  cd build-release && rm -f huebench_*.deb && cpack -G DEB) >"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log"; fail "building the package"; }
deb=$(ls "$source_dir"/build-release/huebench_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks libqt6widgets6: $depends"
grep -q 'qt6-base-abi (= ' <<<"$depends" || fail "Depends lacks the Qt release it was built with: $depends"

# A clean Debian 12 from the mirror this machine uses, made once and unpacked afresh each run.
mkdir -p "$cache/archives"
base=$cache/bookworm-minbase.tar.gz
if [ ! -s "$base" ]; then
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  debootstrap --variant=minbase bookworm "$work/base" "${mirror:-http://deb.debian.org/debian}" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap"; }
  tar -C "$work/base" -czf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$work/base"
fi
mkdir "$root"
tar -C "$root" -xzf "$base"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  rm -f "$root/etc/apt/sources.list"
fi
cp "$cache"/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true

# Installed as a user installs a downloaded package, with what it depends on and nothing it only recommends.
cp "$deb" "$root/tmp/"
{ in_root apt-get update && in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")"; } \
  >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; fail "apt-get install of the package"; }
cp "$root"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true

for file in /usr/bin/huebench /usr/libexec/huebench/huebench /usr/libexec/huebench/huebench.hlp \
  /usr/share/applications/$id.desktop /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/doc/huebench/copyright /usr/share/man/man1/huebench.1.gz; do
  [ -e "$root$file" ] || fail "the package does not install $file"
done
[ "$(readlink "$root/usr/bin/huebench")" = ../libexec/huebench/huebench ] || fail "/usr/bin/huebench is not the relative link"
missing=$(in_root ldd /usr/libexec/huebench/huebench | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing after the install: $missing"
out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# An ordinary user, with a picture of their own.
in_root useradd --create-home --shell /bin/bash tester
uid=$(in_root id -u tester) gid=$(in_root id -g tester)
home=$root/home/tester
convert -size 40x30 xc:'rgb(40,90,160)' "$home/picture.bmp"
mkdir -m 700 "$root/tmp/runtime-tester"
chown "$uid:$gid" "$home/picture.bmp" "$root/tmp/runtime-tester"

start_xvfb 1024x768x24
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
cat >"$work/launch" <<EOF
#!/bin/sh
exec chroot --userspec=$uid:$gid "$root" env -i HOME=/home/tester USER=tester LOGNAME=tester \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/tmp/runtime-tester \
  QT_QPA_PLATFORM=xcb $exec_line
EOF
chmod +x "$work/launch"
start_program "$work/launch"
wait_for_window

open_from_main "Huebench Help" F1
open_from_main "Using Help" alt+h e
open_from_main About alt+h a
open_from_main "Web Page Preview HTML" alt+f v
open_picture /home/tester/picture.bmp
open_from_main "Add Current Color" alt+c a
xdotool type --delay 10 "Sea green"
xdotool key Return
colors=$home/.local/share/huebench/colors.dat
for _ in $(seq 50); do [ -s "$colors" ] && break; sleep 0.1; done
grep -q '"Sea green","000000"' "$colors" 2>/dev/null ||
  fail "the saved colour is not in ~/.local/share/huebench/colors.dat; the user's files: $(cd "$home" && find . -type f | tr '\n' ' ')"
open_from_main "Modify Color List" alt+c m

xdotool windowfocus --sync "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program is still running after File > Exit"
wait "$app" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || { cat "$work/app.log"; fail "the program exited with $rc"; }
[ ! -s "$work/app.log" ] || { cat "$work/app.log"; fail "the program wrote to its terminal"; }
echo "PASS: $(basename "$deb") installs on a clean Debian 12 with $depends; as a user it opens every window," \
  "keeps colours in ~/.local/share/huebench and exits with 0"
