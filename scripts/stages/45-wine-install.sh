#!/usr/bin/env bash
# The Windows installer under Wine (tests/wine_e2e/wine_install.py): silent
# install into a fresh prefix, Quorvik started from its Start-menu shortcut,
# silent uninstall, upgrade over a running older build. Takes the installer
# and the zip that the Windows build stage made.
set -euo pipefail
cd "$(dirname "$0")/../.."

QUORVIK_VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/mingw-app/CMakeCache.txt 2>/dev/null || true)
export QUORVIK_VERSION
export QUORVIK_SETUP="$PWD/build/mingw-app/Quorvik-$QUORVIK_VERSION-setup-x86_64.exe"
export QUORVIK_ZIP="$PWD/build/mingw-app/Quorvik-$QUORVIK_VERSION-windows-x86_64.zip"
if [ -z "$QUORVIK_VERSION" ] || [ ! -f "$QUORVIK_SETUP" ] || [ ! -f "$QUORVIK_ZIP" ]; then
  echo "no installer or zip in build/mingw-app: the Windows build stage did not finish" >&2
  exit 1
fi
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"

. scripts/lib/wine_session.sh
# The prefix's Start-menu shortcut must not become a menu entry of this
# machine's desktop.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wine_session_start install
export E2E_WORK="$WORK/install"
python3 tests/wine_e2e/wine_install.py "$@"
