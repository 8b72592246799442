#!/usr/bin/env bash
# Measures quorvik.exe under Wine in a private Xvfb and a fresh Wine prefix
# (bench/wine_bench.py): latency, interval, idle CPU, memory.
# Needs the Windows build: bash scripts/stages/30-win32.sh (or
# scripts/build-windows.sh plus the game_window target). Run by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
QUORVIK_ZIP=$(ls build/mingw-app/Quorvik-*-windows-x86_64.zip | head -1)
export QUORVIK_ZIP="$PWD/$QUORVIK_ZIP"
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"
. scripts/lib/wine_session.sh
wine_session_start bench
export E2E_WORK="$WORK/bench"
python3 bench/wine_bench.py
