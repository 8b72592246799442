#!/usr/bin/env bash
# Builds the Windows installer from the release zip, so that both carry the
# same files:
#   make-installer.sh <Quorvik-<version>-windows-x86_64.zip> <out dir> [version]
# writes <out dir>/Quorvik-<version>-setup-x86_64.exe and prints its path.
# The version defaults to the one in the zip's name. Needs makensis (Debian's
# nsis, with its amd64-unicode stubs) and python3. QUORVIK_NSIS_COMPRESSOR
# (zlib, bzip2, lzma; default solid lzma) trades size for time, for tests.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <release zip> <out dir> [version]" >&2
  exit 2
fi
zip=$(realpath "$1")
out_dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
version=${3:-$(basename "$zip" | sed -n 's/^Quorvik-\(.*\)-windows-x86_64\.zip$/\1/p')}
if [ -z "$version" ]; then
  echo "make-installer: no version given, and none in the name $(basename "$zip")" >&2
  exit 2
fi
# Windows' version resources take four numbers: 2.4.0 -> 2.4.0.0.
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]]; then
  echo "make-installer: the version must be three numbers (2.4.0), not '$version'" >&2
  exit 2
fi
version_quad="$version.0"

work=$(mktemp -d /tmp/quorvik-installer.XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 -m zipfile -e "$zip" "$work"
stage="$work/Quorvik"
if [ ! -f "$stage/quorvik.exe" ] || [ ! -f "$stage/quorvik.installed" ] || [ ! -f "$stage/LICENSE.txt" ]; then
  echo "make-installer: $(basename "$zip") lacks Quorvik/quorvik.exe, quorvik.installed or LICENSE.txt" >&2
  exit 1
fi

# One list of the zip's files for both directions: the installer puts them in
# place, the uninstaller removes those and no others.
{
  echo '!macro INSTALL_FILES'
  for f in "$stage"/*; do
    name=$(basename "$f")
    if [ ! -f "$f" ] || ! [[ $name =~ ^[A-Za-z0-9._-]+$ ]]; then
      echo "make-installer: unexpected entry in the zip: Quorvik/$name" >&2
      exit 1
    fi
    echo "  File \"$stage/$name\""
  done
  echo '!macroend'
  echo '!macro REMOVE_FILES'
  for f in "$stage"/*; do echo "  Delete \"\$INSTDIR\\$(basename "$f")\""; done
  echo '!macroend'
} >"$work/files.nsh"

size_kb=$(du -sk "$stage" | cut -f1)
out="$out_dir/Quorvik-$version-setup-x86_64.exe"
mkdir -p "$out_dir"
compressor=()
if [ -n "${QUORVIK_NSIS_COMPRESSOR:-}" ]; then
  compressor=("-DCOMPRESSOR=$QUORVIK_NSIS_COMPRESSOR")
fi
makensis -V2 -NOCD "${compressor[@]}" \
  "-DVERSION=$version" "-DVERSION_QUAD=$version_quad" "-DSTAGE=$stage" \
  "-DFILES=$work/files.nsh" "-DSIZE_KB=$size_kb" "-DICON=$here/quorvik.ico" \
  "-DOUTFILE=$out" "$here/quorvik.nsi" >"$work/makensis.log" 2>&1 || {
  cat "$work/makensis.log" >&2
  echo "make-installer: makensis failed" >&2
  exit 1
}
echo "$out"
