#pragma once
// A real top-level window for the integration tests, with an edit control
// that collects typed text, and a message pump that waits for a condition.

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace quorvik::test {

// Dispatches this thread's messages until `done` answers true or the timeout
// passes; answers `done`'s last word. Windows made on this thread only
// change (title, focus, typed text) while their messages are pumped.
inline bool pump_until(const std::function<bool()>& done,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

class TestWindow {
 public:
  explicit TestWindow(const std::wstring& title) {
    static const wchar_t* const CLASS_NAME = L"QuorvikTestWindow";
    static const bool REGISTERED = [] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = DefWindowProcW;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = CLASS_NAME;
      return RegisterClassW(&window_class) != 0;
    }();
    (void)REGISTERED;
    _window = CreateWindowExW(0, CLASS_NAME, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                              50, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    _edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                            10, 10, 360, 240, _window, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~TestWindow() {
    if (_window) DestroyWindow(_window);
    pump_until([] { return true; }, std::chrono::milliseconds(0));
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND window() const { return _window; }
  HWND edit() const { return _edit; }

  // Raises the window, gives the edit control the keyboard focus and waits
  // until the system reports the window as the foreground one.
  bool bring_to_front() {
    ShowWindow(_window, SW_SHOW);
    SetForegroundWindow(_window);
    SetFocus(_edit);
    return pump_until([&] { return GetForegroundWindow() == _window && GetFocus() == _edit; });
  }

  std::wstring edit_text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(_edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(_edit, text.data(), static_cast<int>(text.size()))));
    return text;
  }

 private:
  HWND _window = nullptr;
  HWND _edit = nullptr;
};

}  // namespace quorvik::test
