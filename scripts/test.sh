#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite:
# core/app/x11 (native build), the core tests under ThreadSanitizer, the
# Windows build with its tests under Wine, and quorvik.exe driven end to end
# under Wine. Each stage is a script in scripts/stages/, run in name order;
# every stage runs, and any failing stage fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

status=0
failed=()
for stage in scripts/stages/*.sh; do
  echo "=== $(basename "$stage")"
  start=$(date +%s)
  if ! bash "$stage"; then
    echo "=== $(basename "$stage") FAILED"
    failed+=("$(basename "$stage")")
    status=1
  fi
  echo "=== $(basename "$stage") took $(( $(date +%s) - start )) s"
done
if [ "$status" -ne 0 ]; then
  echo "=== failed stages: ${failed[*]} (their failing tests and output are above)"
fi
exit $status
