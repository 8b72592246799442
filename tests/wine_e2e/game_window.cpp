// A stand-in for a game in the end-to-end tests of quorvik.exe under Wine:
// one top-level window with the title given on the command line that writes
// every key and mouse button message it receives, with its time, to a log.
//   game_window.exe "<title>" <log file>
// Log lines: "<microseconds> <message> <virtual key or button> <repeat>",
// e.g. "1234567 keydown 65 0", "1234890 keyup 65 0", "1240000 lbuttondown 0 0".
// Each key message is followed by "scan <scan code> <1 down | 0 up>", the
// scan code from the message's lParam with 0xE000 added for an extended key
// (right Ctrl, the arrows, ...), as a game reading scan codes tells keys apart.
// Every 20 ms it also compares the system-wide key state (GetAsyncKeyState,
// which counts a key down whichever window got it) with the last one and logs
// each change as "held <vk> 1" or "held <vk> 0": a key left down by anyone
// shows there even after the focus has moved on.
// The log is flushed after every line, so a test can read it while it runs.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

FILE* g_log = nullptr;
LARGE_INTEGER g_frequency;

long long now_us() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart * 1'000'000 / g_frequency.QuadPart;
}

void log_line(const char* what, unsigned long long code, int repeat) {
  std::fprintf(g_log, "%lld %s %llu %d\n", now_us(), what, code, repeat);
  std::fflush(g_log);
}

void log_scan_code(LPARAM lparam, bool down) {
  // Bits 16-23: the scan code; bit 24: the extended-key flag.
  const unsigned long long scan = (static_cast<unsigned long long>(lparam) >> 16) & 0xFF;
  const bool extended = ((lparam >> 24) & 1) != 0;
  log_line("scan", extended ? 0xE000 | scan : scan, down ? 1 : 0);
}

bool g_held[256] = {};

void log_held_changes() {
  for (int vk = 1; vk < 256; ++vk) {
    const bool down = (GetAsyncKeyState(vk) & 0x8000) != 0;
    if (down != g_held[vk]) {
      g_held[vk] = down;
      log_line("held", static_cast<unsigned long long>(vk), down ? 1 : 0);
    }
  }
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Bit 30 of a key message's lParam: the key was already down (auto-repeat).
  const int repeat = (lparam >> 30) & 1;
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      log_line("keydown", wparam, repeat);
      log_scan_code(lparam, true);
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      log_line("keyup", wparam, 0);
      log_scan_code(lparam, false);
      return 0;
    case WM_LBUTTONDOWN:
      log_line("lbuttondown", 0, 0);
      return 0;
    case WM_LBUTTONUP:
      log_line("lbuttonup", 0, 0);
      return 0;
    case WM_RBUTTONDOWN:
      log_line("rbuttondown", 0, 0);
      return 0;
    case WM_RBUTTONUP:
      log_line("rbuttonup", 0, 0);
      return 0;
    case WM_SETFOCUS:
      log_line("focus", 1, 0);
      return 0;
    case WM_KILLFOCUS:
      log_line("focus", 0, 0);
      return 0;
    case WM_TIMER:
      log_held_changes();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: game_window.exe <title> <log file>\n");
    return 2;
  }
  g_log = _wfopen(argv[2], L"a");
  if (!g_log) {
    std::fprintf(stderr, "cannot open the log file\n");
    return 1;
  }
  QueryPerformanceFrequency(&g_frequency);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = L"QuorvikGameWindow";
  RegisterClassW(&window_class);
  HWND window =
      CreateWindowExW(0, window_class.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, 100, 100, 640,
                      480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  log_line("ready", 0, 0);
  SetTimer(window, 1, 20, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  std::fclose(g_log);
  return 0;
}
