#!/usr/bin/env bash
# Provides a static Qt 6 for 64-bit Windows (mingw-w64) to the Windows build and
# prints its install prefix (the folder to give CMake as CMAKE_PREFIX_PATH) on
# the last line of stdout. Messages go to stderr.
#
#   1. Already unpacked or built in the cache: use it.
#   2. ../shared/qt-windows/ holds the prebuilt archive and its checksum matches:
#      unpack it into the cache (a few seconds).
#   3. Otherwise build the same Qt from Debian's qt6-base source with the same
#      options (about 50 minutes on two cores) and keep it in the cache.
#
# The cache is $QUORVIK_CACHE (default ~/.cache/quorvik), outside the work tree.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
QT_VERSION=6.4.2
NAME="qt6-base-$QT_VERSION-x86_64-w64-mingw32-static"
CACHE=${QUORVIK_CACHE:-$HOME/.cache/quorvik}
TARGET="$CACHE/$NAME"
SHARED=${QUORVIK_SHARED_QT:-$ROOT/../shared/qt-windows}

say() { echo "qt-windows: $*" >&2; }

if [ -f "$TARGET/qt6-mingw/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$TARGET/qt6-mingw"
  exit 0
fi
mkdir -p "$CACHE"
# One provider at a time (two builds started together share the cache).
exec 9>"$CACHE/$NAME.lock"
flock 9
if [ -f "$TARGET/qt6-mingw/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$TARGET/qt6-mingw"
  exit 0
fi

unpack() {
  local archive=$1
  local tmp
  tmp=$(mktemp -d "$CACHE/.unpack.XXXXXX")
  tar -C "$tmp" -xJf "$archive"
  rm -rf "$TARGET"
  mv "$tmp" "$TARGET"
}

ARCHIVE="$SHARED/$NAME.tar.xz"
if [ -f "$ARCHIVE" ] && [ -f "$ARCHIVE.sha256" ]; then
  if (cd "$SHARED" && sha256sum --quiet -c "$NAME.tar.xz.sha256" >&2); then
    say "unpacking the prebuilt Qt $QT_VERSION for Windows from $SHARED into $TARGET"
    unpack "$ARCHIVE"
    echo "$TARGET/qt6-mingw"
    exit 0
  fi
  say "the checksum of $ARCHIVE does not match: not using it"
fi

say "no prebuilt Qt for Windows found: building Qt $QT_VERSION from Debian's qt6-base source."
say "This takes about 50 minutes on two cores and needs about 6 GB in /tmp; the result is kept in $TARGET."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
  say "adding a deb-src entry for this release (/etc/apt/sources.list.d/quorvik-deb-src.list)"
  . /etc/os-release
  echo "deb-src http://deb.debian.org/debian $VERSION_CODENAME main" |
    $SUDO tee /etc/apt/sources.list.d/quorvik-deb-src.list >/dev/null
  $SUDO apt-get update -q >&2
fi
$SUDO apt-get install -y -q --no-install-recommends dpkg-dev ninja-build cmake \
  g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools xz-utils >&2
WORK=$(mktemp -d /tmp/qt-mingw.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
(cd "$WORK" && W="$WORK" bash "$ROOT/scripts/build-qt-mingw.sh" >&2)
unpack "$WORK/$NAME.tar.xz"
echo "$TARGET/qt6-mingw"
