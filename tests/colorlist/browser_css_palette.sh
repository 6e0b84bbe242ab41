#!/usr/bin/env bash
# Exports a colour list as CSS custom properties through the program's own writer and loads the file in headless
# Chromium: every property must be declared under the name, and compute to the value, that the program's own CSS
# reader reads back from the same file, in the same order.
#   browser_css_palette.sh WRITE_CSS_PALETTE
set -euo pipefail
writer=$1

chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
  echo "SKIP: chromium is not on PATH (Debian package chromium); the exported style sheet cannot be loaded in a browser"
  exit 77
fi

work=$(mktemp -d)
browser=
cleanup() {
  # Chromium runs in its own session: end the whole group, helpers and renderers too.
  if [ -n "$browser" ]; then
    kill -TERM -- "-$browser" 2>/dev/null || true
    sleep 0.2
    kill -KILL -- "-$browser" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! "$writer" "$work/palette.css" >"$work/expected.txt"; then
  echo "FAIL: the program's CSS reader does not read back what its writer wrote"
  exit 1
fi

# The page lists each property of the style sheet's one rule as Chromium declares it, with the value the root
# element computes for it, and writes the lines into its own DOM, which --dump-dom prints.
cat >"$work/wrapper.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><link rel="stylesheet" href="palette.css"><script>
function report() {
  const out = document.getElementById("result");
  try {
    const style = document.styleSheets[0].cssRules[0].style;
    const root = getComputedStyle(document.documentElement);
    const lines = [];
    for (let i = 0; i < style.length; ++i) {
      const name = style.item(i);
      const declared = style.getPropertyValue(name).trim();
      const computed = root.getPropertyValue(name).trim();
      lines.push(encodeURIComponent(name.slice(2)) + "=" + (declared === computed ? computed : "differs"));
    }
    out.textContent = lines.join("\n");
  } catch (e) {
    out.textContent = "error: " + e;
  }
}
</script></head><body onload="report()">
<pre id="result">error: the page did not load</pre>
</body></html>
HTML

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile"
  --allow-file-access-from-files --virtual-time-budget=5000)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
mkdir "$work/profile"

XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
  setsid timeout -k 2 25 "$chromium" "${flags[@]}" --dump-dom "file://$work/wrapper.html" \
  >"$work/dom.html" 2>"$work/chromium.log" </dev/null &
browser=$!
status=0
wait "$browser" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: chromium exited with $status"
  tail -n 20 "$work/chromium.log"
  exit 1
fi

sed -n '/<pre id="result">/,/<\/pre>/p' "$work/dom.html" | sed -e 's/.*<pre id="result">//' -e 's/<\/pre>.*//' \
  >"$work/chromium.txt"
if ! diff -u "$work/expected.txt" "$work/chromium.txt"; then
  echo "FAIL: chromium reads the exported properties otherwise than Huebench (- Huebench, + chromium)"
  exit 1
fi
echo "PASS: chromium declares and computes all $(wc -l <"$work/expected.txt") exported properties as Huebench reads them"
