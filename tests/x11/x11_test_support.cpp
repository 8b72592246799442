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
  display_ = open_test_display();
  const int screen = DefaultScreen(display_);
  window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, 400, 300, 0,
                                BlackPixel(display_, screen), WhitePixel(display_, screen));
  XSelectInput(
      display_, window_,
      KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | FocusChangeMask);
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(display_, window_, &hints);
  set_utf8_title(utf8_title);
  keymap_changes_.watch(display_);
  keymap_ = quorvik::platform::X11Keymap::load(display_);
  XMapRaised(display_, window_);
  XSync(display_, False);
}

TestWindow::~TestWindow() {
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

void TestWindow::set_utf8_title(const std::string& title) {
  const Atom net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  XChangeProperty(display_, window_, net_wm_name, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XSync(display_, False);
}

bool TestWindow::wait_until_focused() {
  const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
  const bool ok = wait_until([&] {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool is_active = false;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), active, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success &&
        data != nullptr && items == 1) {
      is_active = *reinterpret_cast<Window*>(data) == window_;
    }
    if (data != nullptr) XFree(data);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return is_active && focus == window_;
  });
  XWarpPointer(display_, None, window_, 0, 0, 0, 0, 50, 50);
  XSync(display_, False);
  pump();
  events_.clear();
  return ok;
}

void TestWindow::pump() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (keymap_changes_.is_change(event)) {
      keymap_ = quorvik::platform::X11Keymap::load(display_);
      continue;
    }
    WindowEvent e{};
    switch (event.type) {
      case KeyPress:
      case KeyRelease: {
        e.type =
            event.type == KeyPress ? WindowEvent::Type::key_press : WindowEvent::Type::key_release;
        e.code = static_cast<int>(event.xkey.keycode);
        char text[32] = {};
        KeySym sym = NoSymbol;
        const int n = XLookupString(&event.xkey, text, sizeof text - 1, &sym, nullptr);
        e.text.assign(text, static_cast<std::size_t>(std::max(n, 0)));
        const char* name = XKeysymToString(sym);
        e.keysym = name != nullptr ? name : "";
        const auto key = keymap_.identity(e.code);
        e.key = key ? key->text() : "";
        break;
      }
      case ButtonPress:
      case ButtonRelease:
        e.type = event.type == ButtonPress ? WindowEvent::Type::button_press
                                           : WindowEvent::Type::button_release;
        e.code = static_cast<int>(event.xbutton.button);
        break;
      default:
        continue;
    }
    events_.push_back(std::move(e));
  }
}

std::vector<WindowEvent> TestWindow::events() {
  pump();
  return events_;
}

std::vector<WindowEvent> TestWindow::key_events_without_modifiers() {
  pump();
  std::vector<WindowEvent> keys;
  for (const auto& e : events_) {
    if (e.type != WindowEvent::Type::key_press && e.type != WindowEvent::Type::key_release) {
      continue;
    }
    if (IsModifierKey(XStringToKeysym(e.keysym.c_str()))) continue;
    keys.push_back(e);
  }
  return keys;
}

// --- OutsideClient

OutsideClient::OutsideClient() : display_(open_test_display()) {}
OutsideClient::~OutsideClient() { XCloseDisplay(display_); }

int OutsideClient::keycode(unsigned long keysym) const {
  return XKeysymToKeycode(display_, keysym);
}

void OutsideClient::keycode_event(int keycode, bool down) {
  XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
  XFlush(display_);
}

void OutsideClient::key(unsigned long keysym, bool down) { keycode_event(keycode(keysym), down); }

void OutsideClient::tap(unsigned long keysym) {
  key(keysym, true);
  key(keysym, false);
}

void OutsideClient::button(int number, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(number), down ? True : False, CurrentTime);
  XFlush(display_);
}

void OutsideClient::sync() { XSync(display_, False); }

bool xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// --- HookRecorder

InputHookCallbacks HookRecorder::callbacks() {
  InputHookCallbacks c;
  c.on_key_press = [this](const KeyIdentity& key) { add("press " + key.text()); };
  c.on_key_release = [this](const KeyIdentity& key) { add("release " + key.text()); };
  c.on_button = [this](int, int, const MouseButton& button, bool pressed) {
    add("button " + button.hook_name() + (pressed ? " down" : " up"));
  };
  return c;
}

void HookRecorder::add(std::string event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<std::string> HookRecorder::events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

bool HookRecorder::saw(const std::string& event) const { return count(event) > 0; }

std::size_t HookRecorder::count(const std::string& event) const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), event));
}

void HookRecorder::clear() {
  const std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace quorvik::testing
