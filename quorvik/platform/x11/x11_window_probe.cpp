#include "quorvik/platform/x11/x11_window_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include "quorvik/platform/x11/x11_error_trap.h"

namespace quorvik::platform {

namespace {

// One property of a window as raw bytes; nullopt when the window lacks it.
struct Property {
  Atom type = None;
  int format = 0;
  std::string bytes;
  unsigned long items = 0;
};

std::optional<Property> read_property(Display* display, Window window, Atom name, Atom type,
                                      long max_longs, bool& failed) {
  Atom actual_type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  X11ErrorTrap trap;
  const int status = XGetWindowProperty(display, window, name, 0, max_longs, False, type,
                                        &actual_type, &format, &items, &after, &data);
  if (status != Success || trap.failed()) {
    if (data != nullptr) XFree(data);
    failed = true;
    return std::nullopt;
  }
  if (actual_type == None || data == nullptr) {
    if (data != nullptr) XFree(data);
    return std::nullopt;
  }
  Property p;
  p.type = actual_type;
  p.format = format;
  p.items = items;
  // Xlib hands 32-bit items as longs.
  const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
  p.bytes.assign(reinterpret_cast<const char*>(data), items * unit);
  XFree(data);
  return p;
}

}  // namespace

X11WindowProbe::X11WindowProbe(std::string display_name) : _display_name(std::move(display_name)) {}

X11WindowProbe::~X11WindowProbe() {
  const std::lock_guard lock(_mutex);
  if (_display != nullptr) {
    close_x11_display(_display);
  }
}

bool X11WindowProbe::_connect(std::string& error) {
  if (_display != nullptr && x11_display_lost(_display)) {
    close_x11_display(_display);
    _display = nullptr;
  }
  if (_display != nullptr) return true;
  _display = XOpenDisplay(_display_name.empty() ? nullptr : _display_name.c_str());
  if (_display == nullptr) {
    error = "cannot connect to the X server";
    return false;
  }
  register_x11_display(_display);
  _root = DefaultRootWindow(_display);
  _net_active_window = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
  _net_wm_name = XInternAtom(_display, "_NET_WM_NAME", False);
  _utf8_string = XInternAtom(_display, "UTF8_STRING", False);
  XSelectInput(_display, _root, PropertyChangeMask);
  _notices_read_at.reset();
  _asked_server = true;
  _active_known = false;
  _watched = None;
  _title_known = false;
  return true;
}

void X11WindowProbe::_read_root_notices() {
  // The engine asks twice within microseconds (at the top of a cycle and
  // before its action): one look at the socket serves the queries of a
  // millisecond, a system call fewer per press.
  const auto now = std::chrono::steady_clock::now();
  if (_notices_read_at && now - *_notices_read_at < NOTICE_LOOK_INTERVAL) return;
  _notices_read_at = now;
  // Xlib's look reads the socket twice when nothing came; a poll that returns
  // at once answers with one system call. Notices that came along with a
  // reply are in Xlib's queue, which no poll sees: after a request with a
  // reply, look the full way.
  if (!_asked_server) {
    pollfd fd{ConnectionNumber(_display), POLLIN, 0};
    if (poll(&fd, 1, 0) == 0) return;  // an error too goes on: Xlib's read finds it
  }
  _asked_server = false;
  // This connection asks for nothing but property notices: of the root window
  // and of the window we watch.
  while (XEventsQueued(_display, QueuedAfterReading) > 0) {
    XEvent event;
    XNextEvent(_display, &event);
    if (event.type != PropertyNotify) continue;
    const XPropertyEvent& p = event.xproperty;
    if (p.window == _root && p.atom == _net_active_window) {
      _active_known = false;
    } else if (p.window == _watched && _watched != None &&
               (p.atom == _net_wm_name || p.atom == XA_WM_NAME)) {
      _title_known = false;
    }
  }
}

std::optional<unsigned long> X11WindowProbe::_active_window(bool& failed) {
  _read_root_notices();
  if (_active_known) return _active;
  _asked_server = true;
  const auto p = read_property(_display, _root, _net_active_window, XA_WINDOW, 1, failed);
  if (failed) return std::nullopt;
  _active.reset();
  if (p && p->format == 32 && p->items >= 1) {
    _active = static_cast<Window>(*reinterpret_cast<const unsigned long*>(p->bytes.data()));
  }
  _active_known = true;
  return _active;
}

unsigned long X11WindowProbe::_focus_top_level(bool& failed) {
  _asked_server = true;
  X11ErrorTrap trap;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(_display, &focus, &revert);
  if (trap.failed()) {
    failed = true;
    return None;
  }
  if (focus == None || focus == PointerRoot || focus == _root) return None;
  // Walk up to the child of the root window: the top-level window.
  Window window = focus;
  for (int depth = 0; depth < 64; ++depth) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(_display, window, &root, &parent, &children, &count) || trap.failed()) {
      failed = true;
      return None;
    }
    if (children != nullptr) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
  return window;
}

std::optional<std::string> X11WindowProbe::_title_of(unsigned long window, bool& failed) {
  _asked_server = true;
  // Titles are short; 1024 longs (4 KiB) cover any a person would set.
  if (const auto p = read_property(_display, window, _net_wm_name, _utf8_string, 1024, failed)) {
    return p->bytes;
  }
  if (failed) return std::nullopt;
  X11ErrorTrap trap;
  XTextProperty text{};
  if (!XGetWMName(_display, window, &text) || trap.failed()) {
    if (trap.failed()) failed = true;
    if (text.value != nullptr) XFree(text.value);
    return std::nullopt;
  }
  std::string title;
  char** list = nullptr;
  int count = 0;
  // Converts STRING (Latin-1) and COMPOUND_TEXT titles to UTF-8.
  if (Xutf8TextPropertyToTextList(_display, &text, &list, &count) >= Success && list != nullptr) {
    if (count > 0 && list[0] != nullptr) title = list[0];
    XFreeStringList(list);
  } else if (text.value != nullptr) {
    title.assign(reinterpret_cast<const char*>(text.value), text.nitems);
  }
  if (text.value != nullptr) XFree(text.value);
  return title;
}

ForegroundWindow X11WindowProbe::foreground_window() {
  const std::lock_guard lock(_mutex);
  ForegroundWindow result;
  std::string error;
  if (!_connect(error)) {
    result.status = ForegroundStatus::failed;
    result.error = error;
    return result;
  }
  bool failed = false;
  X11ErrorTrap trap;
  Window window = None;
  bool from_window_manager = false;
  if (const auto active = _active_window(failed)) {
    window = *active;
    from_window_manager = true;
  } else if (!failed) {
    window = _focus_top_level(failed);
  }
  std::optional<std::string> title;
  if (!failed && window != None) {
    if (from_window_manager) {
      if (window != _watched) {
        // Watch the new active window's properties before reading its title,
        // so that no later change of it goes unnoticed. The old one is left
        // alone: it may be gone, and its notices are ignored from now on.
        XSelectInput(_display, window, PropertyChangeMask);
        _watched = window;
        _title_known = false;
      }
      if (!_title_known) {
        _title = _title_of(window, failed);
        _title_known = !failed;
      }
      title = _title;
    } else {
      title = _title_of(window, failed);
    }
  }
  if (failed || trap.failed() || x11_display_lost(_display)) {
    _active_known = false;  // ask again next time
    _notices_read_at.reset();
    _watched = None;
    _title_known = false;
    result.status = ForegroundStatus::failed;
    result.error = trap.failed() ? trap.message() : "the X server did not answer";
    return result;
  }
  if (window == None) {
    result.status = ForegroundStatus::no_window;
    return result;
  }
  result.status = ForegroundStatus::title;
  result.title = title.value_or("");
  result.id = window;
  return result;
}

std::optional<std::uintptr_t> X11WindowProbe::foreground_id() {
  const std::lock_guard lock(_mutex);
  std::string error;
  if (!_connect(error)) return std::nullopt;
  // A fresh look for notices, however recent the last: a change of the
  // active window since the check must be seen now.
  _notices_read_at.reset();
  bool failed = false;
  X11ErrorTrap trap;
  Window window = None;
  if (const auto active = _active_window(failed)) {
    window = *active;
  } else if (!failed) {
    window = _focus_top_level(failed);
  }
  if (failed || trap.failed()) {
    _active_known = false;
    return std::nullopt;
  }
  return window;
}

}  // namespace quorvik::platform
