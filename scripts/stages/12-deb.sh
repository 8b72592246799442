#!/usr/bin/env bash
# The .deb of the native build (stage 10) as a user gets it: installed with
# apt-get, checked from outside, removed (tests/packaging/deb_install.sh).
# Needs root: it installs the package on this machine for a moment.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --build --preset default --target quorvik
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/default/CMakeCache.txt)
deb="build/default/quorvik_${version}_amd64.deb"
rm -f "$deb"
(cd build/default && cpack -G DEB >/dev/null)
bash tests/packaging/deb_install.sh "$deb" "$version"
