#include "tests/x11/x11_test_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace quorvik::testing {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::string test_display() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr ? display : "";
}

namespace {

Display* open_test_display() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) throw std::runtime_error("cannot open the test display");
  return display;
}

}  // namespace

// --- TestWindow

TestWindow::TestWindow(const std::string& utf8_title) {
  _display = open_test_display();
  const int screen = DefaultScreen(_display);
  _window = XCreateSimpleWindow(_display, RootWindow(_display, screen), 0, 0, 400, 300, 0,
                                BlackPixel(_display, screen), WhitePixel(_display, screen));
  XSelectInput(
      _display, _window,
      KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | FocusChangeMask);
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(_display, _window, &hints);
  set_utf8_title(utf8_title);
  _keymap_changes.watch(_display);
  _keymap = quorvik::platform::X11Keymap::load(_display);
  XMapRaised(_display, _window);
  XSync(_display, False);
}

TestWindow::~TestWindow() {
  XDestroyWindow(_display, _window);
  XCloseDisplay(_display);
}

void TestWindow::set_utf8_title(const std::string& title) {
  const Atom net_wm_name = XInternAtom(_display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(_display, "UTF8_STRING", False);
  XChangeProperty(_display, _window, net_wm_name, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XSync(_display, False);
}

bool TestWindow::wait_until_focused() {
  const Atom active = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
  const bool ok = wait_until([&] {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool is_active = false;
    if (XGetWindowProperty(_display, DefaultRootWindow(_display), active, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success &&
        data != nullptr && items == 1) {
      is_active = *reinterpret_cast<Window*>(data) == _window;
    }
    if (data != nullptr) XFree(data);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(_display, &focus, &revert);
    return is_active && focus == _window;
  });
  XWarpPointer(_display, None, _window, 0, 0, 0, 0, 50, 50);
  XSync(_display, False);
  _pump();
  _events.clear();
  return ok;
}

void TestWindow::_pump() {
  while (XPending(_display) > 0) {
    XEvent event;
    XNextEvent(_display, &event);
    if (_keymap_changes.is_change(event)) {
      _keymap = quorvik::platform::X11Keymap::load(_display);
      continue;
    }
    WindowEvent e{};
    switch (event.type) {
      case KeyPress:
      case KeyRelease: {
        e.type =
            event.type == KeyPress ? WindowEvent::Type::key_press : WindowEvent::Type::key_release;
        e.code = static_cast<int>(event.xkey.keycode);
        e.time = event.xkey.time;
        char text[32] = {};
        KeySym sym = NoSymbol;
        const int n = XLookupString(&event.xkey, text, sizeof text - 1, &sym, nullptr);
        e.text.assign(text, static_cast<std::size_t>(std::max(n, 0)));
        const char* name = XKeysymToString(sym);
        e.keysym = name != nullptr ? name : "";
        const auto key = _keymap.identity(e.code);
        e.key = key ? key->text() : "";
        break;
      }
      case ButtonPress:
      case ButtonRelease:
        e.type = event.type == ButtonPress ? WindowEvent::Type::button_press
                                           : WindowEvent::Type::button_release;
        e.code = static_cast<int>(event.xbutton.button);
        e.time = event.xbutton.time;
        break;
      default:
        continue;
    }
    _events.push_back(std::move(e));
  }
}

std::vector<WindowEvent> TestWindow::events() {
  _pump();
  return _events;
}

std::vector<WindowEvent> TestWindow::key_events_without_modifiers() {
  _pump();
  std::vector<WindowEvent> keys;
  for (const auto& e : _events) {
    if (e.type != WindowEvent::Type::key_press && e.type != WindowEvent::Type::key_release) {
      continue;
    }
    if (IsModifierKey(XStringToKeysym(e.keysym.c_str()))) continue;
    keys.push_back(e);
  }
  return keys;
}

// --- OutsideClient

OutsideClient::OutsideClient() : _display(open_test_display()) {}
OutsideClient::~OutsideClient() { XCloseDisplay(_display); }

int OutsideClient::keycode(unsigned long keysym) const {
  return XKeysymToKeycode(_display, keysym);
}

void OutsideClient::keycode_event(int keycode, bool down) {
  XTestFakeKeyEvent(_display, static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
  XFlush(_display);
}

void OutsideClient::key(unsigned long keysym, bool down) { keycode_event(keycode(keysym), down); }

void OutsideClient::tap(unsigned long keysym) {
  key(keysym, true);
  key(keysym, false);
}

void OutsideClient::button(int number, bool down) {
  XTestFakeButtonEvent(_display, static_cast<unsigned>(number), down ? True : False, CurrentTime);
  XFlush(_display);
}

void OutsideClient::sync() { XSync(_display, False); }

bool xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// --- HookRecorder

InputHookCallbacks HookRecorder::callbacks() {
  InputHookCallbacks c;
  c.on_key_press = [this](const KeyIdentity& key) { _add("press " + key.text()); };
  c.on_key_release = [this](const KeyIdentity& key) { _add("release " + key.text()); };
  c.on_button = [this](const MouseButton& button, bool pressed) {
    _add("button " + button.hook_name() + (pressed ? " down" : " up"));
  };
  return c;
}

void HookRecorder::_add(std::string event) {
  const std::lock_guard lock(_mutex);
  _events.push_back(std::move(event));
}

std::vector<std::string> HookRecorder::events() const {
  const std::lock_guard lock(_mutex);
  return _events;
}

bool HookRecorder::saw(const std::string& event) const { return count(event) > 0; }

std::size_t HookRecorder::count(const std::string& event) const {
  const std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(std::count(_events.begin(), _events.end(), event));
}

void HookRecorder::clear() {
  const std::lock_guard lock(_mutex);
  _events.clear();
}

}  // namespace quorvik::testing
