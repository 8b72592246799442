// The system's key state as the synthesiser reads it: a modifier the user
// holds (a key-down from outside, without our tag) counts as down whichever
// side it is on, and a chord leaves that modifier to the user.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>

#include "quorvik/config.h"
#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/spam_engine.h"
#include "test_window.h"

namespace quorvik::platform {
namespace {

// A key stroke as another program or a keyboard sends it: no dwExtraInfo tag.
bool send_user_key(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  const bool extended = vk == VK_RCONTROL || vk == VK_RMENU;
  in.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return SendInput(1, &in, sizeof(INPUT)) == 1;
}

bool async_down(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// Holds the key down as a keyboard does, repeating the key-down until the
// system shows it down: under Wine the first input after a window comes to
// the front can be lost.
bool hold_user_key(WORD vk, const std::function<bool()>& seen_down) {
  auto next_down = std::chrono::steady_clock::now();
  return test::pump_until(
      [&] {
        if (seen_down()) return true;
        if (std::chrono::steady_clock::now() >= next_down) {
          send_user_key(vk, true);
          next_down += std::chrono::milliseconds(100);
        }
        return false;
      },
      std::chrono::seconds(10));
}

TEST(Win32KeyState, AModifierHeldOnEitherSideCountsAsDown) {
  test::TestWindow window(L"Quorvik key state test");
  ASSERT_TRUE(window.bring_to_front());
  SendInputSynthesizer synth;
  const struct {
    WORD vk;
    const char* name;
  } cases[] = {
      {VK_LCONTROL, "ctrl"}, {VK_RCONTROL, "ctrl"}, {VK_LSHIFT, "shift"},
      {VK_RSHIFT, "shift"},  {VK_LMENU, "alt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " by vk " << c.vk);
    const KeyIdentity key = KeyIdentity::special(c.name);
    ASSERT_TRUE(test::pump_until([&] { return !synth.key_is_down(key); }));
    EXPECT_TRUE(hold_user_key(c.vk, [&] { return synth.key_is_down(key); }));
    ASSERT_TRUE(send_user_key(c.vk, false));
    EXPECT_TRUE(test::pump_until([&] { return !synth.key_is_down(key); }));
  }
  // Keys that are not held, and keys it cannot ask about.
  EXPECT_FALSE(synth.key_is_down(KeyIdentity::special("f7")));
  EXPECT_FALSE(synth.key_is_down(KeyIdentity::character(U'q')));
  EXPECT_FALSE(synth.key_is_down(KeyIdentity::special("no_such_key")));
}

// A run of the chord "shift+q" into an edit control: capital Qs, Shift up at
// the end; with Shift held by the user all the same, and Shift still down.
TEST(Win32KeyState, AChordLeavesTheModifierTheUserHoldsAlone) {
  for (const bool user_holds_shift : {false, true}) {
    SCOPED_TRACE(user_holds_shift ? "Shift held by the user" : "Shift not held");
    test::TestWindow window(L"Quorvik chord test");
    ASSERT_TRUE(window.bring_to_front());
    if (user_holds_shift) {
      ASSERT_TRUE(hold_user_key(VK_LSHIFT, [] { return async_down(VK_SHIFT); }));
    }

    SpamEngineOptions options;
    options.stop_signal_factory = win32_stop_signal_factory();
    SpamEngine engine(std::make_shared<SendInputSynthesizer>(), nullptr, options);
    SpamConfig config;
    config.key_slots = {{"shift+q", std::nullopt}};
    config.spam_spacebar = false;
    config.spam_left_click = false;
    config.spam_right_click = false;
    config.delay_ms = 10;
    config.humanize_timing = false;
    config.target_windows = {};
    ASSERT_TRUE(engine.start(RunMode::cycle, config));
    const bool typed = test::pump_until([&] { return window.edit_text().size() >= 4; });
    EXPECT_TRUE(engine.stop());
    // What the last press typed may arrive after the stop.
    test::pump_until([] { return false; }, std::chrono::milliseconds(100));
    const std::wstring text = window.edit_text();
    const bool shift_after = async_down(VK_SHIFT);
    if (user_holds_shift) send_user_key(VK_LSHIFT, false);
    test::pump_until([] { return !async_down(VK_SHIFT); });

    ASSERT_TRUE(typed) << "typed: " << text.size() << " characters";
    EXPECT_EQ(text, std::wstring(text.size(), L'Q'));
    EXPECT_EQ(shift_after, user_holds_shift)
        << (user_holds_shift ? "the user's Shift was released" : "Shift left down");
    EXPECT_FALSE(async_down('Q')) << "Q left down";
  }
}

}  // namespace
}  // namespace quorvik::platform
