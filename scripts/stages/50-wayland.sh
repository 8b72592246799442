#!/usr/bin/env bash
# Quorvik under a real Wayland compositor: a headless sway (with XWayland) run
# by an unprivileged user that this stage creates when it is missing (sway
# refuses root). The native build's quorvik is driven from outside through the
# XWayland path and the wlroots path, with X11 and native Wayland game windows
# and F6 typed on the compositor's virtual keyboard (tests/wayland).
set -euo pipefail
cd "$(dirname "$0")/../.."

SESSION_USER=quorvik-wayland
if [ "$(id -u)" -ne 0 ]; then
  echo "the Wayland stage runs as root: it creates the session's user and runs as it" >&2
  exit 1
fi
if ! id -u "$SESSION_USER" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    "$SESSION_USER"
fi

cmake --preset default >/dev/null
cmake --build --preset default --target quorvik quorvik_virtual_keyboard
timeout 300 python3 tests/wayland/sway_e2e.py build/default/quorvik \
  build/default/tests/wayland/quorvik_virtual_keyboard "$SESSION_USER"
