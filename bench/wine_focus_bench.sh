#!/usr/bin/env bash
# Where the cycle's keys go while the focus moves between Wine windows
# (bench/wine_focus_bench.py), in a private Xvfb and a fresh Wine prefix.
# QUORVIK_ZIP may name another build's zip to compare; SWITCHES how many
# focus changes (50). Needs the Windows build (stage 30). Run by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${QUORVIK_ZIP:-}" ]; then
  QUORVIK_ZIP="$PWD/$(ls build/mingw-app/Quorvik-*-windows-x86_64.zip | head -1)"
fi
export QUORVIK_ZIP
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"
. scripts/lib/wine_session.sh
wine_session_start focus-bench
export E2E_WORK="$WORK/bench"
python3 bench/wine_focus_bench.py
