#!/usr/bin/env bash
# Refreshes translations/quorvik_<code>.ts from the window's sources with
# lupdate (Debian's qt6-l10n-tools): new texts come in unfinished, texts the
# code no longer has are dropped, translations made are kept.
#   scripts/update-translations.sh            every language
#   scripts/update-translations.sh ja ko      these (a new code makes a new file)
# Then translate with Qt Linguist or any editor, and build: lrelease runs in
# the build (cmake/Translations.cmake lists the languages built in).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$LUPDATE" ] || LUPDATE=$(command -v lupdate)

langs=("$@")
if [ "${#langs[@]}" -eq 0 ]; then
  for ts in translations/quorvik_*.ts; do
    code=${ts#translations/quorvik_}
    langs+=("${code%.ts}")
  done
fi
ts_files=()
for code in "${langs[@]}"; do ts_files+=("translations/quorvik_${code}.ts"); done

# Without source locations: a moved line does not change every catalogue.
"$LUPDATE" -silent -locations none -no-ui-lines -no-obsolete -extensions cpp,h -I . quorvik/app \
  -source-language en -ts "${ts_files[@]}"
