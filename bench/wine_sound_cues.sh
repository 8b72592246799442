#!/usr/bin/env bash
# The sound cues of quorvik.exe under Wine through Wine's pulse driver
# (bench/wine_sound_cues.py), in a private Xvfb and a fresh Wine prefix. Needs
# the Windows build: bash scripts/stages/30-win32.sh. Run by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
QUORVIK_ZIP=$(ls build/mingw-app/Quorvik-*-windows-x86_64.zip | head -1)
export QUORVIK_ZIP="$PWD/$QUORVIK_ZIP"
export GAME_EXE="$PWD/build/mingw-app/tests/wine_e2e/game_window.exe"
. scripts/lib/wine_session.sh
wine_session_start sound
export E2E_WORK="$WORK/sound"
python3 bench/wine_sound_cues.py
