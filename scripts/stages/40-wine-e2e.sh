#!/usr/bin/env bash
# quorvik.exe end to end under Wine, driven from outside like a user drives it
# (tests/wine_e2e/wine_e2e.py): the release zip of the previous stage,
# unpacked, in a fresh Wine prefix on a private Xvfb with a window manager.
set -euo pipefail
cd "$(dirname "$0")/../.."

QUORVIK_ZIP=$(ls build/mingw-app/Quorvik-*-windows-x86_64.zip 2>/dev/null | head -1)
if [ -z "$QUORVIK_ZIP" ]; then
  echo "no release zip in build/mingw-app: the Windows build stage did not finish" >&2
  exit 1
fi
export QUORVIK_ZIP="$PWD/$QUORVIK_ZIP"
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"

. scripts/lib/wine_session.sh
wine_session_start e2e
export E2E_WORK="$WORK/e2e"
python3 tests/wine_e2e/wine_e2e.py "$@"
