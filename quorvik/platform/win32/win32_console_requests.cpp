#include "quorvik/platform/win32/win32_console_requests.h"

#include <windows.h>

#include <mutex>
#include <utility>

namespace quorvik::platform {
namespace {

// The one listener's callback; the handler runs on a thread the system makes.
std::mutex g_lock;
TerminationRequests::Request g_request;

BOOL WINAPI on_console_control(DWORD event) {
  const std::lock_guard lock(g_lock);
  if (!g_request) return FALSE;
  g_request(static_cast<int>(event));
  return TRUE;
}

}  // namespace

ConsoleControlRequests::~ConsoleControlRequests() { stop(); }

void ConsoleControlRequests::start(Request request) {
  {
    const std::lock_guard lock(g_lock);
    if (g_request) throw PlatformError("ConsoleControlRequests: another one is installed");
    g_request = std::move(request);
  }
  if (!SetConsoleCtrlHandler(on_console_control, TRUE)) {
    const std::lock_guard lock(g_lock);
    g_request = nullptr;
    throw PlatformError("SetConsoleCtrlHandler failed");
  }
  _started = true;
}

void ConsoleControlRequests::stop() {
  if (!_started) return;
  SetConsoleCtrlHandler(on_console_control, FALSE);
  const std::lock_guard lock(g_lock);
  g_request = nullptr;
  _started = false;
}

}  // namespace quorvik::platform
