# Sourced by the Wine stages: a private X server with a window manager and a
# fresh Wine prefix under /tmp, with one wineserver for the whole run, all
# removed again when the calling script exits (trap). After it:
#   WORK (scratch folder), WINEPREFIX, DISPLAY, WINE (the wine64 loader), WINESERVER
# Usage: wine_session_start <name>
WINE=/usr/lib/wine/wine64
[ -x "$WINE" ] || WINE=$(command -v wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINE WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
_WS_PIDS=()

wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$WINEPREFIX" "$WINESERVER" -k 2>/dev/null || true
    WINEPREFIX="$WINEPREFIX" "$WINESERVER" -w 2>/dev/null || true
  fi
  for pid in "${_WS_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${_WS_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${WORK:-}" ]; then rm -rf "$WORK"; fi
}

wine_session_start() {
  WORK=$(mktemp -d "/tmp/quorvik-$1.XXXXXX")
  export WORK
  export WINEPREFIX="$WORK/prefix"
  trap wine_session_stop EXIT

  # A display of Xvfb's own choosing (-displayfd): no race with another
  # server that starts at the same time, no stale lock files to step over.
  Xvfb -displayfd 8 -screen 0 1280x1024x24 -noreset -nolisten tcp \
    8>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  _WS_PIDS+=($!)
  local display=""
  for _ in $(seq 1 300); do
    if grep -q . "$WORK/display" 2>/dev/null; then display=$(head -1 "$WORK/display"); break; fi
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    cat "$WORK/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
  # openbox: Wine's windows take the focus through it (_NET_ACTIVE_WINDOW),
  # and Alt+F4 closes the active window as on a desktop.
  openbox --sm-disable >"$WORK/wm.log" 2>&1 &
  _WS_PIDS+=($!)
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done

  mkdir -p "$WINEPREFIX"
  "$WINESERVER" -p
  # The first program fills the prefix (about 10 s); later ones start at once.
  if ! "$WINE" cmd /c exit >"$WORK/wine-warmup.log" 2>&1 </dev/null; then
    echo "Wine did not start in $WINEPREFIX" >&2
    cat "$WORK/wine-warmup.log" >&2
    return 1
  fi
}
