#!/usr/bin/env bash
# Formats every C++ file git knows as .clang-format says.
#   bash scripts/format.sh           formats in place
#   bash scripts/format.sh --check   changes nothing, lists what differs, fails if any
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=$(command -v clang-format || command -v clang-format-14)
mapfile -t FILES < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  if ! "$FORMAT" --dry-run --Werror "${FILES[@]}" 2>/tmp/quorvik-format.$$; then
    grep -oE '^[^:]+\.(cpp|h)' /tmp/quorvik-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
    rm -f /tmp/quorvik-format.$$
    echo "format: run bash scripts/format.sh" >&2
    exit 1
  fi
  rm -f /tmp/quorvik-format.$$
  echo "format: ${#FILES[@]} files as .clang-format says"
else
  "$FORMAT" -i "${FILES[@]}"
fi
