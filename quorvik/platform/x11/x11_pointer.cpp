#include "quorvik/platform/x11/x11_pointer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <deque>
#include <utility>

#include "quorvik/platform/x11/x11_error_trap.h"

namespace quorvik::platform {
namespace {

bool has_wm_state(Display* display, Window window, Atom wm_state) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, wm_state, 0, 0, False, AnyPropertyType,
                                        &type, &format, &items, &after, &data);
  if (data != nullptr) XFree(data);
  return status == Success && type != None;
}

// Parent of a window; None at the root or on failure.
Window parent_of(Display* display, Window window, Window& root) {
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
  if (children != nullptr) XFree(children);
  return parent;
}

}  // namespace

unsigned long x11_client_window(Display* display, unsigned long window) {
  X11ErrorTrap trap;
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  // Up: the focus may sit in a child of the client window.
  Window top = window;
  for (Window w = window; w != None;) {
    if (has_wm_state(display, w, wm_state)) return w;
    Window root = None;
    const Window parent = parent_of(display, w, root);
    if (trap.failed() || parent == None) break;
    top = w;
    if (parent == root) break;
    w = parent;
  }
  // Down, breadth first: the focus may sit on the window manager's frame.
  std::deque<Window> queue{top};
  for (int visited = 0; !queue.empty() && visited < 256; ++visited) {
    const Window w = queue.front();
    queue.pop_front();
    if (has_wm_state(display, w, wm_state)) return w;
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count) || trap.failed()) break;
    for (unsigned int i = 0; i < count; ++i) queue.push_back(children[i]);
    if (children != nullptr) XFree(children);
  }
  return top;
}

std::optional<ScreenRect> x11_client_area(Display* display, unsigned long window) {
  X11ErrorTrap trap;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || trap.failed()) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = None;
  if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) ||
      trap.failed()) {
    return std::nullopt;
  }
  return ScreenRect{x, y, attributes.width, attributes.height};
}

X11Pointer::X11Pointer(std::string display_name) : _display_name(std::move(display_name)) {}

X11Pointer::~X11Pointer() {
  const std::lock_guard lock(_mutex);
  if (_display != nullptr) close_x11_display(_display);
}

bool X11Pointer::_connect() {
  if (_display != nullptr && x11_display_lost(_display)) {
    close_x11_display(_display);
    _display = nullptr;
  }
  if (_display != nullptr) return true;
  _display = XOpenDisplay(_display_name.empty() ? nullptr : _display_name.c_str());
  if (_display == nullptr) return false;
  register_x11_display(_display);
  return true;
}

std::optional<ScreenPoint> X11Pointer::position() {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return std::nullopt;
  return x11_pointer_position(_display);
}

std::optional<ScreenPoint> x11_pointer_position(Display* display) {
  X11ErrorTrap trap;
  Window root = None;
  Window child = None;
  int root_x = 0;
  int root_y = 0;
  int x = 0;
  int y = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y,
                     &mask) ||
      trap.failed()) {
    return std::nullopt;
  }
  return ScreenPoint{root_x, root_y};
}

bool X11Pointer::move_to(ScreenPoint point) {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return false;
  X11ErrorTrap trap;
  // Screen -1: the screen the pointer is on; its root's coordinates.
  XTestFakeMotionEvent(_display, -1, point.x, point.y, CurrentTime);
  // Once the server has it, a game (and XQueryPointer) sees the pointer there.
  XSync(_display, False);
  return !trap.failed() && !x11_display_lost(_display);
}

std::optional<ScreenRect> X11Pointer::focused_client_area() {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return std::nullopt;
  X11ErrorTrap trap;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(_display, &focus, &revert);
  const Window root = DefaultRootWindow(_display);
  if (trap.failed()) return std::nullopt;
  if (focus == None || focus == PointerRoot || focus == root) {
    // Some window managers leave the focus on the root: their active window.
    const Atom active = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(_display, root, active, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &data);
    focus = None;
    if (status == Success && data != nullptr && format == 32 && items == 1) {
      focus = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    if (focus == None || trap.failed()) return std::nullopt;
  }
  return x11_client_area(_display, x11_client_window(_display, focus));
}

}  // namespace quorvik::platform
