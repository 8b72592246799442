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
// Each button down is followed by "click_at <x> <y>": where it landed in the
// client area, in the window's own pixels (the message's lParam). Every
// WM_SIZE logs "client <width> <height>" and every WM_MOVE "moved <x> <y>"
// (the client area's new size, and its origin on the screen), both in the
// window's own pixels too; at the start "dpi <the window's> <the system's>"
// tells what DPI the window believes it has.
// The log is flushed after every line, so a test can read it while it runs.
//
// With a third argument "--readers" it also reads the input the three other
// ways games do, and logs each change as "<way>_down" or "<way>_up":
//   Raw Input (WM_INPUT): "rawkey_down <scan code, 0xE0xx when extended> <vk>",
//     "rawbutton_down <1 left, 2 right> 0"
//   DirectInput 8, the device state read once a frame (60 Hz):
//     "dikey_down <DIK code: the scan code, 0x80 bit when extended> 0",
//     "dibutton_down <1|2> 0"
//   GetAsyncKeyState read once a frame (60 Hz): "pollkey_down <vk> 0"
// and at the start "reader_rawinput 1|0 0" and "reader_directinput 1|0 0":
// whether that way could be set up.
#include <windows.h>
#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

namespace {

FILE* g_log = nullptr;
LARGE_INTEGER g_frequency;

long long now_us() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart * 1'000'000 / g_frequency.QuadPart;
}

std::mutex g_log_mutex;  // the frame thread logs too

void log_line(const char* what, unsigned long long code, int repeat) {
  const std::lock_guard lock(g_log_mutex);
  std::fprintf(g_log, "%lld %s %llu %d\n", now_us(), what, code, repeat);
  std::fflush(g_log);
}

// One reader's change of a key or button: "<way>_down" or "<way>_up".
void log_change(const char* way, bool down, unsigned long long code, int extra) {
  const std::string what = std::string(way) + (down ? "_down" : "_up");
  log_line(what.c_str(), code, extra);
}

// A point of a message's lParam (signed words: left of or above the origin
// is negative).
void log_point(const char* what, LPARAM lparam) {
  const int x = static_cast<short>(LOWORD(lparam));
  const int y = static_cast<short>(HIWORD(lparam));
  const std::lock_guard lock(g_log_mutex);
  std::fprintf(g_log, "%lld %s %d %d\n", now_us(), what, x, y);
  std::fflush(g_log);
}

// The DPI of the window and of the system, as this (DPI-unaware) program is
// told them; the calls are looked up, as older systems lack them.
void log_dpi(HWND window) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  using ForWindow = UINT(WINAPI*)(HWND);
  using ForSystem = UINT(WINAPI*)();
  const auto for_window = reinterpret_cast<ForWindow>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
  const auto for_system = reinterpret_cast<ForSystem>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForSystem")));
  log_line("dpi", for_window ? for_window(window) : 0,
           for_system ? static_cast<int>(for_system()) : 0);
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

void log_raw_input(LPARAM handle) {
  RAWINPUT input{};
  UINT size = sizeof input;
  if (GetRawInputData(reinterpret_cast<HRAWINPUT>(handle), RID_INPUT, &input, &size,
                      sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) {
    return;
  }
  if (input.header.dwType == RIM_TYPEKEYBOARD) {
    const RAWKEYBOARD& key = input.data.keyboard;
    const unsigned scan = key.MakeCode | ((key.Flags & RI_KEY_E0) ? 0xE000u : 0u);
    log_change("rawkey", (key.Flags & RI_KEY_BREAK) == 0, scan, key.VKey);
  } else if (input.header.dwType == RIM_TYPEMOUSE) {
    const USHORT flags = input.data.mouse.usButtonFlags;
    if (flags & RI_MOUSE_LEFT_BUTTON_DOWN) log_change("rawbutton", true, 1, 0);
    if (flags & RI_MOUSE_LEFT_BUTTON_UP) log_change("rawbutton", false, 1, 0);
    if (flags & RI_MOUSE_RIGHT_BUTTON_DOWN) log_change("rawbutton", true, 2, 0);
    if (flags & RI_MOUSE_RIGHT_BUTTON_UP) log_change("rawbutton", false, 2, 0);
  }
}

bool register_raw_input(HWND window) {
  // INPUTSINK: also while another window has the focus, as a game's
  // background thread would; the test keeps the game in front anyway.
  RAWINPUTDEVICE devices[2] = {{0x01, 0x06, RIDEV_INPUTSINK, window},
                               {0x01, 0x02, RIDEV_INPUTSINK, window}};
  return RegisterRawInputDevices(devices, 2, sizeof devices[0]) != FALSE;
}

// DirectInput 8 keyboard and mouse and GetAsyncKeyState, each read once a
// frame at 60 Hz on a thread of its own, as a game's main loop does.
class FrameReader {
 public:
  bool start(HWND window) {
    const bool di = _open_direct_input(window);
    log_line("reader_directinput", di ? 1 : 0, 0);
    _thread = std::thread([this] { _run(); });
    return di;
  }
  void stop() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    for (IDirectInputDevice8W* device : {_keyboard, _mouse}) {
      if (!device) continue;
      device->Unacquire();
      device->Release();
    }
    if (_direct_input) _direct_input->Release();
  }

 private:
  bool _open_direct_input(HWND window) {
    if (FAILED(DirectInput8Create(GetModuleHandleW(nullptr), DIRECTINPUT_VERSION,
                                  IID_IDirectInput8W, reinterpret_cast<void**>(&_direct_input),
                                  nullptr))) {
      return false;
    }
    const DWORD level = DISCL_BACKGROUND | DISCL_NONEXCLUSIVE;
    if (FAILED(_direct_input->CreateDevice(GUID_SysKeyboard, &_keyboard, nullptr)) ||
        FAILED(_keyboard->SetDataFormat(&c_dfDIKeyboard)) ||
        FAILED(_keyboard->SetCooperativeLevel(window, level)) || FAILED(_keyboard->Acquire())) {
      return false;
    }
    if (FAILED(_direct_input->CreateDevice(GUID_SysMouse, &_mouse, nullptr)) ||
        FAILED(_mouse->SetDataFormat(&c_dfDIMouse2)) ||
        FAILED(_mouse->SetCooperativeLevel(window, level)) || FAILED(_mouse->Acquire())) {
      return false;
    }
    return true;
  }

  void _run() {
    timeBeginPeriod(1);
    const long long frame_us = 1'000'000 / 60;
    long long next = now_us();
    while (!_stop) {
      _frame();
      next += frame_us;
      const long long wait_us = next - now_us();
      if (wait_us > 0) {
        Sleep(static_cast<DWORD>(wait_us / 1000));
      } else {
        next = now_us();  // late: the next frame counts from now
      }
    }
    timeEndPeriod(1);
  }

  void _frame() {
    if (_keyboard) {
      std::array<unsigned char, 256> keys{};
      if (SUCCEEDED(_keyboard->GetDeviceState(sizeof keys, keys.data()))) {
        for (int dik = 1; dik < 256; ++dik) {
          const bool down = (keys[dik] & 0x80) != 0;
          if (down == _di_keys[dik]) continue;
          _di_keys[dik] = down;
          log_change("dikey", down, dik, 0);
        }
      } else {
        _keyboard->Acquire();
      }
    }
    if (_mouse) {
      DIMOUSESTATE2 state{};
      if (SUCCEEDED(_mouse->GetDeviceState(sizeof state, &state))) {
        for (int button = 0; button < 2; ++button) {
          const bool down = (state.rgbButtons[button] & 0x80) != 0;
          if (down == _di_buttons[button]) continue;
          _di_buttons[button] = down;
          log_change("dibutton", down, button + 1, 0);
        }
      } else {
        _mouse->Acquire();
      }
    }
    for (int vk = 1; vk < 256; ++vk) {
      const bool down = (GetAsyncKeyState(vk) & 0x8000) != 0;
      if (down == _polled[vk]) continue;
      _polled[vk] = down;
      log_change("pollkey", down, vk, 0);
    }
  }

  IDirectInput8W* _direct_input = nullptr;
  IDirectInputDevice8W* _keyboard = nullptr;
  IDirectInputDevice8W* _mouse = nullptr;
  std::array<bool, 256> _di_keys{};
  std::array<bool, 2> _di_buttons{};
  std::array<bool, 256> _polled{};
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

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
      log_point("click_at", lparam);
      return 0;
    case WM_LBUTTONUP:
      log_line("lbuttonup", 0, 0);
      return 0;
    case WM_RBUTTONDOWN:
      log_line("rbuttondown", 0, 0);
      log_point("click_at", lparam);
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
    case WM_SIZE:
      log_line("client", LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_MOVE:
      log_point("moved", lparam);
      return 0;
    case WM_TIMER:
      log_held_changes();
      return 0;
    case WM_INPUT:
      log_raw_input(lparam);
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool readers = argc == 4 && std::wstring(argv[3]) == L"--readers";
  if (argc != 3 && !readers) {
    std::fprintf(stderr, "usage: game_window.exe <title> <log file> [--readers]\n");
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
  FrameReader frame_reader;
  if (readers) {
    log_line("reader_rawinput", register_raw_input(window) ? 1 : 0, 0);
    frame_reader.start(window);
  }
  log_dpi(window);
  log_line("ready", 0, 0);
  SetTimer(window, 1, 20, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (readers) frame_reader.stop();
  std::fclose(g_log);
  return 0;
}
