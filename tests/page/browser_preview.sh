#!/usr/bin/env bash
# Saves a preview page through the program's own code and loads it in headless Chromium: the page's body must
# show the background and text colours it was saved with, and the unvisited sample link the link colour.
# Visited and active link colours are left out: browsers hide them from scripts.
#   browser_preview.sh WRITE_PREVIEW_PAGE
set -euo pipefail
writer=$1

chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
  echo "SKIP: chromium is not on PATH (Debian package chromium); the saved page cannot be loaded in a browser"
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
# --allow-file-access-from-files) and writes them into its own DOM, which --dump-dom prints.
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

result=$(sed -n 's/.*<pre id="result">\([^<]*\)<\/pre>.*/\1/p' "$work/dom.html")
want="background=$(expected_rgb "$background");text=$(expected_rgb "$text");link=$(expected_rgb "$link");"
if [ "$result" != "$want" ]; then
  echo "FAIL: saved page shows '$result'"
  echo "      expected        '$want'"
  exit 1
fi
echo "PASS: saved page shows background, text and link colours in chromium ($result)"
