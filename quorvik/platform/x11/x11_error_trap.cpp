#include "quorvik/platform/x11/x11_error_trap.h"

#include <unistd.h>

#include <mutex>
#include <set>

#include "quorvik/logging.h"

namespace quorvik::platform {

namespace {

std::mutex displays_mutex;
std::set<Display*> our_displays;
std::set<Display*> lost_displays;
XErrorHandler previous_handler = nullptr;
XIOErrorHandler previous_io_handler = nullptr;
thread_local X11ErrorTrap* current_trap = nullptr;

bool is_ours(Display* display) {
  const std::lock_guard lock(displays_mutex);
  return our_displays.count(display) != 0;
}

// Xlib calls this when the connection breaks. Returning from it lets Xlib go
// on failing calls on that display instead of ending the process.
void on_io_exit(Display* display, void*) {
  const std::lock_guard lock(displays_mutex);
  lost_displays.insert(display);
}

int on_io_error(Display* display) {
  if (!is_ours(display)) return previous_io_handler != nullptr ? previous_io_handler(display) : 0;
  quorvik::logging::get("quorvik.platform.x11")
      ->warn("Lost the connection to the X server {}", DisplayString(display));
  return 0;
}

}  // namespace

int handle_x11_error(Display* display, XErrorEvent* event) {
  if (X11ErrorTrap* trap = current_trap; trap != nullptr && is_ours(display)) {
    if (trap->_error_code == 0) {
      trap->_error_code = event->error_code;
      trap->_request_code = event->request_code;
      trap->_display = display;
    }
    return 0;
  }
  if (is_ours(display)) {
    char text[128] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    quorvik::logging::get("quorvik.platform.x11")
        ->debug("Unexpected X error: {} (request {})", text, int{event->request_code});
    return 0;
  }
  return previous_handler != nullptr ? previous_handler(display, event) : 0;
}

void register_x11_display(Display* display) {
  static std::once_flag once;
  std::call_once(once, [] {
    previous_handler = XSetErrorHandler(&handle_x11_error);
    // The default I/O error handler ends the process; the exit handler set
    // per display below keeps it alive.
    previous_io_handler = XSetIOErrorHandler(&on_io_error);
  });
  XSetIOErrorExitHandler(display, &on_io_exit, nullptr);
  const std::lock_guard lock(displays_mutex);
  our_displays.insert(display);
  lost_displays.erase(display);
}

void close_x11_display(Display* display) {
  if (display == nullptr) return;
  bool lost = false;
  {
    const std::lock_guard lock(displays_mutex);
    lost = lost_displays.count(display) != 0;
    our_displays.erase(display);
    lost_displays.erase(display);
  }
  if (lost) {
    close(ConnectionNumber(display));
  } else {
    XCloseDisplay(display);
  }
}

void mark_x11_display_lost(Display* display) {
  const std::lock_guard lock(displays_mutex);
  if (our_displays.count(display) != 0) lost_displays.insert(display);
}

bool x11_display_lost(Display* display) {
  const std::lock_guard lock(displays_mutex);
  return lost_displays.count(display) != 0;
}

X11ErrorTrap::X11ErrorTrap() : _outer(current_trap) { current_trap = this; }

X11ErrorTrap::~X11ErrorTrap() {
  current_trap = _outer;
  if (_outer != nullptr && _error_code != 0 && _outer->_error_code == 0) {
    _outer->_error_code = _error_code;
    _outer->_request_code = _request_code;
    _outer->_display = _display;
  }
}

bool X11ErrorTrap::failed() const { return _error_code != 0; }

std::string X11ErrorTrap::message() const {
  if (_error_code == 0) return {};
  char text[128] = {};
  XGetErrorText(_display, _error_code, text, sizeof text);
  return std::string(text) + " (request " + std::to_string(_request_code) + ")";
}

}  // namespace quorvik::platform
