# shellcheck shell=bash
# Headless Chromium for the browser tests, sourced by them.
#   chromium_or_skip WHAT   finds Chromium, or skips the test saying WHAT cannot be loaded in a browser; then makes
#                           $work, a scratch folder removed on exit with any Chromium still running
#   load_page PAGE [FLAG...]
#                           loads file://$work/PAGE and puts the text its scripts leave in its <pre id="result"> in
#                           $work/result.txt, or fails the test

chromium_or_skip() {
  chromium=$(command -v chromium || true)
  if [ -z "$chromium" ]; then
    echo "SKIP: chromium is not on PATH (Debian package chromium); $1 cannot be loaded in a browser"
    exit 77
  fi
  work=$(mktemp -d)
  browser=
  trap end_chromium EXIT
  mkdir "$work/profile"
}

end_chromium() {
  # Chromium runs in its own session: end the whole group, helpers and renderers too.
  if [ -n "$browser" ]; then
    kill -TERM -- "-$browser" 2>/dev/null || true
    sleep 0.2
    kill -KILL -- "-$browser" 2>/dev/null || true
  fi
  rm -rf "$work"
}

load_page() {
  local page=$1 status=0
  shift
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --user-data-dir="$work/profile"
    --allow-file-access-from-files --virtual-time-budget=5000 "$@")
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
  XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    setsid timeout -k 2 25 "$chromium" "${flags[@]}" --dump-dom "file://$work/$page" \
    >"$work/dom.html" 2>"$work/chromium.log" </dev/null &
  browser=$!
  wait "$browser" || status=$?
  browser=
  if [ "$status" -ne 0 ]; then
    echo "FAIL: chromium exited with $status"
    tail -n 20 "$work/chromium.log"
    exit 1
  fi
  # From the opening tag, lines are joined up to the closing one, which may stand on the same line.
  sed -n '/<pre id="result">/{:more; /<\/pre>/!{N; b more}; s/.*<pre id="result">//; s/<\/pre>.*//; p}' \
    "$work/dom.html" >"$work/result.txt"
}
