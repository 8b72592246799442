#include "quorvik/platform/wayland/wlr_session.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "quorvik/logging.h"
#include "quorvik/seams.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace quorvik::platform {
namespace {

auto logger() { return quorvik::logging::get("quorvik.platform.wayland"); }

std::int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// xkbcommon's default keymap (XKB_DEFAULT_LAYOUT and the like honoured), for
// a seat that has no keyboard to tell its own.
std::string default_keymap_text() {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (context == nullptr) return {};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
  std::string text;
  if (keymap != nullptr) {
    char* raw = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (raw != nullptr) text = raw;
    std::free(raw);  // NOLINT(cppcoreguidelines-no-malloc): xkbcommon's allocation
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return text;
}

}  // namespace

// The C callbacks of the protocol objects, with access to the session.
struct WlrSession::Listeners {
  static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version) {
    auto* s = static_cast<WlrSession*>(data);
    const auto bind = [&](const wl_interface* type, std::uint32_t wanted) {
      return wl_registry_bind(registry, name, type, std::min(version, wanted));
    };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && s->_seat == nullptr) {
      s->_seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 1));
      wl_seat_add_listener(s->_seat, &SEAT, s);
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
      s->_keyboard_manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
          bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
      s->_pointer_manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
          bind(&zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
      s->_toplevel_manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
          bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
      zwlr_foreign_toplevel_manager_v1_add_listener(s->_toplevel_manager, &MANAGER, s);
    }
  }
  static void global_remove(void*, wl_registry*, std::uint32_t) {}

  static void capabilities(void* data, wl_seat* seat, std::uint32_t caps) {
    auto* s = static_cast<WlrSession*>(data);
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && s->_seat_keyboard == nullptr) {
      s->_seat_keyboard = wl_seat_get_keyboard(seat);
      wl_keyboard_add_listener(s->_seat_keyboard, &KEYBOARD, s);
    }
  }
  static void seat_name(void*, wl_seat*, const char*) {}

  static void keymap(void* data, wl_keyboard*, std::uint32_t format, int fd, std::uint32_t size) {
    auto* s = static_cast<WlrSession*>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 1) {
      void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
      if (map != MAP_FAILED) {
        s->_keymap_text.assign(static_cast<const char*>(map),
                               strnlen(static_cast<const char*>(map), size));
        munmap(map, size);
      }
    }
    close(fd);
  }
  static void enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
  static void leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
  static void key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {
  }
  static void modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                        std::uint32_t, std::uint32_t) {}
  static void repeat_info(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

  static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                       zwlr_foreign_toplevel_handle_v1* handle) {
    auto* s = static_cast<WlrSession*>(data);
    {
      const std::lock_guard lock(s->_toplevels_mutex);
      s->_pending[handle] = {};
    }
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &HANDLE, s);
  }
  static void finished(void*, zwlr_foreign_toplevel_manager_v1*) {}

  static WlrToplevel& pending(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    return static_cast<WlrSession*>(data)->_pending[handle];
  }
  static void title(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* text) {
    const std::lock_guard lock(static_cast<WlrSession*>(data)->_toplevels_mutex);
    pending(data, handle).title = text != nullptr ? text : "";
  }
  static void app_id(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* text) {
    const std::lock_guard lock(static_cast<WlrSession*>(data)->_toplevels_mutex);
    pending(data, handle).app_id = text != nullptr ? text : "";
  }
  static void output_enter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
  static void output_leave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
  static void state(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* states) {
    bool activated = false;
    const auto* values = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
      if (values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) activated = true;
    }
    const std::lock_guard lock(static_cast<WlrSession*>(data)->_toplevels_mutex);
    pending(data, handle).activated = activated;
  }
  static void done(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto* s = static_cast<WlrSession*>(data);
    const std::lock_guard lock(s->_toplevels_mutex);
    s->_toplevels[handle] = s->_pending[handle];
  }
  static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto* s = static_cast<WlrSession*>(data);
    {
      const std::lock_guard lock(s->_toplevels_mutex);
      s->_pending.erase(handle);
      s->_toplevels.erase(handle);
    }
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
  }
  static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

  static constexpr wl_registry_listener REGISTRY{global, global_remove};
  static constexpr wl_seat_listener SEAT{capabilities, seat_name};
  static constexpr wl_keyboard_listener KEYBOARD{keymap, enter, leave, key, modifiers, repeat_info};
  static constexpr zwlr_foreign_toplevel_manager_v1_listener MANAGER{toplevel, finished};
  static constexpr zwlr_foreign_toplevel_handle_v1_listener HANDLE{
      title, app_id, output_enter, output_leave, state, done, closed, parent};
};

std::shared_ptr<WlrSession> WlrSession::connect() {
  std::shared_ptr<WlrSession> s(new WlrSession());
  s->_start_ms = steady_ms();
  s->_display = wl_display_connect(nullptr);
  if (s->_display == nullptr) throw PlatformError("The Wayland compositor does not answer");
  s->_registry = wl_display_get_registry(s->_display);
  wl_registry_add_listener(s->_registry, &Listeners::REGISTRY, s.get());
  // The globals; the seat's capabilities; the seat keyboard's keymap.
  for (int i = 0; i < 3; ++i) {
    if (wl_display_roundtrip(s->_display) < 0) {
      throw PlatformError("The Wayland compositor broke the connection");
    }
  }
  if (s->_seat == nullptr || s->_keyboard_manager == nullptr || s->_pointer_manager == nullptr ||
      s->_toplevel_manager == nullptr) {
    throw PlatformError(
        "The Wayland compositor offers no virtual keyboard, virtual pointer or toplevel list");
  }
  if (s->_keymap_text.empty()) s->_keymap_text = default_keymap_text();
  if (s->_keymap_text.empty()) throw PlatformError("No keymap for the virtual keyboard");

  s->_keyboard =
      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(s->_keyboard_manager, s->_seat);
  const std::size_t size = s->_keymap_text.size() + 1;
  const int fd = memfd_create("quorvik-keymap", MFD_CLOEXEC);
  if (fd < 0 || write(fd, s->_keymap_text.c_str(), size) != static_cast<ssize_t>(size)) {
    if (fd >= 0) close(fd);
    throw PlatformError("Cannot hand the keymap to the compositor");
  }
  zwp_virtual_keyboard_v1_keymap(s->_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                 static_cast<std::uint32_t>(size));
  close(fd);
  s->_pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(s->_pointer_manager, s->_seat);
  if (wl_display_roundtrip(s->_display) < 0) {
    throw PlatformError("The Wayland compositor refused the virtual devices");
  }
  s->_wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (s->_wake_fd < 0) throw PlatformError("Cannot make the reader's wake-up");
  s->_reader = std::thread([raw = s.get()] { raw->_run(); });
  return s;
}

WlrSession::~WlrSession() {
  if (_reader.joinable()) {
    const std::uint64_t one = 1;
    if (write(_wake_fd, &one, sizeof one) < 0) logger()->warn("Cannot wake the Wayland reader");
    _reader.join();
  }
  if (_wake_fd >= 0) close(_wake_fd);
  if (_display == nullptr) return;
  if (_keyboard != nullptr) zwp_virtual_keyboard_v1_destroy(_keyboard);
  if (_pointer != nullptr) zwlr_virtual_pointer_v1_destroy(_pointer);
  {
    const std::lock_guard lock(_toplevels_mutex);
    for (auto& [handle, _] : _pending) zwlr_foreign_toplevel_handle_v1_destroy(handle);
  }
  if (_toplevel_manager != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(_toplevel_manager);
  if (_keyboard_manager != nullptr) zwp_virtual_keyboard_manager_v1_destroy(_keyboard_manager);
  if (_pointer_manager != nullptr) zwlr_virtual_pointer_manager_v1_destroy(_pointer_manager);
  if (_seat_keyboard != nullptr) wl_keyboard_destroy(_seat_keyboard);
  if (_seat != nullptr) wl_seat_destroy(_seat);
  if (_registry != nullptr) wl_registry_destroy(_registry);
  wl_display_roundtrip(_display);
  wl_display_disconnect(_display);
}

void WlrSession::_run() {
  while (!_broken.load()) {
    while (wl_display_prepare_read(_display) != 0) {
      if (wl_display_dispatch_pending(_display) < 0) break;
    }
    wl_display_flush(_display);
    pollfd fds[2] = {{wl_display_get_fd(_display), POLLIN, 0}, {_wake_fd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) {
      wl_display_cancel_read(_display);
      break;
    }
    if ((fds[1].revents & POLLIN) != 0) {
      wl_display_cancel_read(_display);
      return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
      if (wl_display_read_events(_display) < 0) break;
    } else {
      wl_display_cancel_read(_display);
    }
    if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) break;
    if (wl_display_dispatch_pending(_display) < 0) break;
  }
  _broken = true;
  logger()->error("The connection to the Wayland compositor broke: no keys, clicks or windows");
}

std::uint32_t WlrSession::_now_ms() const {
  return static_cast<std::uint32_t>(steady_ms() - _start_ms);
}

bool WlrSession::_flush() {
  if (_broken.load()) return false;
  return wl_display_flush(_display) >= 0 || errno == EAGAIN;
}

bool WlrSession::send_key(std::uint32_t evdev_code, bool down) {
  const std::lock_guard lock(_send_mutex);
  zwp_virtual_keyboard_v1_key(
      _keyboard, _now_ms(), evdev_code,
      down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  return _flush();
}

bool WlrSession::send_modifiers(std::uint32_t depressed, std::uint32_t latched,
                                std::uint32_t locked, std::uint32_t group) {
  const std::lock_guard lock(_send_mutex);
  zwp_virtual_keyboard_v1_modifiers(_keyboard, depressed, latched, locked, group);
  return _flush();
}

bool WlrSession::send_button(std::uint32_t evdev_button, bool down) {
  const std::lock_guard lock(_send_mutex);
  zwlr_virtual_pointer_v1_button(
      _pointer, _now_ms(), evdev_button,
      down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(_pointer);
  return _flush();
}

std::optional<WlrToplevel> WlrSession::activated_toplevel() const {
  const std::lock_guard lock(_toplevels_mutex);
  for (const auto& [handle, toplevel] : _toplevels) {
    if (!toplevel.activated) continue;
    WlrToplevel front = toplevel;
    front.id = reinterpret_cast<std::uintptr_t>(handle);
    return front;
  }
  return std::nullopt;
}

}  // namespace quorvik::platform
