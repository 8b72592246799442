#!/usr/bin/env bash
# The .deb as a user gets it: installed with apt-get on this machine, checked
# from outside, removed again. Needs root (or sudo without a password).
#   deb_install.sh <quorvik_<version>_amd64.deb> <version>
set -euo pipefail

deb=$(realpath "$1")
version=$2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo -n true 2>/dev/null; then
    echo "deb_install: needs root or sudo without a password to install the package" >&2
    exit 1
  fi
  SUDO="sudo -n"
fi
export DEBIAN_FRONTEND=noninteractive

failures=0
check() {
  local what=$1
  shift
  if "$@" >/tmp/quorvik-deb-check.$$ 2>&1; then
    echo "ok: $what"
  else
    echo "FAILED: $what" >&2
    sed 's/^/  /' /tmp/quorvik-deb-check.$$ >&2
    failures=$((failures + 1))
  fi
  rm -f /tmp/quorvik-deb-check.$$
}

if dpkg-query -W -f='${Status}' quorvik 2>/dev/null | grep -q 'install ok installed'; then
  echo "deb_install: a quorvik package is already installed here; not touching it" >&2
  exit 1
fi

# apt-get takes a local package by its path (./ or absolute) and brings in
# what it depends on.
$SUDO apt-get install -y -q --no-install-recommends "$deb" >/tmp/quorvik-deb-apt.$$ 2>&1 || {
  cat /tmp/quorvik-deb-apt.$$ >&2
  rm -f /tmp/quorvik-deb-apt.$$
  echo "FAILED: apt-get install $deb" >&2
  exit 1
}
rm -f /tmp/quorvik-deb-apt.$$
# Removed again whatever happens below.
removed=0
trap '[ "$removed" = 1 ] || $SUDO apt-get remove -y -q quorvik >/dev/null 2>&1 || true' EXIT
mapfile -t files < <(dpkg -L quorvik | while read -r f; do [ -f "$f" ] && echo "$f"; done)

check "quorvik is on PATH at /usr/bin/quorvik" test "$(command -v quorvik)" = /usr/bin/quorvik
check "quorvik --version answers $version without a display" \
  bash -c "env -u DISPLAY -u WAYLAND_DISPLAY quorvik --version | grep -qF '$version'"
check "the desktop entry validates" desktop-file-validate /usr/share/applications/quorvik.desktop
check "the icon is installed" test -s /usr/share/icons/hicolor/scalable/apps/quorvik.svg
check "the AppStream metainfo validates" bash -c \
  "dpkg -L quorvik | grep -q '^/usr/share/metainfo/.*\\.metainfo\\.xml\$' &&
   appstreamcli validate --no-net \$(dpkg -L quorvik | grep '^/usr/share/metainfo/.*\\.metainfo\\.xml\$')"
check "the documents lie in /usr/share/doc/quorvik" bash -c \
  "test -s /usr/share/doc/quorvik/LICENSE && test -s /usr/share/doc/quorvik/THIRD-PARTY-NOTICES.txt"
check "the packaged marker is installed" test -f /usr/share/quorvik/installed

check "apt-get remove quorvik" $SUDO apt-get remove -y -q quorvik
removed=1
left=()
for f in "${files[@]}"; do [ -e "$f" ] && left+=("$f"); done
check "apt-get remove leaves no file of the package" test "${#left[@]}" -eq 0
if [ "${#left[@]}" -ne 0 ]; then printf '  left: %s\n' "${left[@]}" >&2; fi
check "no folder of its own is left" bash -c "test ! -e /usr/share/quorvik && test ! -e /usr/share/doc/quorvik"

if [ "$failures" -ne 0 ]; then
  echo "deb_install: $failures check(s) failed" >&2
  exit 1
fi
echo "deb_install: all checks passed"
