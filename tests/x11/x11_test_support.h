#pragma once
// Helpers of the X11 integration tests: condition waits, a test window that
// records the input it receives, an outside client that presses keys the way
// xdotool does, and a recorder of the hook's events.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "quorvik/platform/x11/x11_keymap.h"
#include "quorvik/seams.h"

struct _XDisplay;

namespace quorvik::testing {

// Polls `condition` until it holds or `timeout` passes; true when it held.
bool wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The DISPLAY the test environment started.
std::string test_display();

// One input event as a window received it.
struct WindowEvent {
  enum class Type { key_press, key_release, button_press, button_release };
  Type type;
  int code = 0;        // keycode or button number
  std::string text;    // XLookupString's text of a key event
  std::string keysym;  // keysym name of a key event
  // The key as the program names it (KeyIdentity::text), from the mapping
  // in force when the event arrived.
  std::string key;
  // The X server's time stamp of the event, in milliseconds; not compared:
  // two events are the same input whenever they came.
  unsigned long time = 0;
  bool operator==(const WindowEvent& o) const {
    return type == o.type && code == o.code && text == o.text && keysym == o.keysym && key == o.key;
  }
};

// A plain top-level window that counts the key and button events it gets.
class TestWindow {
 public:
  // Maps the window; with a window manager it becomes the active window.
  explicit TestWindow(const std::string& utf8_title = "Quorvik test window");
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  unsigned long id() const { return _window; }
  _XDisplay* display() const { return _display; }
  // Waits until the window manager reports it active and it has the focus,
  // and moves the pointer into it.
  bool wait_until_focused();
  // Reads what arrived so far; call from the test's thread only.
  std::vector<WindowEvent> events();
  // Key events without modifier keys (Shift and the like).
  std::vector<WindowEvent> key_events_without_modifiers();
  void set_utf8_title(const std::string& title);

 private:
  void _pump();
  _XDisplay* _display = nullptr;
  unsigned long _window = 0;
  std::vector<WindowEvent> _events;
  // Keeps Xlib's reading of key events current, as toolkits do.
  quorvik::platform::X11KeymapChanges _keymap_changes;
  quorvik::platform::X11Keymap _keymap;
};

// Another program that sends input through XTest on its own connection.
class OutsideClient {
 public:
  OutsideClient();
  ~OutsideClient();
  OutsideClient(const OutsideClient&) = delete;
  OutsideClient& operator=(const OutsideClient&) = delete;

  _XDisplay* display() const { return _display; }
  int keycode(unsigned long keysym) const;
  void key(unsigned long keysym, bool down);
  void tap(unsigned long keysym);
  void keycode_event(int keycode, bool down);
  void button(int number, bool down);
  void sync();

 private:
  _XDisplay* _display = nullptr;
};

// Runs xdotool with the given arguments on the test display; true on success.
bool xdotool(const std::string& arguments);

// Records the hook's events as text: "press a", "release f6",
// "button left down".
class HookRecorder {
 public:
  InputHookCallbacks callbacks();
  std::vector<std::string> events() const;
  bool saw(const std::string& event) const;
  std::size_t count(const std::string& event) const;
  void clear();

 private:
  void _add(std::string event);
  mutable std::mutex _mutex;
  std::vector<std::string> _events;
};

}  // namespace quorvik::testing
