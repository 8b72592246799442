#!/usr/bin/env bash
# quorvik.exe must run from its folder alone: every DLL it imports is one
# that Windows itself provides (Qt, the C++ run-time and winpthread are
# linked in). Fails with the names of any other DLL.
#   check_imports.sh <objdump> <quorvik.exe>
set -euo pipefail
OBJDUMP=$1
EXE=$2
SYSTEM='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$("$OBJDUMP" -p "$EXE" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
if [ -z "$imports" ]; then
  echo "no imports read from $EXE" >&2
  exit 1
fi
others=$(grep -Ev "$SYSTEM" <<<"$imports" || true)
if [ -n "$others" ]; then
  echo "quorvik.exe needs DLLs that Windows does not provide:" >&2
  echo "$others" >&2
  exit 1
fi
echo "quorvik.exe imports only Windows' own DLLs: $(tr '\n' ' ' <<<"$imports")"
