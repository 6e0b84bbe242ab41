#!/usr/bin/env bash
# Every translation is complete and in step with the program: lupdate, run over the sources into copies of the
# translation files, changes nothing in them (no text of the program is missing, none is left over), and no
# message waits for its translation.
#   translations_complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1 source=$2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
fail=0
cp "$source"/translations/*.ts "$copies"/
for ts in "$copies"/*.ts; do
  name=$(basename "$ts")
  options=(-no-obsolete -locations none)
  [ "$name" = huebench_en.ts ] && options+=(-pluralonly)
  "$lupdate" "${options[@]}" "$source/src" -ts "$ts" >/dev/null 2>&1
  if ! cmp -s "$ts" "$source/translations/$name"; then
    echo "FAIL: translations/$name is not in step with the program's texts; run the update_translations target:"
    diff -u "$source/translations/$name" "$ts" | head -n 40
    fail=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "FAIL: translations/$name has $unfinished text(s) waiting for their translation"
    fail=1
  fi
done
[ "$fail" -eq 0 ] && echo "PASS: every translation is complete and in step with the program"
exit "$fail"
