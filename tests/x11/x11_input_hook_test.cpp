// The XInput2 hook against a real X server: what it reports for keys and
// buttons pressed by other programs, and how it starts and stops.

#include "quorvik/platform/x11/x11_input_hook.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::HookRecorder;
using quorvik::testing::OutsideClient;
using quorvik::testing::wait_until;

class X11InputHookTest : public ::testing::Test {
 protected:
  void SetUp() override { _hook.start(_recorder.callbacks()); }
  void TearDown() override { _hook.stop(); }

  // Presses and releases a key, then waits until the hook reported both.
  void _tap_and_wait(KeySym sym, const std::string& expected) {
    _outside.tap(sym);
    ASSERT_TRUE(wait_until([&] { return _recorder.saw("release " + expected); }))
        << "no release of " << expected << " for keysym " << XKeysymToString(sym);
  }

  HookRecorder _recorder;
  X11InputHook _hook{nullptr};
  OutsideClient _outside;
};

TEST_F(X11InputHookTest, NamesKeysByTheirUnshiftedKeysym) {
  struct Case {
    KeySym sym;
    std::string identity;
  };
  const Case cases[] = {
      {XK_a, "a"},
      {XK_1, "1"},
      {XK_semicolon, ";"},
      {XK_F6, "f6"},
      {XK_F12, "f12"},
      {XK_space, "space"},
      {XK_Return, "enter"},
      {XK_Tab, "tab"},
      {XK_Escape, "esc"},
      {XK_Prior, "page_up"},
      {XK_Next, "page_down"},
      {XK_Shift_L, "shift"},
      {XK_Shift_R, "shift"},
      {XK_Control_R, "ctrl"},
      {XK_BackSpace, "backspace"},
      {XK_Delete, "delete"},
      {XK_Print, "print_screen"},
      {XK_Caps_Lock, "caps_lock"},
      {XK_Home, "home"},
      {XK_Up, "up"},
      // The keypad by its own names, whatever Num Lock says (off here: the
      // digit key's first level is its navigation keysym).
      {XK_KP_End, "numpad_1"},
      {XK_KP_Add, "numpad_add"},
      {XK_KP_Enter, "numpad_enter"},
      // Keys outside the program's own names go by their keysym's name.
      {XK_Insert, "insert"},
  };
  for (const auto& c : cases) {
    _recorder.clear();
    _tap_and_wait(c.sym, c.identity);
    EXPECT_EQ(_recorder.events(),
              (std::vector<std::string>{"press " + c.identity, "release " + c.identity}))
        << XKeysymToString(c.sym);
  }
  _outside.tap(XK_Caps_Lock);  // back off, for the tests after this one
  _outside.sync();
}

TEST_F(X11InputHookTest, ShiftDoesNotChangeWhichKeyIsReported) {
  _outside.key(XK_Shift_L, true);
  _outside.tap(XK_1);  // types "!"
  _outside.tap(XK_a);  // types "A"
  _outside.key(XK_Shift_L, false);
  ASSERT_TRUE(wait_until([&] { return _recorder.saw("release shift"); }));
  EXPECT_EQ(_recorder.events(),
            (std::vector<std::string>{"press shift", "press 1", "release 1", "press a", "release a",
                                      "release shift"}));
}

TEST_F(X11InputHookTest, ReportsXdotoolInputAsTheUsers) {
  ASSERT_TRUE(quorvik::testing::xdotool("key b"));
  ASSERT_TRUE(wait_until([&] { return _recorder.saw("release b"); }));
  EXPECT_EQ(_recorder.events(), (std::vector<std::string>{"press b", "release b"}));
}

TEST_F(X11InputHookTest, MapsButtonsAndSkipsTheWheel) {
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    _outside.button(number, true);
    _outside.button(number, false);
  }
  _tap_and_wait(XK_z, "z");  // marks the end: events arrive in order
  EXPECT_EQ(_recorder.events(),
            (std::vector<std::string>{"button left down", "button left up", "button middle down",
                                      "button middle up", "button right down", "button right up",
                                      "button x1 down", "button x1 up", "button x2 down",
                                      "button x2 up", "button button10 down", "button button10 up",
                                      "press z", "release z"}));
}

TEST_F(X11InputHookTest, FollowsKeyboardMappingChanges) {
  // Give an unused keycode a character, as xmodmap or a layout switch would.
  Display* display = _outside.display();
  int min_keycode = 0;
  int max_keycode = 0;
  XDisplayKeycodes(display, &min_keycode, &max_keycode);
  int per = 0;
  KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(max_keycode), 1, &per);
  ASSERT_NE(syms, nullptr);
  XFree(syms);
  KeySym udiaeresis[2] = {XK_udiaeresis, XK_Udiaeresis};
  XChangeKeyboardMapping(display, max_keycode, 2, udiaeresis, 1);
  _outside.sync();

  // The change and the key event reach the hook in this order.
  _outside.keycode_event(max_keycode, true);
  _outside.keycode_event(max_keycode, false);
  const bool seen = wait_until([&] { return _recorder.saw("release \xC3\xBC"); });

  KeySym none[2] = {NoSymbol, NoSymbol};
  XChangeKeyboardMapping(display, max_keycode, 2, none, 1);
  _outside.sync();
  EXPECT_TRUE(seen) << ::testing::PrintToString(_recorder.events());
  EXPECT_TRUE(_recorder.saw("press \xC3\xBC"));  // ü
}

TEST_F(X11InputHookTest, StopEndsTheListenerPromptlyAndForGood) {
  _tap_and_wait(XK_a, "a");
  const auto before = std::chrono::steady_clock::now();
  _hook.stop();
  // Generous bound: the listener is woken at once, not polled.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  EXPECT_FALSE(_hook.running());
  _recorder.clear();
  _outside.tap(XK_b);
  _outside.sync();
  // The listener thread has been joined: nothing can arrive any more.
  EXPECT_TRUE(_recorder.events().empty());
  _hook.stop();  // idempotent
}

TEST_F(X11InputHookTest, StartTwiceKeepsOneListenerAndRestartWorks) {
  _hook.start(_recorder.callbacks());  // no second listener
  _tap_and_wait(XK_c, "c");
  EXPECT_EQ(_recorder.count("press c"), 1u);
  _hook.stop();
  _hook.start(_recorder.callbacks());
  _recorder.clear();
  _tap_and_wait(XK_d, "d");
  EXPECT_EQ(_recorder.events(), (std::vector<std::string>{"press d", "release d"}));
}

TEST_F(X11InputHookTest, ACallbackMayStopTheHook) {
  _hook.stop();
  HookRecorder after_stop;
  InputHookCallbacks callbacks = _recorder.callbacks();
  callbacks.on_key_press = [&](const KeyIdentity&) { _hook.stop(); };
  _hook.start(callbacks);
  _outside.tap(XK_e);
  EXPECT_TRUE(wait_until([&] { return !_hook.running(); }));
}

// The stamped events a recording reads: the X server's own time of each
// press (the very stamp the window in front gets), the pointer's place at a
// button press, and our own synthetic input marked as ours.
TEST(X11InputHookStampTest, EventsCarryTheServersTimeThePointerAndWhoseTheyAre) {
  std::mutex mutex;
  std::vector<InputEvent> seen;
  InputHookCallbacks callbacks;
  callbacks.on_key_press = [](const KeyIdentity&) {};
  callbacks.on_input = [&](const InputEvent& event) {
    const std::lock_guard lock(mutex);
    seen.push_back(event);
  };
  auto count = [&] {
    const std::lock_guard lock(mutex);
    return seen.size();
  };
  auto ledger = std::make_shared<SentInputLedger>();
  X11InputHook hook(ledger);
  hook.start(callbacks);
  quorvik::testing::TestWindow window;
  ASSERT_TRUE(window.wait_until_focused());
  OutsideClient outside;
  XWarpPointer(outside.display(), None, DefaultRootWindow(outside.display()), 0, 0, 0, 0, 123, 45);
  outside.tap(XK_q);
  outside.button(1, true);
  outside.button(1, false);
  outside.tap(XK_w);
  outside.sync();
  ASSERT_TRUE(wait_until([&] { return count() >= 6; }));
  std::vector<quorvik::testing::WindowEvent> received;
  ASSERT_TRUE(wait_until([&] {
    for (const auto& event : window.events()) received.push_back(event);
    return received.size() >= 6;
  }));
  {
    const std::lock_guard lock(mutex);
    ASSERT_EQ(seen.size(), received.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(seen[i].time_ms, static_cast<std::uint32_t>(received[i].time));
      EXPECT_FALSE(seen[i].ours);
      EXPECT_FALSE(seen[i].repeat);
    }
    EXPECT_EQ(seen[2].key, KeyIdentity::mouse(MouseButton::left()));
    EXPECT_TRUE(seen[2].pressed);
    EXPECT_EQ(seen[2].pointer, (ScreenPoint{123, 45}));
    seen.clear();
  }

  // What our own synthesiser sends comes back marked as ours.
  ledger->record({SentInput::Kind::key_press, outside.keycode(XK_e)});
  outside.key(XK_e, true);
  outside.key(XK_e, false);
  outside.sync();
  ASSERT_TRUE(wait_until([&] { return count() >= 2; }));
  const std::lock_guard lock(mutex);
  EXPECT_TRUE(seen[0].ours);
  EXPECT_FALSE(seen[1].ours);
  hook.stop();
}

// Environment variables are restored whatever the test does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(X11InputHookStartTest, FailsWithAMessageTheUserCanActOn) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* message_part;
  };
  const Case cases[] = {
      {nullptr, nullptr, "DISPLAY is not set"},
      {nullptr, "wayland-0", "Wayland"},
      {":4999", nullptr, "cannot be reached at DISPLAY=:4999"},
  };
  for (const auto& c : cases) {
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    X11InputHook hook(nullptr);
    try {
      hook.start({});
      ADD_FAILURE() << "started without a usable X server: " << c.message_part;
    } catch (const PlatformError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
    EXPECT_FALSE(hook.running());
  }
}

}  // namespace
}  // namespace quorvik::platform
