#!/usr/bin/env bash
# The Windows build (mingw-w64 cross, preset "mingw-app": the core and win32
# tests, quorvik.exe, the end-to-end "game") and its tests under Wine: the core
# tests and the win32 integration tests, in a fresh Wine prefix on a private
# Xvfb. Then packs the release zip and the installer that the end-to-end
# stages drive.
set -euo pipefail
cd "$(dirname "$0")/../.."

QT_DIR=$(bash scripts/qt-windows.sh | tail -1)
cmake --preset mingw-app -DQUORVIK_QT_WINDOWS_DIR="$QT_DIR"
cmake --build --preset mingw-app
# The naming convention over the Windows-only sources, which the native build
# (stage 15) does not compile.
QUORVIK_TIDY_BUILD=build/mingw-app bash scripts/stages/15-tidy.sh
(cd build/mingw-app && cpack >/dev/null)
bash packaging/windows/make-installer.sh \
  "build/mingw-app/Quorvik-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/mingw-app/CMakeCache.txt)-windows-x86_64.zip" \
  build/mingw-app >/dev/null

. scripts/lib/wine_session.sh
wine_session_start win32
ctest --preset mingw-app -L 'core|win32'
