#pragma once
// Xlib reports protocol errors through one process-wide handler whose default
// ends the process. Every X11 backend of this program installs the handler
// below once and brackets its requests with an X11ErrorTrap, so that an error
// (a window that vanished between two requests, a bad atom) becomes a failed
// call of the thread that made it instead of a crash.

#include <X11/Xlib.h>

#include <string>

namespace quorvik::platform {

// Installs the handlers once, then registers a display of this program.
// Errors on displays that are not registered go to the handler that was in
// place before (the toolkit's, if it set one).
void register_x11_display(Display* display);
// Unregisters and closes the display. A display whose connection broke is
// not handed to XCloseDisplay, which can block forever on Xlib's internal
// lock after an I/O error: only its socket is closed (the few bytes of the
// Display record are left behind).
void close_x11_display(Display* display);

// Records that the connection broke, found by a reader that bypasses Xlib
// (XCB), so that it is closed like one whose loss Xlib reported.
void mark_x11_display_lost(Display* display);
// Whether the connection was found broken (the server went away). Such a
// display only fails from then on; its owner closes and reopens it.
bool x11_display_lost(Display* display);

// Catches X errors raised on this thread while it lives. Nested traps are
// allowed; each sees the errors raised during its own lifetime.
class X11ErrorTrap {
 public:
  X11ErrorTrap();
  ~X11ErrorTrap();
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

  bool failed() const;
  // The first error's text, for log lines and failure messages.
  std::string message() const;

 private:
  X11ErrorTrap* _outer;
  int _error_code = 0;
  int _request_code = 0;
  Display* _display = nullptr;

  friend int handle_x11_error(Display*, XErrorEvent*);
};

}  // namespace quorvik::platform
