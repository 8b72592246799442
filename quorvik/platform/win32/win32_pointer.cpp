#include "quorvik/platform/win32/win32_pointer.h"

#include <windows.h>

#include <cmath>

#include "quorvik/platform/win32/win32_keymap.h"

namespace quorvik::platform {

std::optional<ScreenRect> win32_client_area(void* window) {
  const auto hwnd = static_cast<HWND>(window);
  RECT client{};
  if (hwnd == nullptr || !GetClientRect(hwnd, &client)) return std::nullopt;
  POINT origin{0, 0};
  if (!ClientToScreen(hwnd, &origin)) return std::nullopt;
  return ScreenRect{origin.x, origin.y, client.right - client.left, client.bottom - client.top};
}

std::optional<ScreenPoint> Win32Pointer::position() {
  POINT p{};
  if (!GetCursorPos(&p)) return std::nullopt;
  return ScreenPoint{p.x, p.y};
}

bool Win32Pointer::move_to(ScreenPoint point) {
  // Absolute coordinates run 0..65535 over the whole virtual desktop.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width <= 1 || height <= 1) return false;
  // The pointer is put in place first, then the move goes out as input, so
  // that games reading raw input see it. Where the system already has the
  // pointer there, this costs nothing; Wine, while a low-level mouse hook
  // is installed (ours), moves only its own idea of the pointer for
  // SendInput, not the X server's, and 100 ms later answers GetCursorPos
  // from the X server again: our own move would read as the player's.
  // SetCursorPos to a new place moves both.
  SetCursorPos(point.x, point.y);
  const auto scale = [](int offset, int size) {
    return static_cast<LONG>(std::lround(static_cast<double>(offset) * 65535.0 / (size - 1)));
  };
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = scale(point.x - left, width);
  in.mi.dy = scale(point.y - top, height);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  in.mi.dwExtraInfo = QUORVIK_INPUT_TAG;
  return SendInput(1, &in, sizeof in) == 1;
}

std::optional<ScreenRect> Win32Pointer::focused_client_area() {
  return win32_client_area(GetForegroundWindow());
}

}  // namespace quorvik::platform
