#include "quorvik/platform/x11/x11_point_picker.h"

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

#include "quorvik/click_point.h"
#include "quorvik/logging.h"
#include "quorvik/platform/x11/x11_error_trap.h"
#include "quorvik/platform/x11/x11_pointer.h"

namespace quorvik::platform {
namespace {

auto logger() { return logging::get("quorvik.x11_point_picker"); }

// The point of a left click at (x, y) of the root, in the client window of
// the top-level window `top` (the root's child under the pointer).
std::optional<PickedPoint> picked_at(Display* display, Window top, int x, int y) {
  if (top == None) return std::nullopt;
  const auto area = x11_client_area(display, x11_client_window(display, top));
  if (!area) return std::nullopt;
  const auto at = fractions_in_area(*area, ScreenPoint{x, y});
  if (!at) return std::nullopt;
  return PickedPoint{at->x, at->y};
}

}  // namespace

X11PointPicker::X11PointPicker(std::string display_name) : _display_name(std::move(display_name)) {}

X11PointPicker::~X11PointPicker() { cancel(); }

void X11PointPicker::cancel() {
  const std::lock_guard lock(_mutex);
  _join();
}

void X11PointPicker::_join() {
  if (_wake_fd >= 0) {
    const std::uint64_t one = 1;
    if (write(_wake_fd, &one, sizeof one) < 0) logger()->warn("Cannot end the pick under way");
  }
  if (_thread.joinable()) _thread.join();
  if (_wake_fd >= 0) close(_wake_fd);
  _wake_fd = -1;
}

void X11PointPicker::start(Done done) {
  const std::lock_guard lock(_mutex);
  _join();
  Display* display = XOpenDisplay(_display_name.empty() ? nullptr : _display_name.c_str());
  if (display == nullptr) throw PlatformError("Cannot connect to the X server to pick a point.");
  register_x11_display(display);
  const Window root = DefaultRootWindow(display);
  const Cursor cross = XCreateFontCursor(display, XC_crosshair);
  const int grabbed = XGrabPointer(display, root, False, ButtonPressMask | ButtonReleaseMask,
                                   GrabModeAsync, GrabModeAsync, None, cross, CurrentTime);
  if (grabbed != GrabSuccess) {
    XFreeCursor(display, cross);
    close_x11_display(display);
    throw PlatformError("Another program holds the mouse; try picking again.");
  }
  // Escape cancels; without the keyboard (another program has it) a right
  // click cancels as well.
  const bool keyboard =
      XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  XSync(display, False);
  _wake_fd = eventfd(0, EFD_CLOEXEC);
  const int wake = _wake_fd;
  _thread = std::thread([display, cross, keyboard, wake, done = std::move(done)] {
    std::optional<PickedPoint> result;
    bool finished = false;
    bool waiting_for_release = false;
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    while (!finished) {
      while (!finished && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress && event.xbutton.button == Button1 && !waiting_for_release) {
          result = picked_at(display, event.xbutton.subwindow, event.xbutton.x_root,
                             event.xbutton.y_root);
          // The release belongs to the pick too: wait for it under the grab.
          waiting_for_release = true;
        } else if (event.type == ButtonRelease && waiting_for_release &&
                   event.xbutton.button == Button1) {
          finished = true;
        } else if (event.type == ButtonPress && event.xbutton.button == Button3 && !keyboard) {
          finished = true;
        } else if (event.type == KeyPress && event.xkey.keycode == escape && !waiting_for_release) {
          finished = true;
        }
      }
      if (finished) break;
      pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0 || x11_display_lost(display)) {
        result.reset();
        break;
      }
      if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) {
        result.reset();
        break;
      }
    }
    if (!x11_display_lost(display)) {
      XUngrabPointer(display, CurrentTime);
      if (keyboard) XUngrabKeyboard(display, CurrentTime);
      XFreeCursor(display, cross);
      XSync(display, False);
    }
    close_x11_display(display);
    done(result);
  });
}

}  // namespace quorvik::platform
