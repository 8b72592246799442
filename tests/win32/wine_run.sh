#!/bin/sh
# Runs one Windows program of the cross build under Wine (the build's
# CMAKE_CROSSCOMPILING_EMULATOR). scripts/stages/30-win32.sh creates the
# prefix, starts the wineserver and Xvfb and exports WINEPREFIX and DISPLAY;
# run by hand, it falls back to a prefix under /tmp.
export WINEPREFIX="${WINEPREFIX:-/tmp/quorvik-wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko install prompts in a fresh prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ -x /usr/lib/wine/wine64 ]; then
  exec /usr/lib/wine/wine64 "$@"
fi
exec wine64 "$@"
