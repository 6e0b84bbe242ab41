#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop sees there: the program runs from bin/ with its
# help file beside the real executable, and the desktop entry, its icon and the metadata (with the screenshot of
# the main window in docs/) are valid and agree; the copyright file and the manual page are where Debian wants them.
#   install.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 source=$3
id=org.huebench.Huebench
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DESTDIR

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" || { cat "$prefix/install.log"; fail "install"; }

link=$prefix/bin/huebench
[ -L "$link" ] || fail "bin/huebench is not a symlink"
case $(readlink "$link") in /*) fail "bin/huebench points to an absolute path: $(readlink "$link")" ;; esac
program=$(readlink -f "$link")
folder=$(dirname "$program")
[ -x "$program" ] || fail "bin/huebench does not lead to an executable"
case $folder in "$prefix"/*) ;; *) fail "bin/huebench leads outside the prefix, to $program" ;; esac
cmp -s "$folder/huebench.hlp" "$source/src/help/huebench.hlp" || fail "no help file beside $program"
# Each language the program speaks has its help file there too, and its manual page where man looks for it.
languages=$(ls "$source"/translations/huebench_*.ts | sed -n 's/.*huebench_\(.*\)\.ts$/\1/p' | grep -vx en)
for language in $languages; do
  cmp -s "$folder/huebench_$language.hlp" "$source/src/help/huebench_$language.hlp" ||
    fail "no help file huebench_$language.hlp beside $program"
  page=$prefix/share/man/$language/man1/huebench.1.gz
  gzip -t "$page" 2>/dev/null || fail "no manual page share/man/$language/man1/huebench.1.gz"
  remarks=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$remarks" ] || fail "the $language manual page has remarks: $remarks"
done


desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The entry starts the installed command and shows the installed icon; the metadata launches this entry.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -e "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not installed in bin/"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
cmp -s "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" "$source/src/platform/drawing/icons/huebench.svg" ||
  fail "Icon=$icon_name is not the program icon in share/icons/hicolor/scalable/apps"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata does not launch $id.desktop"
# The screenshot the metadata names is the picture of the main window in docs/, at its size.
picture=$source/docs/huebench-main.png
size=$(identify -format 'width="%w" height="%h"' "$picture")
grep -q "<image type=\"source\" $size>[^<]*/$(basename "$picture")</image>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata's screenshot is not $(basename "$picture") at its size, $size"

# What Debian asks of a package: the copyright notice in its machine-readable form, with the licence and the
# holder of LICENSE, and the manual page, gzip-compressed, that renders without a warning.
copyright=$prefix/share/doc/huebench/copyright
[ "$(head -n 1 "$copyright" 2>/dev/null)" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "share/doc/huebench/copyright is not in the machine-readable format 1.0"
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
licence=$(sed -n '/^License: Expat$/,$ { /^License:/d; s/^ \.$//; s/^ //; p; }' "$copyright")
[ "$licence" = "$(sed '1,/^Copyright (c)/d' "$source/LICENSE" | sed '1{/^$/d;}')" ] ||
  fail "the copyright file's Expat licence is not the text of LICENSE"
manual=$prefix/share/man/man1/huebench.1.gz
gzip -t "$manual" 2>/dev/null || fail "no gzip-compressed manual page share/man/man1/huebench.1.gz"
remarks=$(gzip -dc "$manual" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$remarks" ] || fail "the manual page has remarks: $remarks"
gzip -dc "$manual" | grep -qF 'huebench \- ' || fail "the manual page's NAME is not huebench"
echo "PASS: installed into bin/ and ${folder#"$prefix"/}/ with the help files; desktop entry, icon and metadata" \
  "with its screenshot valid; copyright file and the manual pages of every language"
