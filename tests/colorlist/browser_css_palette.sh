#!/usr/bin/env bash
# Exports a colour list as CSS custom properties through the program's own writer and loads the file in headless
# Chromium: every property must be declared under the name, and compute to the value, that the program's own CSS
# reader reads back from the same file, in the same order.
#   browser_css_palette.sh WRITE_CSS_PALETTE
set -euo pipefail
writer=$1

source "$(dirname "$0")/../support/headless_chromium.sh"
chromium_or_skip "the exported style sheet"

if ! "$writer" "$work/palette.css" >"$work/expected.txt"; then
  echo "FAIL: the program's CSS reader does not read back what its writer wrote"
  exit 1
fi

# The page lists each property of the style sheet's one rule as Chromium declares it, with the value the root
# element computes for it, and writes the lines into its own DOM.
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

load_page wrapper.html
if ! diff -u "$work/expected.txt" "$work/result.txt"; then
  echo "FAIL: chromium reads the exported properties otherwise than Huebench (- Huebench, + chromium)"
  exit 1
fi
echo "PASS: chromium declares and computes all $(wc -l <"$work/expected.txt") exported properties as Huebench reads them"
