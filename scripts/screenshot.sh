#!/usr/bin/env bash
# Renews docs/screenshot.png: builds Quorvik and starts it once on Qt's
# offscreen platform with QUORVIK_SCREENSHOT set, which makes the program
# grab its own window into the file (built-in profiles in a scratch folder,
# no global hotkeys, no tray) and then shut down. The window is drawn
# offscreen; a private Xvfb (xvfb-run, when installed) stands in for the
# desktop session, so that the status card shows no "no desktop session" notice.
# The window speaks SCREENSHOT_LANGUAGE (a language code; English by default).
#   bash scripts/screenshot.sh [output.png] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshot.png}"
build="${2:-build/default}"

if [ "$build" = "build/default" ]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target quorvik
mkdir -p "$(dirname "$out")"
out_abs="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
language="${SCREENSHOT_LANGUAGE:-en}"
session=()
if command -v xvfb-run >/dev/null; then session=(xvfb-run -a); fi
QT_QPA_PLATFORM=offscreen QUORVIK_SCREENSHOT="$out_abs" LANGUAGE="$language" \
  LC_ALL=C.UTF-8 timeout 60 "${session[@]}" "./$build/quorvik"
test -s "$out_abs"
echo "$out"
