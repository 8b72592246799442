#include "quorvik/platform/win32/win32_point_picker.h"

#include <windows.h>

#include <atomic>
#include <future>
#include <optional>
#include <utility>

#include "quorvik/click_point.h"
#include "quorvik/platform/win32/win32_pointer.h"

namespace quorvik::platform {
namespace {

// The hooks' procedures have no context: the one pick under way keeps its
// state here, touched only on the picker thread.
struct PickState {
  bool waiting_for_release = false;
  std::optional<PickedPoint> point;
};
thread_local PickState* g_pick = nullptr;

std::optional<PickedPoint> picked_at(POINT at) {
  HWND window = WindowFromPoint(at);
  if (window == nullptr) return std::nullopt;
  window = GetAncestor(window, GA_ROOT);
  const auto area = win32_client_area(window);
  if (!area) return std::nullopt;
  const auto fractions = fractions_in_area(*area, ScreenPoint{at.x, at.y});
  if (!fractions) return std::nullopt;
  return PickedPoint{fractions->x, fractions->y};
}

LRESULT CALLBACK mouse_proc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && g_pick != nullptr) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    // The player's clicks only; injected ones (ours, a remote desktop's) go on.
    if ((info->flags & LLMHF_INJECTED) == 0) {
      if (message == WM_LBUTTONDOWN && !g_pick->waiting_for_release) {
        g_pick->point = picked_at(info->pt);
        g_pick->waiting_for_release = true;
        return 1;
      }
      if (message == WM_LBUTTONUP && g_pick->waiting_for_release) {
        PostQuitMessage(0);
        return 1;
      }
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK keyboard_proc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && g_pick != nullptr && !g_pick->waiting_for_release) {
    const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (info->vkCode == VK_ESCAPE && (info->flags & LLKHF_INJECTED) == 0) {
      if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        g_pick->point.reset();
        PostQuitMessage(0);
      }
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

Win32PointPicker::~Win32PointPicker() { cancel(); }

void Win32PointPicker::cancel() {
  const std::lock_guard lock(_mutex);
  _join();
}

void Win32PointPicker::_join() {
  if (_thread_id != 0) PostThreadMessageW(_thread_id, WM_QUIT, 0, 0);
  if (_thread.joinable()) _thread.join();
  _thread_id = 0;
}

void Win32PointPicker::start(Done done) {
  const std::lock_guard lock(_mutex);
  _join();
  std::promise<DWORD> started;  // the thread's id, or 0 when its hooks failed
  auto ready = started.get_future();
  _thread = std::thread([&started, done = std::move(done)]() mutable {
    PickState state;
    g_pick = &state;
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // the thread's queue
    HINSTANCE module = GetModuleHandleW(nullptr);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, mouse_proc, module, 0);
    HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_proc, module, 0);
    if (mouse == nullptr) {
      if (keyboard != nullptr) UnhookWindowsHookEx(keyboard);
      g_pick = nullptr;
      started.set_value(0);
      return;
    }
    started.set_value(GetCurrentThreadId());
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    }
    // WM_QUIT from the hook after the release, or from cancel().
    const bool cancelled = !state.waiting_for_release;
    UnhookWindowsHookEx(mouse);
    if (keyboard != nullptr) UnhookWindowsHookEx(keyboard);
    g_pick = nullptr;
    done(cancelled ? std::nullopt : state.point);
  });
  _thread_id = ready.get();
  if (_thread_id == 0) {
    _thread.join();
    throw PlatformError("The mouse could not be watched to pick a point.");
  }
}

}  // namespace quorvik::platform
