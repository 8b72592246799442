#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite. Each stage is a
# script in scripts/stages/, run in name order (its own header says more):
#   05-translations   the catalogues against the code: no text missing,
#                     unfinished or obsolete in any shipped language
#   10-native         the native build and its core, app and x11 suites
#   12-deb            the .deb installed with apt-get and checked from outside
#   15-tidy           clang-tidy over the sources, and the tree's format
#   20-sanitizers     the core suite under ThreadSanitizer and AddressSanitizer
#   30-win32          the Windows build, its core and win32 suites under Wine,
#                     the release zip and the installer
#   40-wine-e2e       quorvik.exe driven end to end under Wine
#   45-wine-install   the installer under Wine, from install to uninstall
#   50-wayland        quorvik under a headless sway: the XWayland and the
#                     wlroots routes, driven from outside
# Every stage runs, and any failing stage fails the run. A failing stage's
# failed tests are repeated at the very end, where a log's tail shows them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

status=0
failed=()
for stage in scripts/stages/*.sh; do
  name=$(basename "$stage")
  echo "=== $name"
  start=$(date +%s)
  if ! bash "$stage" 2>&1 | tee "$logs/$name.log"; then
    echo "=== $name FAILED"
    failed+=("$name")
    status=1
  fi
  echo "=== $name took $(( $(date +%s) - start )) s"
done
if [ "$status" -ne 0 ]; then
  for name in "${failed[@]}"; do
    echo "=== what failed in $name:"
    # ctest's summary, gtest's failures, unittest's and the shell's errors.
    grep -E -A1 '(\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception|Failed +[0-9.]+ sec|\[  FAILED  \]|^FAIL:|^ERROR:|Error [0-9]+$|error:|FAILED:)' \
      "$logs/$name.log" | tail -n 60 || true
    tail -n 15 "$logs/$name.log"
  done
  echo "=== failed stages: ${failed[*]}"
fi
exit $status
