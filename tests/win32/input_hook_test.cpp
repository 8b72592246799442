// The low-level hooks under a real desktop: our own SendInput events are
// skipped, injected events of other programs count as the user's and reach
// the hotkey manager.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorvik/hotkey_manager.h"
#include "quorvik/platform/win32/win32_input_hook.h"
#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "test_window.h"

namespace quorvik::platform {
namespace {

using namespace std::chrono_literals;

// Input as another program sends it: injected, but without our tag.
void send_foreign_key(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(1, &in, sizeof(in)), 1u);
}

void send_foreign_button(DWORD flags, DWORD data = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  in.mi.mouseData = data;
  ASSERT_EQ(SendInput(1, &in, sizeof(in)), 1u);
}

// Everything the hook delivered, as text lines ("press f8", "button x1 down").
class Journal {
 public:
  InputHookCallbacks callbacks() {
    return {
        [this](const KeyIdentity& key) { _add("press " + key.text()); },
        [this](const KeyIdentity& key) { _add("release " + key.text()); },
        [this](const MouseButton& button, bool pressed) {
          _add("button " + button.hook_name() + (pressed ? " down" : " up"));
        },
        [this](const std::string& message) { _add("error " + message); },
        [this] { _add("restored"); },
        nullptr,  // no stamped events
    };
  }
  std::vector<std::string> lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
  }
  bool has(const std::string& line) const {
    const auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

 private:
  void _add(std::string line) {
    const std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
  }
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

class Win32InputHookTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_window.bring_to_front()); }
  test::TestWindow _window{L"Quorvik hook test"};
};

TEST_F(Win32InputHookTest, SkipsOurEventsAndReportsOtherInjectedOnes) {
  Journal journal;
  LowLevelInputHook hook;
  hook.start(journal.callbacks());
  SendInputSynthesizer ours;

  ASSERT_TRUE(ours.press(KeyIdentity::special("f7")));
  ASSERT_TRUE(ours.release(KeyIdentity::special("f7")));
  ASSERT_TRUE(ours.click(MouseButton::x1()));
  // Then a foreign key: once it is seen, everything sent before it was too.
  send_foreign_key(VK_F8, true);
  send_foreign_key(VK_F8, false);
  send_foreign_button(MOUSEEVENTF_XDOWN, XBUTTON2);
  send_foreign_button(MOUSEEVENTF_XUP, XBUTTON2);
  ASSERT_TRUE(test::pump_until([&] { return journal.has("button x2 up"); }))
      << ::testing::PrintToString(journal.lines());

  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{"press f8", "release f8", "button x2 down", "button x2 up"}));
  hook.stop();
}

TEST_F(Win32InputHookTest, CharacterKeysAreNamedByTheUnshiftedKey) {
  Journal journal;
  LowLevelInputHook hook;
  hook.start(journal.callbacks());
  send_foreign_key(VK_LSHIFT, true);
  send_foreign_key('A', true);
  send_foreign_key('A', false);
  send_foreign_key('1', true);
  send_foreign_key('1', false);
  send_foreign_key(VK_LSHIFT, false);
  ASSERT_TRUE(test::pump_until([&] { return journal.has("release shift"); }))
      << ::testing::PrintToString(journal.lines());
  EXPECT_EQ(journal.lines(), (std::vector<std::string>{"press shift", "press a", "release a",
                                                       "press 1", "release 1", "release shift"}));
}

// The keypad shares virtual keys with other keys: the hook tells them apart
// by the E0 prefix and names the keypad's keys by their own names.
TEST_F(Win32InputHookTest, KeypadKeysAreNamedApartFromTheKeysTheyShareVirtualKeysWith) {
  const struct {
    WORD vk;
    WORD scan;  // 0: the virtual key alone, as some programs send it
    bool extended;
    const char* name;
  } cases[] = {
      {VK_END, 0x4F, false, "numpad_1"},  // keypad 1 with Num Lock off
      {VK_END, 0x4F, true, "end"},
      {VK_END, 0, false, "end"},
      {VK_RETURN, 0x1C, true, "numpad_enter"},
      {VK_RETURN, 0x1C, false, "enter"},
      {VK_NUMPAD1, 0x4F, false, "numpad_1"},
      {VK_ADD, 0x4E, false, "numpad_add"},
  };
  Journal journal;
  LowLevelInputHook hook;
  hook.start(journal.callbacks());
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    for (const bool down : {true, false}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = c.vk;
      in.ki.wScan = c.scan;
      in.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (c.extended ? KEYEVENTF_EXTENDEDKEY : 0);
      ASSERT_EQ(SendInput(1, &in, sizeof(in)), 1u);
      expected.push_back((down ? "press " : "release ") + std::string(c.name));
    }
  }
  ASSERT_TRUE(test::pump_until([&] { return journal.lines().size() >= expected.size(); }))
      << ::testing::PrintToString(journal.lines());
  EXPECT_EQ(journal.lines(), expected);
}

TEST_F(Win32InputHookTest, AHeldKeysRepeatedDownsArePressedOnce) {
  Journal journal;
  LowLevelInputHook hook;
  hook.start(journal.callbacks());
  // A held key: Windows repeats its down until the key goes up.
  for (int i = 0; i < 5; ++i) send_foreign_key(VK_F6, true);
  send_foreign_key(VK_F6, false);
  send_foreign_key(VK_F6, true);
  send_foreign_key(VK_F6, true);
  send_foreign_key(VK_F6, false);
  ASSERT_TRUE(test::pump_until([&] {
    const auto lines = journal.lines();
    return std::count(lines.begin(), lines.end(), "release f6") == 2;
  })) << ::testing::PrintToString(journal.lines());
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{"press f6", "release f6", "press f6", "release f6"}));
}

TEST_F(Win32InputHookTest, StopEndsDeliveryAndTheHookStartsAgain) {
  Journal journal;
  LowLevelInputHook hook;
  hook.start(journal.callbacks());
  hook.stop();
  hook.stop();  // idempotent
  send_foreign_key(VK_F9, true);
  send_foreign_key(VK_F9, false);

  Journal second;
  hook.start(second.callbacks());
  send_foreign_key(VK_F10, true);
  send_foreign_key(VK_F10, false);
  ASSERT_TRUE(test::pump_until([&] { return second.has("release f10"); }));
  EXPECT_TRUE(journal.lines().empty()) << ::testing::PrintToString(journal.lines());
}

TEST_F(Win32InputHookTest, AStopFromInsideACallbackDoesNotHang) {
  LowLevelInputHook hook;
  std::atomic<bool> stopped{false};
  InputHookCallbacks callbacks;
  callbacks.on_key_press = [&](const KeyIdentity&) {
    hook.stop();
    stopped = true;
  };
  hook.start(callbacks);
  send_foreign_key(VK_F11, true);
  send_foreign_key(VK_F11, false);
  EXPECT_TRUE(test::pump_until([&] { return stopped.load(); }));
}

// The whole road: foreign F8 toggles through the manager, our own F8 (as the
// engine would press it) never does.
TEST_F(Win32InputHookTest, HotkeyManagerTogglesOnForeignInputOnly) {
  HotkeyManager manager(std::make_shared<LowLevelInputHook>());
  SpamConfig record;
  record.toggle_key_name = "F8";
  record.right_click_hold_key_name = "MOUSE_4";
  record.right_click_hold_enabled = true;
  manager.apply(record);
  std::atomic<int> toggles{0};
  std::atomic<int> hold_starts{0};
  auto kept15 = manager.on_event([&](const HotkeyEvent& event) {
    if (event.kind == HotkeyEvent::Kind::press && event.binding == Binding::toggle) ++toggles;
    if (event.kind == HotkeyEvent::Kind::hold_start) ++hold_starts;
  });
  manager.start();

  SendInputSynthesizer ours;
  ASSERT_TRUE(ours.press(KeyIdentity::special("f8")));
  ASSERT_TRUE(ours.release(KeyIdentity::special("f8")));
  ASSERT_TRUE(ours.click(MouseButton::x1()));
  send_foreign_key(VK_F8, true);
  send_foreign_key(VK_F8, false);
  send_foreign_button(MOUSEEVENTF_XDOWN, XBUTTON1);
  ASSERT_TRUE(test::pump_until([&] { return hold_starts.load() == 1; }));
  EXPECT_EQ(toggles.load(), 1);
  EXPECT_TRUE(manager.active(Binding::right_click_hold));
  send_foreign_button(MOUSEEVENTF_XUP, XBUTTON1);
  EXPECT_TRUE(test::pump_until([&] { return !manager.active(Binding::right_click_hold); }));
  manager.stop();
}

}  // namespace
}  // namespace quorvik::platform

namespace quorvik::platform {
namespace {

// The stamped events a recording reads: the hook's own time of each event
// (the system's tick clock), the keyboard's repeats marked, the pointer at a
// button's press, and our own input left out.
TEST_F(Win32InputHookTest, StampedEventsCarryTheirTimeRepeatsAndThePointer) {
  std::mutex mutex;
  std::vector<InputEvent> seen;
  Journal journal;
  InputHookCallbacks callbacks = journal.callbacks();
  callbacks.on_input = [&](const InputEvent& event) {
    const std::lock_guard lock(mutex);
    seen.push_back(event);
  };
  LowLevelInputHook hook;
  hook.start(callbacks);
  SendInputSynthesizer ours;
  ASSERT_TRUE(SetCursorPos(123, 45));
  const DWORD before = GetTickCount();
  ASSERT_TRUE(ours.press(KeyIdentity::special("f7")));
  ASSERT_TRUE(ours.release(KeyIdentity::special("f7")));
  send_foreign_key(VK_F8, true);
  send_foreign_key(VK_F8, true);  // the keyboard's repeat
  send_foreign_key(VK_F8, false);
  send_foreign_button(MOUSEEVENTF_XDOWN, XBUTTON1);
  send_foreign_button(MOUSEEVENTF_XUP, XBUTTON1);
  ASSERT_TRUE(test::pump_until([&] { return journal.has("button x1 up"); }))
      << ::testing::PrintToString(journal.lines());
  const DWORD after = GetTickCount();
  hook.stop();

  const std::lock_guard lock(mutex);
  ASSERT_EQ(seen.size(), 5u);
  const bool repeats[] = {false, true, false, false, false};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].repeat, repeats[i]);
    EXPECT_FALSE(seen[i].ours);
    // The tick clock of the system, as GetTickCount reads it (a second's
    // slack: the stamp may be the server's reading of the same clock).
    const auto since = static_cast<std::int32_t>(seen[i].time_ms - before);
    EXPECT_GE(since, -1000);
    EXPECT_LE(since, static_cast<std::int32_t>(after - before) + 1000);
    if (i > 0) {
      EXPECT_GE(static_cast<std::int32_t>(seen[i].time_ms - seen[i - 1].time_ms), 0);
    }
  }
  EXPECT_EQ(seen[0].key, KeyIdentity::special("f8"));
  EXPECT_EQ(seen[3].key, KeyIdentity::mouse(MouseButton::x1()));
  EXPECT_EQ(seen[3].pointer, (ScreenPoint{123, 45}));
  EXPECT_FALSE(seen[4].pointer);
}

}  // namespace
}  // namespace quorvik::platform
