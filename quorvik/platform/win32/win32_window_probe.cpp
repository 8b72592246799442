#include "quorvik/platform/win32/win32_window_probe.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {

ForegroundWindow Win32WindowProbe::foreground_window() {
  ForegroundWindow result;
  HWND window = GetForegroundWindow();
  if (!window) {
    result.status = ForegroundWindow::Status::no_window;
    return result;
  }
  result.status = ForegroundWindow::Status::title;
  result.id = reinterpret_cast<std::uintptr_t>(window);
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return result;
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, buffer.data(), length + 1);
  // The title may have shrunk between the two calls: up to the first NUL.
  buffer.resize(buffer.find(L'\0'));
  result.title = to_utf8(buffer);
  return result;
}

std::optional<std::uintptr_t> Win32WindowProbe::foreground_id() {
  return reinterpret_cast<std::uintptr_t>(GetForegroundWindow());
}

bool Win32WindowProbe::foreground_elevated() const {
  return foreground_is_elevated_and_we_are_not();
}

namespace {

std::optional<bool> token_is_elevated(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const BOOL ok = GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
  CloseHandle(token);
  if (!ok) return std::nullopt;
  return elevation.TokenIsElevated != 0;
}

}  // namespace

std::optional<bool> process_is_elevated(unsigned long process_id) {
  if (process_id == GetCurrentProcessId()) return token_is_elevated(GetCurrentProcess());
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (!process) return std::nullopt;
  const auto elevated = token_is_elevated(process);
  const DWORD error = GetLastError();
  CloseHandle(process);
  SetLastError(error);  // the caller reads why the token was refused
  return elevated;
}

bool foreground_is_elevated_and_we_are_not() {
  if (process_is_elevated(GetCurrentProcessId()).value_or(false)) return false;
  HWND window = GetForegroundWindow();
  if (!window) return false;
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  if (process_id == 0 || process_id == GetCurrentProcessId()) return false;
  const auto elevated = process_is_elevated(process_id);
  if (elevated) return *elevated;
  // A non-elevated process is refused the token of an elevated one: that
  // refusal is itself the answer. Other failures (the process ended) are not.
  return GetLastError() == ERROR_ACCESS_DENIED;
}

}  // namespace quorvik::platform
