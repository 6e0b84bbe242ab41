#!/usr/bin/env bash
# Saves a preview page through the program's own code and loads it in headless Chromium: the page's body must
# show the background and text colours it was saved with, and the unvisited sample link the link colour.
# Visited and active link colours are left out: browsers hide them from scripts.
#   browser_preview.sh WRITE_PREVIEW_PAGE
set -euo pipefail
writer=$1

source "$(dirname "$0")/../support/headless_chromium.sh"
chromium_or_skip "the saved page"

# Colour values 0x00BBGGRR, all different, none the same read red-first as blue-first, none a browser default.
background=0x123456
text=0x0080FF
link=0xC00020
visited=0x00A000
active=0x4000E0

# "rgb(r, g, b)" as a browser reports it, from a colour value: red is the low byte.
expected_rgb() {
  local v=$(($1))
  echo "rgb($((v & 0xFF)), $(((v >> 8) & 0xFF)), $(((v >> 16) & 0xFF)))"
}

address=$("$writer" "$work/preview.htm" "$background" "$text" "$link" "$visited" "$active")
case "$address" in
  *[\"\\\<\>]* | "") echo "FAIL: unexpected sample link address '$address'"; exit 1 ;;
esac

# The wrapper reads the page's computed styles through the iframe (same origin only with
# --allow-file-access-from-files) and writes them into its own DOM.
cat >"$work/wrapper.html" <<EOF
<!DOCTYPE html>
<html><head><meta charset="utf-8"><script>
function report() {
  const out = document.getElementById("result");
  try {
    const doc = document.getElementById("page").contentDocument;
    const links = Array.from(doc.querySelectorAll("a")).filter(a => a.getAttribute("href") === "$address");
    if (links.length !== 1) {
      out.textContent = "error: " + links.length + " links to $address";
      return;
    }
    const body = getComputedStyle(doc.body);
    out.textContent = "background=" + body.backgroundColor + ";text=" + body.color +
        ";link=" + getComputedStyle(links[0]).color + ";";
  } catch (e) {
    out.textContent = "error: " + e;
  }
}
</script></head><body>
<pre id="result">error: the page did not load</pre>
<iframe id="page" src="preview.htm" onload="report()"></iframe>
</body></html>
EOF

load_page wrapper.html
result=$(cat "$work/result.txt")
want="background=$(expected_rgb "$background");text=$(expected_rgb "$text");link=$(expected_rgb "$link");"
if [ "$result" != "$want" ]; then
  echo "FAIL: saved page shows '$result'"
  echo "      expected        '$want'"
  exit 1
fi
echo "PASS: saved page shows background, text and link colours in chromium ($result)"
