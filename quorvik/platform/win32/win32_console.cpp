#include "quorvik/platform/win32/win32_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>

namespace quorvik::platform {
namespace {

// A handle that leads somewhere: a console, a pipe or a file.
bool leads_somewhere(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  return GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attach_parent_console() {
  const bool out_ok = leads_somewhere(STD_OUTPUT_HANDLE);
  const bool err_ok = leads_somewhere(STD_ERROR_HANDLE);
  if (out_ok && err_ok) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!out_ok && std::freopen("CONOUT$", "w", stdout) != nullptr) {
    SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))));
  }
  if (!err_ok && std::freopen("CONOUT$", "w", stderr) != nullptr) {
    SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
    std::setvbuf(stderr, nullptr, _IONBF, 0);
  }
}

}  // namespace quorvik::platform
