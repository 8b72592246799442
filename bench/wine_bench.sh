#!/usr/bin/env bash
# Measures quorvik.exe under Wine in a private Xvfb and a fresh Wine prefix:
#   bash bench/wine_bench.sh         latency, interval, idle CPU, memory (bench/wine_bench.py)
#   bash bench/wine_bench.sh sound   the sound cues through Wine's pulse driver (bench/wine_sound_cues.py)
# Needs the Windows build: bash scripts/stages/30-win32.sh (or
# scripts/build-windows.sh plus the game_window target). Run by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") script=bench/wine_bench.py ;;
  sound) script=bench/wine_sound_cues.py ;;
  *) echo "usage: bash bench/wine_bench.sh [sound]" >&2; exit 2 ;;
esac
QUORVIK_ZIP=$(ls build/mingw-app/Quorvik-*-windows-x86_64.zip | head -1)
export QUORVIK_ZIP="$PWD/$QUORVIK_ZIP"
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"
. scripts/lib/wine_session.sh
wine_session_start bench
export E2E_WORK="$WORK/bench"
python3 "$script"
