#pragma once
// One connection to a wlroots compositor, shared by the native backends: the
// globals they need, one long-lived virtual keyboard (with the session's
// keymap) and virtual pointer, a thread that reads the compositor's events,
// and the toplevel windows with the one that is activated. Devices live as
// long as the connection: a device made per key loses presses, and a
// short-lived virtual pointer has crashed sway.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_keyboard;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace quorvik::platform {

struct WlrToplevel {
  std::string title;
  std::string app_id;
  bool activated = false;
  // The toplevel's handle, as the window's id (set by activated_toplevel).
  std::uintptr_t id = 0;
};

class WlrSession {
 public:
  // Connects to $WAYLAND_DISPLAY, binds the globals, makes the devices and
  // starts reading events. Throws PlatformError when the compositor does not
  // answer or does not offer what the backends need.
  static std::shared_ptr<WlrSession> connect();
  ~WlrSession();
  WlrSession(const WlrSession&) = delete;
  WlrSession& operator=(const WlrSession&) = delete;

  // The keymap the virtual keyboard carries (XKB text format).
  const std::string& keymap_text() const { return _keymap_text; }

  // Sends on the devices; false when the connection is broken. Thread-safe.
  bool send_key(std::uint32_t evdev_code, bool down);
  bool send_modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                      std::uint32_t group);
  bool send_button(std::uint32_t evdev_button, bool down);

  // The activated toplevel window, if any. Thread-safe.
  std::optional<WlrToplevel> activated_toplevel() const;
  bool connected() const { return !_broken.load(); }

  // For the protocol listeners (C callbacks).
  struct Listeners;

 private:
  WlrSession() = default;
  void _run();
  std::uint32_t _now_ms() const;
  bool _flush();

  wl_display* _display = nullptr;
  wl_registry* _registry = nullptr;
  wl_seat* _seat = nullptr;
  wl_keyboard* _seat_keyboard = nullptr;
  zwp_virtual_keyboard_manager_v1* _keyboard_manager = nullptr;
  zwlr_virtual_pointer_manager_v1* _pointer_manager = nullptr;
  zwlr_foreign_toplevel_manager_v1* _toplevel_manager = nullptr;
  zwp_virtual_keyboard_v1* _keyboard = nullptr;
  zwlr_virtual_pointer_v1* _pointer = nullptr;
  std::string _keymap_text;

  // Toplevels: what the compositor has announced, and the state made
  // current by each "done" event.
  mutable std::mutex _toplevels_mutex;
  std::map<zwlr_foreign_toplevel_handle_v1*, WlrToplevel> _pending;
  std::map<zwlr_foreign_toplevel_handle_v1*, WlrToplevel> _toplevels;

  std::mutex _send_mutex;
  std::atomic<bool> _broken{false};
  int _wake_fd = -1;
  std::thread _reader;
  std::int64_t _start_ms = 0;
};

}  // namespace quorvik::platform
