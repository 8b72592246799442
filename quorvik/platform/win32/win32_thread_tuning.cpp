#include "quorvik/platform/win32/win32_thread_tuning.h"

#include <windows.h>

#include <mutex>

#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {

bool name_current_thread(std::string_view name) {
  using SetThreadDescriptionFn = HRESULT(WINAPI*)(HANDLE, PCWSTR);
  // Looked up at run time: older Windows has no SetThreadDescription.
  static const auto SET_DESCRIPTION = [] {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<SetThreadDescriptionFn>(
                        reinterpret_cast<void*>(GetProcAddress(kernel, "SetThreadDescription")))
                  : nullptr;
  }();
  if (!SET_DESCRIPTION) return false;
  return SUCCEEDED(SET_DESCRIPTION(GetCurrentThread(), to_wide(name).c_str()));
}

std::function<void(std::string_view)> engine_worker_hook() {
  return [](std::string_view name) {
    static std::once_flag once;
    std::call_once(once, [] { keep_timer_resolution_when_hidden(); });
    name_current_thread(name);
  };
}

}  // namespace quorvik::platform
