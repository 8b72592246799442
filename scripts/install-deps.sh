#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quorvik needs,
# but only those that are missing. Needs root (or sudo).
set -euo pipefail

PACKAGES=(
  # toolchain
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev clang-tidy clang-format
  # core libraries
  nlohmann-json3-dev libspdlog-dev libfmt-dev libgtest-dev libgmock-dev googletest
  # window
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core fonts-symbola
  # the window's languages: lupdate/lrelease, Qt's own catalogues, every
  # locale for the tests, and glyphs for Chinese and Japanese
  qt6-l10n-tools qt6-translations-l10n locales-all fonts-noto-cjk
  # X11 backends and their integration tests
  libx11-dev libx11-xcb-dev libxi-dev libxtst-dev libxkbcommon-dev xvfb xauth xdotool x11-utils matchbox-window-manager trayer
  # Wayland: a headless sway with XWayland, a native
  # window that logs its keys (wev); the compositor's virtual keyboard for the tests
  sway xwayland wev foot
  # the wlroots backends: wayland-scanner, the wlr protocol files
  libwayland-dev librust-wayland-protocols-dev
  # the window through the accessibility bus, as a screen reader sees it
  dbus-daemon at-spi2-core python3-pyatspi
  # sound cues (libpulse) and their test through a private sound server
  libpulse-dev pulseaudio pulseaudio-utils
  # Windows cross build and its tests
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-wine
  # quorvik.exe driven end to end under Wine
  python3 openbox wmctrl
  # packaging: the .deb and its checks, the Windows installer
  dpkg-dev file desktop-file-utils appstream nsis
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
