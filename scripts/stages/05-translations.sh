#!/usr/bin/env bash
# The translation catalogues against the code: every text of the window is in
# every shipped catalogue and translated, and no catalogue keeps a text the
# code no longer has (scripts/check_translations.py; needs no build).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 scripts/check_translations.py
