#include "quorvik/platform/win32/win32_input_hook.h"

#include <windows.h>

#include <bitset>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "quorvik/platform/win32/win32_keymap.h"
#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {
namespace {

// One event as the hook procedure saw it; mapped later, off the hook thread.
struct RawEvent {
  enum class Kind { key, button } kind = Kind::key;
  bool pressed = false;
  std::uint16_t vk = 0;
  MouseButton button{};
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

// The queue of the hook installed on this thread; low-level hook procedures
// get no user data, but they run on the thread that installed them.
thread_local EventQueue* t_queue = nullptr;

LRESULT CALLBACK keyboard_proc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && t_queue) {
    const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (info->dwExtraInfo != QUORVIK_INPUT_TAG) {
      RawEvent event;
      event.kind = RawEvent::Kind::key;
      event.pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
      event.vk = static_cast<std::uint16_t>(info->vkCode);
      t_queue->push(event);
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
  if (code == HC_ACTION && t_queue) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (info->dwExtraInfo != QUORVIK_INPUT_TAG) {
      if (const auto button = button_of(message, info->mouseData)) {
        RawEvent event;
        event.kind = RawEvent::Kind::button;
        event.button = button->first;
        event.pressed = button->second;
        t_queue->push(event);
      }
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

// Windows repeats the key-down of a held key (the keyboard's auto-repeat)
// without a key-up between; only the first down of each key is a press.
class KeyDownFilter {
 public:
  // True when the event is to be delivered.
  bool admit(std::uint16_t vk, bool pressed) {
    const std::size_t index = vk & 0xFF;
    const bool was_down = _down.test(index);
    _down.set(index, pressed);
    return !pressed || !was_down;
  }

 private:
  std::bitset<256> _down;
};

void deliver(const std::shared_ptr<EventQueue>& queue, const InputHookCallbacks& callbacks) {
  KeyDownFilter key_downs;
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
      if (event.kind == RawEvent::Kind::button) {
        if (callbacks.on_button) callbacks.on_button(event.button, event.pressed);
        continue;
      }
      if (!key_downs.admit(event.vk, event.pressed)) continue;
      const KeyIdentity key = key_for_vk(event.vk, foreground_layout());
      const auto& callback = event.pressed ? callbacks.on_key_press : callbacks.on_key_release;
      if (callback) callback(key);
    } catch (...) {
      // A failing callback must not end the listener.
    }
  }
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
  std::thread hook_thread([queue, &installed, &hook_thread_id] {
    MSG message;
    hook_thread_id = GetCurrentThreadId();
    // Makes this thread's message queue, so that WM_QUIT can reach it.
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    t_queue = queue.get();
    const HMODULE module = GetModuleHandleW(nullptr);
    HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_proc, module, 0);
    const std::string keyboard_error = keyboard ? "" : last_error_text();
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, mouse_proc, module, 0);
    const std::string mouse_error = mouse ? "" : last_error_text();
    if (!keyboard || !mouse) {
      if (keyboard) UnhookWindowsHookEx(keyboard);
      if (mouse) UnhookWindowsHookEx(mouse);
      t_queue = nullptr;
      installed.set_value(!keyboard ? "Cannot install the keyboard hook: " + keyboard_error
                                    : "Cannot install the mouse hook: " + mouse_error);
      return;
    }
    installed.set_value("");
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    UnhookWindowsHookEx(keyboard);
    UnhookWindowsHookEx(mouse);
    t_queue = nullptr;
  });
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
