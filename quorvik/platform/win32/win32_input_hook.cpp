#include "quorvik/platform/win32/win32_input_hook.h"

#include <windows.h>
#include <wtsapi32.h>

#include <algorithm>
#include <bitset>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "quorvik/hook_watchdog.h"
#include "quorvik/logging.h"
#include "quorvik/platform/win32/win32_keymap.h"
#include "quorvik/platform/win32/win32_text.h"
#include "quorvik/platform/win32/win32_window_probe.h"

namespace quorvik::platform {
namespace {

auto logger() { return logging::get("quorvik.hook"); }

// One event as the hook procedure saw it, or news of the hooks themselves;
// handled later, off the hook thread. resync: the hooks were installed again
// and may have missed releases; failed / restored: a reinstall failed (text)
// or worked after a failure.
struct RawEvent {
  enum class Kind { key, button, resync, failed, restored } kind = Kind::key;
  bool pressed = false;
  std::uint16_t vk = 0;
  KeyFlags flags{};  // a key's
  MouseButton button{};
  std::string text;
  DWORD time = 0;  // the event's own time stamp (ms)
  POINT pt{};      // a button's: where the pointer was
};

// What the hook procedure and the delivering thread share. The delivering
// thread keeps it alive, so it may outlive a stop() made from a callback.
struct EventQueue {
  // Enough for a burst of a few seconds of typing while a callback blocks;
  // beyond it new events are dropped rather than the hook slowed down.
  static constexpr std::size_t CAPACITY = 4096;

  std::mutex mutex;
  std::condition_variable ready;
  std::deque<RawEvent> events;
  bool closed = false;

  void push(const RawEvent& event) {
    {
      const std::lock_guard lock(mutex);
      if (closed || events.size() >= CAPACITY) return;
      events.push_back(event);
    }
    ready.notify_one();
  }

  void close() {
    {
      const std::lock_guard lock(mutex);
      closed = true;
    }
    ready.notify_all();
  }
};

// For tests only: QUORVIK_TEST_HOOK_DROP_AFTER=<n> makes the hooks remove
// themselves once after n key events, as Windows does with a hook that kept
// it waiting, so that the recovery can be shown.
int test_drop_after() {
  wchar_t value[16] = {};
  const DWORD length = GetEnvironmentVariableW(L"QUORVIK_TEST_HOOK_DROP_AFTER", value, 16);
  if (length == 0 || length >= 16) return 0;
  return std::max(0, _wtoi(value));
}

// What the hook procedures of this thread work with; low-level hook
// procedures get no user data, but they run on the thread that installed
// them.
struct HookThread {
  EventQueue* queue = nullptr;
  HookWatchdog* watchdog = nullptr;
  HHOOK keyboard = nullptr;
  HHOOK mouse = nullptr;
  int drop_after = 0;  // see test_drop_after

  // Installs both hooks; the reason when one cannot be installed (and then
  // neither is left installed).
  std::string install();
  void uninstall();
};

thread_local HookThread* t_hook = nullptr;

void drop_hooks_for_test() {
  if (t_hook->drop_after <= 0 || --t_hook->drop_after > 0) return;
  logger()->info("Removing the input hooks for a test");
  t_hook->uninstall();
}

LRESULT CALLBACK keyboard_proc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && t_hook) {
    t_hook->watchdog->hook_event();
    const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (info->dwExtraInfo != QUORVIK_INPUT_TAG) {
      RawEvent event;
      event.kind = RawEvent::Kind::key;
      event.pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
      event.vk = static_cast<std::uint16_t>(info->vkCode);
      event.flags.extended = (info->flags & LLKHF_EXTENDED) != 0;
      event.flags.scanned = info->scanCode != 0;
      event.time = info->time;
      t_hook->queue->push(event);
      drop_hooks_for_test();
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

std::optional<std::pair<MouseButton, bool>> button_of(WPARAM message, DWORD mouse_data) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return std::pair{MouseButton::left(), true};
    case WM_LBUTTONUP:
      return std::pair{MouseButton::left(), false};
    case WM_RBUTTONDOWN:
      return std::pair{MouseButton::right(), true};
    case WM_RBUTTONUP:
      return std::pair{MouseButton::right(), false};
    case WM_MBUTTONDOWN:
      return std::pair{MouseButton::middle(), true};
    case WM_MBUTTONUP:
      return std::pair{MouseButton::middle(), false};
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP: {
      const WORD which = HIWORD(mouse_data);
      const MouseButton button = which == XBUTTON1   ? MouseButton::x1()
                                 : which == XBUTTON2 ? MouseButton::x2()
                                                     : MouseButton::other(which + 3);
      return std::pair{button, message == WM_XBUTTONDOWN};
    }
    default:
      return std::nullopt;  // moves and wheels
  }
}

LRESULT CALLBACK mouse_proc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && t_hook) {
    t_hook->watchdog->hook_event();
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (info->dwExtraInfo != QUORVIK_INPUT_TAG) {
      if (const auto button = button_of(message, info->mouseData)) {
        RawEvent event;
        event.kind = RawEvent::Kind::button;
        event.button = button->first;
        event.pressed = button->second;
        event.time = info->time;
        event.pt = info->pt;
        t_hook->queue->push(event);
      }
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

std::string HookThread::install() {
  const HMODULE module = GetModuleHandleW(nullptr);
  keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_proc, module, 0);
  const std::string keyboard_error = keyboard ? "" : last_error_text();
  mouse = SetWindowsHookExW(WH_MOUSE_LL, mouse_proc, module, 0);
  const std::string mouse_error = mouse ? "" : last_error_text();
  if (keyboard && mouse) return "";
  uninstall();
  return !keyboard_error.empty() ? "Cannot install the keyboard hook: " + keyboard_error
                                 : "Cannot install the mouse hook: " + mouse_error;
}

void HookThread::uninstall() {
  // A hook the system removed already makes these fail, which is expected.
  if (keyboard) UnhookWindowsHookEx(keyboard);
  if (mouse) UnhookWindowsHookEx(mouse);
  keyboard = nullptr;
  mouse = nullptr;
}

// How often the hook thread asks the watchdog.
constexpr UINT WATCH_PERIOD_MS = 250;

// A hidden top-level window of the hook thread: it hears the resume from
// sleep (broadcast to top-level windows) and the session's unlock.
LRESULT CALLBACK watch_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool resumed = message == WM_POWERBROADCAST &&
                       (wparam == PBT_APMRESUMEAUTOMATIC || wparam == PBT_APMRESUMESUSPEND);
  const bool unlocked = message == WM_WTSSESSION_CHANGE && wparam == WTS_SESSION_UNLOCK;
  if ((resumed || unlocked) && t_hook) t_hook->watchdog->system_woke();
  if (message == WM_POWERBROADCAST) return TRUE;
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND make_watch_window() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = watch_window_proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"QuorvikHookWatch";
  RegisterClassW(&window_class);  // fails harmlessly when already registered
  HWND window = CreateWindowExW(0, window_class.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 0, 0,
                                nullptr, nullptr, window_class.hInstance, nullptr);
  if (!window) {
    logger()->warn("No window for resume and unlock notices: {}", last_error_text());
    return nullptr;
  }
  if (!WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION)) {
    logger()->warn("No session unlock notices: {}", last_error_text());
  }
  return window;
}

std::optional<std::uint32_t> system_last_input() {
  LASTINPUTINFO info{};
  info.cbSize = sizeof info;
  if (!GetLastInputInfo(&info)) return std::nullopt;
  return static_cast<std::uint32_t>(info.dwTime);
}

// Puts the hooks back when the watchdog says they are lost; reports what it
// did through the queue, so that the callbacks run on the delivering thread.
void watch(HookThread& hook, EventQueue& queue, bool& failed) {
  const auto reason = hook.watchdog->check();
  if (!reason) return;
  hook.uninstall();
  const std::string error = hook.install();
  hook.watchdog->reinstalled(error.empty());
  RawEvent event;
  if (error.empty()) {
    logger()->info("Input hooks installed again ({})", *reason);
    if (failed) {
      failed = false;
      event.kind = RawEvent::Kind::restored;
      queue.push(event);
    }
    event.kind = RawEvent::Kind::resync;
    queue.push(event);
  } else if (!failed) {
    failed = true;
    logger()->error("Input hooks lost and not installed again ({}): {}", *reason, error);
    event.kind = RawEvent::Kind::failed;
    event.text = error;
    queue.push(event);
  }
}

// Windows repeats the key-down of a held key (the keyboard's auto-repeat)
// without a key-up between; only the first down of each key is a press. Keys
// that share a virtual key (Enter and keypad Enter) are told apart by the E0
// prefix.
class KeyDownFilter {
 public:
  // True when the event is to be delivered.
  bool admit(std::uint16_t vk, KeyFlags flags, bool pressed) {
    const std::size_t index = (vk & 0xFFU) | (flags.extended ? 0x100U : 0U);
    const bool was_down = _down.test(index);
    _down.set(index, pressed);
    return !pressed || !was_down;
  }
  // The keys taken for down that the system no longer has down (their
  // release went by while no hook listened); they count as up from now on.
  std::vector<std::pair<std::uint16_t, KeyFlags>> take_released() {
    std::vector<std::pair<std::uint16_t, KeyFlags>> released;
    for (std::size_t index = 1; index < _down.size(); ++index) {
      const auto vk = static_cast<std::uint16_t>(index & 0xFFU);
      if (_down.test(index) && (GetAsyncKeyState(static_cast<int>(vk)) & 0x8000) == 0) {
        _down.reset(index);
        released.emplace_back(vk, KeyFlags{(index & 0x100U) != 0, true});
      }
    }
    return released;
  }

 private:
  std::bitset<512> _down;
};

// The mouse buttons seen down, for the same look after a reinstall.
class ButtonsDown {
 public:
  void note(const MouseButton& button, bool pressed) {
    if (!_vk_of(button)) return;
    if (pressed) {
      if (std::find(_down.begin(), _down.end(), button) == _down.end()) _down.push_back(button);
    } else {
      std::erase(_down, button);
    }
  }
  std::vector<MouseButton> take_released() {
    std::vector<MouseButton> released;
    for (const MouseButton& button : _down) {
      if ((GetAsyncKeyState(_vk_of(button)) & 0x8000) == 0) released.push_back(button);
    }
    for (const MouseButton& button : released) std::erase(_down, button);
    return released;
  }

 private:
  static int _vk_of(const MouseButton& button) {
    if (button == MouseButton::left()) return VK_LBUTTON;
    if (button == MouseButton::right()) return VK_RBUTTON;
    if (button == MouseButton::middle()) return VK_MBUTTON;
    if (button == MouseButton::x1()) return VK_XBUTTON1;
    if (button == MouseButton::x2()) return VK_XBUTTON2;
    return 0;
  }
  std::vector<MouseButton> _down;
};

// The stamped event of a key or button. Our own input (our tag) never gets
// this far; input that other programs injected counts as the player's.
void report_input(const InputHookCallbacks& callbacks, const RawEvent& raw, const KeyIdentity& key,
                  bool repeat) {
  if (!callbacks.on_input) return;
  InputEvent event;
  event.key = key;
  event.pressed = raw.pressed;
  event.time_ms = raw.time;
  event.repeat = repeat;
  if (key.is_mouse() && raw.pressed) event.pointer = ScreenPoint{raw.pt.x, raw.pt.y};
  callbacks.on_input(event);
}

void deliver(const std::shared_ptr<EventQueue>& queue, const InputHookCallbacks& callbacks) {
  KeyDownFilter key_downs;
  ButtonsDown buttons;
  for (;;) {
    RawEvent event;
    {
      std::unique_lock lock(queue->mutex);
      queue->ready.wait(lock, [&] { return queue->closed || !queue->events.empty(); });
      if (queue->closed) return;
      event = queue->events.front();
      queue->events.pop_front();
    }
    try {
      switch (event.kind) {
        case RawEvent::Kind::button:
          buttons.note(event.button, event.pressed);
          report_input(callbacks, event, KeyIdentity::mouse(event.button), false);
          if (callbacks.on_button) callbacks.on_button(event.button, event.pressed);
          break;
        case RawEvent::Kind::key: {
          const bool admitted = key_downs.admit(event.vk, event.flags, event.pressed);
          const KeyIdentity key = key_for_vk(event.vk, foreground_layout(), event.flags);
          report_input(callbacks, event, key, !admitted);
          if (!admitted) break;
          const auto& callback = event.pressed ? callbacks.on_key_press : callbacks.on_key_release;
          if (callback) callback(key);
          break;
        }
        case RawEvent::Kind::resync:
          // A hold whose key went up while no hook listened ends now.
          for (const auto& [vk, flags] : key_downs.take_released()) {
            if (callbacks.on_key_release)
              callbacks.on_key_release(key_for_vk(vk, foreground_layout(), flags));
          }
          for (const MouseButton& button : buttons.take_released()) {
            if (callbacks.on_button) callbacks.on_button(button, false);
          }
          break;
        case RawEvent::Kind::failed:
          if (callbacks.on_error) callbacks.on_error(event.text);
          break;
        case RawEvent::Kind::restored:
          if (callbacks.on_restored) callbacks.on_restored();
          break;
      }
    } catch (...) {
      // A failing callback must not end the listener.
    }
  }
}

// The hook thread: installs the hooks, runs the message loop they need and
// puts them back when they are lost.
void run_hook_thread(const std::shared_ptr<EventQueue>& queue, std::promise<std::string>& installed,
                     DWORD& thread_id) {
  MSG message;
  thread_id = GetCurrentThreadId();
  // Makes this thread's message queue, so that WM_QUIT can reach it.
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  HookWatchdog watchdog(
      &system_last_input, [] { return static_cast<std::uint32_t>(GetTickCount()); },
      &foreground_is_elevated_and_we_are_not);
  HookThread hook;
  hook.queue = queue.get();
  hook.watchdog = &watchdog;
  hook.drop_after = test_drop_after();
  t_hook = &hook;
  const std::string error = hook.install();
  if (!error.empty()) {
    t_hook = nullptr;
    installed.set_value(error);
    return;
  }
  HWND watch_window = make_watch_window();
  const UINT_PTR timer = SetTimer(nullptr, 0, WATCH_PERIOD_MS, nullptr);
  if (!timer) logger()->warn("Lost input hooks will not be noticed: {}", last_error_text());
  installed.set_value("");
  bool failed = false;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && !message.hwnd) {
      watch(hook, *queue, failed);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (timer) KillTimer(nullptr, timer);
  if (watch_window) {
    WTSUnRegisterSessionNotification(watch_window);
    DestroyWindow(watch_window);
  }
  hook.uninstall();
  t_hook = nullptr;
}

}  // namespace

struct LowLevelInputHook::Impl {
  std::shared_ptr<EventQueue> queue;
  std::thread hook_thread;
  DWORD hook_thread_id = 0;
  std::thread delivery_thread;
};

LowLevelInputHook::LowLevelInputHook() : _impl(std::make_unique<Impl>()) {}

LowLevelInputHook::~LowLevelInputHook() { stop(); }

void LowLevelInputHook::start(InputHookCallbacks callbacks) {
  stop();
  auto queue = std::make_shared<EventQueue>();
  std::promise<std::string> installed;
  auto result = installed.get_future();
  DWORD hook_thread_id = 0;
  std::thread hook_thread(
      [queue, &installed, &hook_thread_id] { run_hook_thread(queue, installed, hook_thread_id); });
  const std::string error = result.get();
  if (!error.empty()) {
    hook_thread.join();
    throw PlatformError(error);
  }
  _impl->hook_thread_id = hook_thread_id;  // written before the promise was kept
  _impl->hook_thread = std::move(hook_thread);
  _impl->queue = queue;
  _impl->delivery_thread =
      std::thread([queue, callbacks = std::move(callbacks)] { deliver(queue, callbacks); });
}

void LowLevelInputHook::stop() {
  if (_impl->hook_thread.joinable()) {
    // The hook thread made its queue before reporting, so the post lands.
    while (!PostThreadMessageW(_impl->hook_thread_id, WM_QUIT, 0, 0)) {
      if (GetLastError() != ERROR_NOT_ENOUGH_QUOTA) break;
      Sleep(1);
    }
    _impl->hook_thread.join();
  }
  if (_impl->queue) _impl->queue->close();
  if (_impl->delivery_thread.joinable()) {
    if (_impl->delivery_thread.get_id() == std::this_thread::get_id()) {
      _impl->delivery_thread.detach();
    } else {
      _impl->delivery_thread.join();
    }
  }
  _impl->queue.reset();
  _impl->hook_thread_id = 0;
}

}  // namespace quorvik::platform
