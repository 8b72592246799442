#!/usr/bin/env bash
# Builds the Windows program on Linux and packs it:
#   dist/Quorvik-<version>-windows-x86_64.zip   (Quorvik/quorvik.exe, readme, licences)
# Installs what is missing, provides the static Qt for Windows
# (scripts/qt-windows.sh), cross-builds quorvik.exe with mingw-w64 (preset
# mingw-app) and packs it with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
QT_DIR=$(bash scripts/qt-windows.sh | tail -1)
cmake --preset mingw-app -DQUORVIK_QT_WINDOWS_DIR="$QT_DIR"
cmake --build --preset mingw-app --target quorvik
mkdir -p dist
(cd build/mingw-app && cpack -B "$PWD/../../dist" >/dev/null)
rm -rf dist/_CPack_Packages
ls dist/Quorvik-*-windows-x86_64.zip
