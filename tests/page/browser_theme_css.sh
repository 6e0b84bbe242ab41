#!/usr/bin/env bash
# Writes the page theme's style sheet through the program's own code and loads a page that uses it in headless
# Chromium, once with each colour scheme preference emulated: the page's body must show the background and text
# colours of that scheme, and an unvisited link its link colour. Visited and active link colours are left out:
# browsers hide them from scripts. Both times the page also reads the colours Chromium gives a dark page that names
# none, which the program takes as its dark scheme's defaults.
#   browser_theme_css.sh WRITE_THEME_CSS
set -euo pipefail
writer=$1

source "$(dirname "$0")/../support/headless_chromium.sh"
chromium_or_skip "the theme's style sheet"

"$writer" "$work/theme.css" >"$work/expected.txt"

# The page writes what it computes into its own DOM.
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

# Blink's preferred colour scheme: 0 is dark, 1 light.
for scheme in light dark; do
  preference=1
  [ "$scheme" = dark ] && preference=0
  load_page page.html --blink-settings=preferredColorScheme=$preference
  if ! diff -u <(grep -E "^($scheme|system) " "$work/expected.txt") "$work/result.txt"; then
    echo "FAIL: with a $scheme preference chromium computes the page otherwise than the theme says (- theme, + chromium)"
    exit 1
  fi
done
echo "PASS: chromium shows the theme's light and dark colours by the preference, and its dark defaults are the program's"
