#!/usr/bin/env bash
# clang-tidy over every source file the build compiles, and the tree's format.
#
# - Every file: the naming convention (readability-identifier-naming, set up
#   in .clang-tidy): classes in CamelCase, functions and fields in snake_case,
#   non-public members with a leading underscore, constants in capitals.
# - The core (quorvik/*.cpp and quorvik/util/*.cpp, with their headers): every
#   check .clang-tidy enables (bugprone, concurrency, performance, ...). The
#   same clang-tidy run does both, so the wider checks cost no second parse.
# - Every C++ file git knows: formatted as .clang-format says
#   (clang-format --dry-run --Werror). Run scripts/format.sh to format.
# Any finding fails the stage. Needs the compile commands of the native build
# (stage 10).
#
# QUORVIK_TIDY_FIX=1 renames in place: every file's fixes are collected first
# and applied once (clang-apply-replacements), so that a renamed header member
# is renamed in every file that uses it (clang-apply-replacements is in the
# Debian package clang-tools).
set -euo pipefail
cd "$(dirname "$0")/../.."

# QUORVIK_TIDY_BUILD picks another build's compile commands: build/mingw or
# build/mingw-app for the Windows-only sources, which the native build does
# not compile (stage 30 runs it so).
BUILD=${QUORVIK_TIDY_BUILD:-build/default}
if [ ! -f "$BUILD/compile_commands.json" ]; then
  cmake --preset "$(basename "$BUILD")" >/dev/null
fi
SOURCES=('main.cpp' 'quorvik/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp')
EXTRA_ARGS=""
CXX=$(grep -om1 '"command": "[^ "]*' "$BUILD/compile_commands.json" | sed 's/^"command": "//')
case "$CXX" in
  *mingw32*)
    # A mingw-w64 cross build: clang parses for that target with the cross
    # compiler's C++ library headers (GCC's own compiler headers, the
    # intrinsics, do not parse with clang: clang keeps its own). Only the
    # Windows-only sources are checked; the native build checks the rest.
    EXTRA_ARGS="--extra-arg-before=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++"
    while read -r dir; do EXTRA_ARGS+=" --extra-arg=-isystem$dir"; done < <(
      echo | "$CXX" -xc++ -E -v - 2>&1 | sed -n '/#include <...> search/,/End of search/p' |
        grep '/include/c++' | sed 's/^ *//')
    SOURCES=('quorvik/platform/win32/*.cpp' 'tests/win32/*.cpp' 'tests/wine_e2e/*.cpp' 'bench/win32_*.cpp')
    ;;
  *)
    # Qt's generated sources (moc) must exist for the app's files to parse.
    cmake --build "$BUILD" --target quorvik_app_autogen >/dev/null 2>&1 || true
    ;;
esac

ROOT=$(pwd)
# Only the files this build compiles.
mapfile -t FILES < <(git ls-files "${SOURCES[@]}" |
  while read -r f; do grep -q "\"file\": \"$ROOT/$f\"" "$BUILD/compile_commands.json" && echo "$f"; done || true)
HEADERS="^$ROOT/(quorvik|tests|bench|fuzz)/"

# Only what changed since the last commit whose full check was clean
# (.ci/tidy-clean names it): the changed sources, and those that include a
# changed header by name. A change of the checks, of the build or of a file
# git cannot compare (an unknown commit) checks everything, as does
# QUORVIK_TIDY_ALL=1. The format check below always sees every file.
clean=$(cat .ci/tidy-clean 2>/dev/null || true)
# The checks or the build changed: a CMakeLists change that only adds or
# removes source files in a list changes neither (the new files count as
# changed sources below).
checks_changed() {
  local files lines
  files=$(git diff --name-only "$clean" HEAD -- .clang-tidy CMakePresets.json 'cmake/*')
  lines=$(git diff -U0 "$clean" HEAD -- '*CMakeLists.txt' | grep -E '^[+-]' | grep -vE '^(\+\+\+|---) ' |
    grep -vE '^[+-][[:space:]]*[A-Za-z0-9_./-]+\.(cpp|h)\)?[[:space:]]*$' || true)
  [ -n "$files$lines" ]
}
if [ "${QUORVIK_TIDY_ALL:-0}" != "1" ] && [ -n "$clean" ] &&
  git cat-file -e "$clean^{commit}" 2>/dev/null && ! checks_changed; then
  mapfile -t CHANGED < <(git diff --name-only "$clean" HEAD -- '*.cpp' '*.h')
  declare -A WANTED=()
  for f in "${CHANGED[@]}"; do
    case "$f" in
      *.cpp) WANTED[$f]=1 ;;
      *.h) for user in $(git grep -l -F "#include \"$f\"" -- '*.cpp' '*.h' || true); do
             case "$user" in *.cpp) WANTED[$user]=1 ;; esac
           done ;;
    esac
  done
  SELECTED=()
  for f in "${FILES[@]}"; do if [ -n "${WANTED[$f]:-}" ]; then SELECTED+=("$f"); fi; done
  echo "tidy: ${#SELECTED[@]} of ${#FILES[@]} files changed since $clean (QUORVIK_TIDY_ALL=1 checks all)"
  FILES=("${SELECTED[@]}")
fi

# The precompiled headers of the build are GCC's: clang reads every source
# without them, so a file must include what it uses.
DB=$(mktemp -d /tmp/quorvik-tidy-db.XXXXXX)
sed -E 's# -Winvalid-pch##g; s# -include [^ ]*cmake_pch\.hxx##g' "$BUILD/compile_commands.json" \
  >"$DB/compile_commands.json"

fixes=""
if [ "${QUORVIK_TIDY_FIX:-0}" = "1" ]; then fixes=$(mktemp -d /tmp/quorvik-tidy-fixes.XXXXXX); fi

TIDY=$(command -v clang-tidy || command -v clang-tidy-14)
log=$(mktemp /tmp/quorvik-tidy.XXXXXX)
trap 'rm -f "$log"; rm -rf "$DB"; if [ -n "$fixes" ]; then rm -rf "$fixes"; fi' EXIT
tidy_one() {
  local file=$1
  local args=()
  if [ -n "$fixes" ]; then args=(--export-fixes="$fixes/$(echo "$file" | tr / _).yaml"); fi
  # The build may pass GCC-only warning options (-Wno-restrict) that clang
  # does not know; they are no concern of the naming check.
  # shellcheck disable=SC2086 # EXTRA_ARGS: separate words, no spaces inside
  # The core gets every check of .clang-tidy; the rest the naming only.
  case "$file" in
    quorvik/*/*/*.cpp | quorvik/app/*.cpp | quorvik/platform/*.cpp) args+=(--checks='-*,readability-identifier-naming') ;;
    quorvik/*.cpp | quorvik/util/*.cpp) ;;
    *) args+=(--checks='-*,readability-identifier-naming') ;;
  esac
  "$TIDY" -p "$DB" --quiet --extra-arg=-Wno-unknown-warning-option $EXTRA_ARGS \
    --warnings-as-errors='*' --header-filter="$HEADERS" "${args[@]}" "$file"
}
export -f tidy_one
export TIDY DB HEADERS fixes EXTRA_ARGS
printf '%s\n' "${FILES[@]}" | grep . | xargs -P 2 -I{} bash -c 'tidy_one "$1"' _ {} >"$log" 2>&1 || true

if [ -n "$fixes" ]; then
  clang-apply-replacements "$fixes"
  echo "naming: renamed in place; rebuild, then run this stage again to see what is left"
  exit 0
fi

if grep -qE 'warning: .*\[[a-z-]+(,[a-z-]+)*\]' "$log"; then
  grep -A2 -E 'warning: .*\[[a-z-]+(,[a-z-]+)*\]' "$log" | grep -v '^--$'
  count=$(grep -cE 'warning: .*\[[a-z-]+(,[a-z-]+)*\]' "$log")
  echo "tidy: $count finding(s) in ${#FILES[@]} files" >&2
  exit 1
fi
if grep -qE '(^| )error:' "$log"; then
  grep -E '(^| )error:' "$log" >&2
  exit 1
fi
echo "tidy: ${#FILES[@]} files clean"

# The format, over the native build only (the Windows build's pass skips it).
if [ -z "$EXTRA_ARGS" ]; then
  bash scripts/format.sh --check
fi
