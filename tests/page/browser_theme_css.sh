#!/usr/bin/env bash
# Writes the page theme's style sheet through the program's own code and loads a page that uses it in headless
# Chromium, once with each colour scheme preference emulated: the page's body must show the background and text
# colours of that scheme, and an unvisited link its link colour. Visited and active link colours are left out:
# browsers hide them from scripts. Both times the page also reads the colours Chromium gives a dark page that names
# none, which the program takes as its dark scheme's defaults.
#   browser_theme_css.sh WRITE_THEME_CSS
set -euo pipefail
writer=$1

chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
  echo "SKIP: chromium is not on PATH (Debian package chromium); the theme's style sheet cannot be loaded in a browser"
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

"$writer" "$work/theme.css" >"$work/expected.txt"

# The page writes what it computes into its own DOM, which --dump-dom prints.
cat >"$work/page.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><link rel="stylesheet" href="theme.css"><script>
function report() {
  const out = document.getElementById("result");
  try {
    const scheme = matchMedia("(prefers-color-scheme: dark)").matches ? "dark" : "light";
    const body = getComputedStyle(document.body);
    const lines = [scheme + " background=" + body.backgroundColor, scheme + " text=" + body.color,
                   scheme + " link=" + getComputedStyle(document.getElementById("link")).color];
    const probe = document.getElementById("dark");
    for (const system of ["Canvas", "CanvasText", "LinkText", "VisitedText", "ActiveText"]) {
      probe.style.color = system;
      lines.push("system " + system + "=" + getComputedStyle(probe).color);
    }
    out.textContent = lines.join("\n");
  } catch (e) {
    out.textContent = "error: " + e;
  }
}
</script></head><body onload="report()">
<p><a id="link" href="http://www.example.invalid/never-visited">A link</a></p>
<p id="dark" style="color-scheme: dark">A dark page's text</p>
<pre id="result">error: the page did not load</pre>
</body></html>
HTML

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile"
  --allow-file-access-from-files --virtual-time-budget=5000)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
mkdir "$work/profile"

# Blink's preferred colour scheme: 0 is dark, 1 light.
for scheme in light dark; do
  preference=1
  [ "$scheme" = dark ] && preference=0
  XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    setsid timeout -k 2 25 "$chromium" "${flags[@]}" --blink-settings=preferredColorScheme=$preference \
    --dump-dom "file://$work/page.html" >"$work/dom.html" 2>"$work/chromium.log" </dev/null &
  browser=$!
  status=0
  wait "$browser" || status=$?
  browser=
  if [ "$status" -ne 0 ]; then
    echo "FAIL: chromium exited with $status"
    tail -n 20 "$work/chromium.log"
    exit 1
  fi
  sed -n '/<pre id="result">/,/<\/pre>/p' "$work/dom.html" | sed -e 's/.*<pre id="result">//' -e 's/<\/pre>.*//' \
    >"$work/chromium-$scheme.txt"
  if ! diff -u <(grep -E "^($scheme|system) " "$work/expected.txt") "$work/chromium-$scheme.txt"; then
    echo "FAIL: with a $scheme preference chromium computes the page otherwise than the theme says (- theme, + chromium)"
    exit 1
  fi
done
echo "PASS: chromium shows the theme's light and dark colours by the preference, and its dark defaults are the program's"
