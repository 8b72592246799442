#!/usr/bin/env bash
# Builds the Windows program on Linux and writes the release into dist/:
#   dist/Quorvik-<version>-windows-x86_64.zip   (Quorvik/quorvik.exe, readme, licences)
#   dist/Quorvik-<version>-setup-x86_64.exe     (the installer, with the zip's files)
#   dist/SHA256SUMS                             (the checksums of the two)
# Installs what is missing, provides the static Qt for Windows
# (scripts/qt-windows.sh), cross-builds quorvik.exe with mingw-w64 (preset
# mingw-app), packs the zip with CPack and the installer with NSIS
# (packaging/windows/make-installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
QT_DIR=$(bash scripts/qt-windows.sh | tail -1)
cmake --preset mingw-app -DQUORVIK_QT_WINDOWS_DIR="$QT_DIR"
cmake --build --preset mingw-app --target quorvik
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/mingw-app/CMakeCache.txt)
zip="Quorvik-$version-windows-x86_64.zip"
setup="Quorvik-$version-setup-x86_64.exe"
mkdir -p dist
rm -f "dist/$zip" "dist/$setup" dist/SHA256SUMS
(cd build/mingw-app && cpack -B "$PWD/../../dist" >/dev/null)
rm -rf dist/_CPack_Packages
bash packaging/windows/make-installer.sh "dist/$zip" dist >/dev/null
(cd dist && sha256sum "$zip" "$setup" >SHA256SUMS)
ls "dist/$zip" "dist/$setup" dist/SHA256SUMS
