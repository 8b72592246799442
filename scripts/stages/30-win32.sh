#!/usr/bin/env bash
# The Windows build (mingw-w64 cross, preset "mingw") and its tests under Wine:
# the core tests and the win32 integration tests. A fresh Wine prefix under
# /tmp, one wineserver for the whole run (otherwise every test program waits
# for a server of its own to start and stop), and Xvfb for the windows.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset mingw
cmake --build --preset mingw

WORK=$(mktemp -d /tmp/quorvik-wine.XXXXXX)
export WINEPREFIX="$WORK/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
XVFB_PID=""

cleanup() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A free display: the first :N from 90 up without a lock file.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$display"
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X${display}" ]; then
  echo "Xvfb did not start on :$display" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
fi

# The server stays up (-p) until cleanup; the first program fills the prefix.
mkdir -p "$WINEPREFIX"
"$WINESERVER" -p
tests/win32/wine_run.sh cmd /c exit >"$WORK/wine-warmup.log" 2>&1 </dev/null

ctest --preset mingw
