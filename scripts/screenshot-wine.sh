#!/usr/bin/env bash
# docs/screenshot-windows.png: quorvik.exe from the release zip under Wine, on
# its first start (built-in profiles), as the X server shows its window.
# Needs the zip (bash scripts/build-windows.sh or scripts/stages/30-win32.sh);
# installs xwd and netpbm when they are missing. Run by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
command -v xwd >/dev/null || missing+=(x11-apps)
command -v xwdtopnm >/dev/null || missing+=(netpbm)
if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
ZIP=$(ls dist/Quorvik-*-windows-x86_64.zip build/mingw-app/Quorvik-*-windows-x86_64.zip 2>/dev/null | head -1)
[ -n "$ZIP" ] || { echo "no release zip: run scripts/build-windows.sh first" >&2; exit 1; }
OUT="$PWD/docs/screenshot-windows.png"
. scripts/lib/wine_session.sh
wine_session_start screenshot
unzip -q "$ZIP" -d "$WORK/unpacked"
"$WINE" "$WORK/unpacked/Quorvik/quorvik.exe" >/dev/null 2>&1 &
disown
for _ in $(seq 1 600); do
  window=$(xdotool search --onlyvisible --name '^Quorvik$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the Quorvik window did not open" >&2; exit 1; }
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 2  # first paint and fonts
xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$OUT"
"$WINE" taskkill /IM quorvik.exe >/dev/null 2>&1 || true
echo "Screenshot written to $OUT"
