#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite:
# core/app/x11 (native build), the core tests under ThreadSanitizer, and the
# Windows build under Wine. Each stage is a script in scripts/stages/, run in
# name order; the first failing stage fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

status=0
for stage in scripts/stages/*.sh; do
  echo "=== $(basename "$stage")"
  start=$(date +%s)
  if ! bash "$stage"; then
    echo "=== $(basename "$stage") FAILED"
    status=1
  fi
  echo "=== $(basename "$stage") took $(( $(date +%s) - start )) s"
done
exit $status
