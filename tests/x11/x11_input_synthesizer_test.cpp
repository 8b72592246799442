// The XTest synthesiser typing into a real window on a real X server.

#include "quorvik/platform/x11/x11_input_synthesizer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;
using quorvik::testing::WindowEvent;
using Type = WindowEvent::Type;

class X11InputSynthesizerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_window.wait_until_focused()); }

  // Waits until the window holds `count` key events (modifiers left out).
  std::vector<WindowEvent> _keys(std::size_t count) {
    std::vector<WindowEvent> events;
    wait_until([&] {
      events = _window.key_events_without_modifiers();
      return events.size() >= count;
    });
    return events;
  }

  TestWindow _window;
  X11InputSynthesizer _synth{nullptr};
};

TEST_F(X11InputSynthesizerTest, TypesCharactersWithShiftWhereTheLayoutNeedsIt) {
  // The text each press types, in the window's own reading of the event.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a", "a"}, {"A", "A"}, {"1", "1"}, {"!", "!"}, {" ", " "}, {";", ";"}, {"Z", "Z"},
  };
  for (const auto& [character, typed] : cases) {
    const auto key = KeyIdentity::from_text(character);
    ASSERT_TRUE(key);
    EXPECT_TRUE(_synth.press(*key)) << character;
    EXPECT_TRUE(_synth.release(*key)) << character;
  }
  const auto events = _keys(2 * cases.size());
  ASSERT_EQ(events.size(), 2 * cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const WindowEvent& down = events[2 * i];
    const WindowEvent& up = events[2 * i + 1];
    EXPECT_EQ(down.type, Type::key_press) << cases[i].first;
    EXPECT_EQ(down.text, cases[i].second);
    EXPECT_EQ(up.type, Type::key_release) << cases[i].first;
    EXPECT_EQ(up.code, down.code) << "released another key than pressed: " << cases[i].first;
  }
  // Shift went up again: nothing is left held.
  const auto all = _window.events();
  int shift_balance = 0;
  for (const auto& e : all) {
    if (e.keysym == "Shift_L") shift_balance += e.type == Type::key_press ? 1 : -1;
  }
  EXPECT_EQ(shift_balance, 0);
}

TEST_F(X11InputSynthesizerTest, TypesTheAskedCaseWhileCapsLockIsOn) {
  quorvik::testing::OutsideClient user;
  user.tap(XK_Caps_Lock);
  user.sync();
  const std::vector<std::pair<char32_t, std::string>> cases = {
      {U'a', "a"}, {U'A', "A"}, {U'1', "1"}, {U'!', "!"}};
  for (const auto& [character, typed] : cases) {
    EXPECT_TRUE(_synth.press(KeyIdentity::character(character)));
    EXPECT_TRUE(_synth.release(KeyIdentity::character(character)));
  }
  const auto events = _keys(2 * cases.size());  // Caps Lock is a modifier: left out
  user.tap(XK_Caps_Lock);
  user.sync();
  ASSERT_EQ(events.size(), 2 * cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(events[2 * i].text, cases[i].second);
}

TEST_F(X11InputSynthesizerTest, PressesSpecialKeysByTheirNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"space", "space"},
      {"enter", "Return"},
      {"f6", "F6"},
      {"page_up", "Prior"},
      {"esc", "Escape"},
      {"tab", "Tab"},
      {"insert", "Insert"},
      // A keypad key goes out as the key itself, without Shift: with Num
      // Lock off the client reads the key's first level.
      {"numpad_1", "KP_End"},
      {"numpad_enter", "KP_Enter"},
      {"numpad_multiply", "KP_Multiply"},
  };
  for (const auto& [name, keysym] : cases) {
    EXPECT_TRUE(_synth.press(KeyIdentity::special(name))) << name;
    EXPECT_TRUE(_synth.release(KeyIdentity::special(name))) << name;
  }
  const auto events = _keys(2 * cases.size());
  ASSERT_EQ(events.size(), 2 * cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(events[2 * i].keysym, cases[i].second);
    EXPECT_EQ(events[2 * i].type, Type::key_press);
    EXPECT_EQ(events[2 * i + 1].type, Type::key_release);
  }
}

TEST_F(X11InputSynthesizerTest, LendsASpareKeycodeToACharacterNoKeyMakes) {
  const auto euro = KeyIdentity::from_text("\xE2\x82\xAC");  // €, not on the US layout
  ASSERT_TRUE(euro);
  int lent_keycode = 0;
  {
    X11InputSynthesizer local(nullptr);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(local.press(*euro));
      ASSERT_TRUE(local.release(*euro));
    }
    const auto events = _keys(4);
    ASSERT_EQ(events.size(), 4u);
    for (const auto& e : events) EXPECT_EQ(e.key, "\xE2\x82\xAC");
    EXPECT_EQ(events[2].code, events[0].code) << "the loan is kept for the next press";
    lent_keycode = events[0].code;
  }
  // Given back when the synthesiser goes.
  Display* display = _window.display();
  int per = 0;
  KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(lent_keycode), 1, &per);
  ASSERT_NE(syms, nullptr);
  for (int i = 0; i < per; ++i) EXPECT_EQ(syms[i], static_cast<KeySym>(NoSymbol));
  XFree(syms);
}

TEST_F(X11InputSynthesizerTest, FollowsAMappingChangeOfAnotherClientBeforeTheNextPress) {
  const KeyIdentity a = KeyIdentity::character(U'a');
  const auto first = _synth.tap(a);
  ASSERT_TRUE(first.pressed && first.released);
  const auto before = _keys(2);
  ASSERT_EQ(before.size(), 2u);
  const int a_keycode = before[0].code;

  // Another client turns that key into "ü"; its notice reaches us unasked.
  Display* display = _window.display();
  int per = 0;
  KeySym* old = XGetKeyboardMapping(display, static_cast<KeyCode>(a_keycode), 1, &per);
  ASSERT_NE(old, nullptr);
  std::vector<KeySym> saved(old, old + per);
  XFree(old);
  std::vector<KeySym> changed(saved.size(), NoSymbol);
  changed[0] = XK_udiaeresis;
  if (changed.size() > 1) changed[1] = XK_Udiaeresis;
  XChangeKeyboardMapping(display, a_keycode, per, changed.data(), 1);
  XSync(display, False);

  // The next press types "a" all the same: not by the key that now makes "ü".
  const auto second = _synth.tap(a);
  EXPECT_TRUE(second.pressed && second.released);
  const auto after = _keys(4);
  XChangeKeyboardMapping(display, a_keycode, per, saved.data(), 1);
  XSync(display, False);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2].key, "a");
  EXPECT_NE(after[2].code, a_keycode);
}

TEST_F(X11InputSynthesizerTest, ReportsFailureForKeysItCannotMake) {
  EXPECT_FALSE(_synth.press(KeyIdentity::special("no_such_key")));
  EXPECT_FALSE(_synth.release(KeyIdentity::special("no_such_key")));
  EXPECT_FALSE(_synth.click(MouseButton::other(0)));
}

TEST_F(X11InputSynthesizerTest, ClicksEveryButtonAtThePointer) {
  const std::vector<std::pair<MouseButton, int>> cases = {
      {MouseButton::left(), 1}, {MouseButton::middle(), 2}, {MouseButton::right(), 3},
      {MouseButton::x1(), 8},   {MouseButton::x2(), 9},
  };
  for (const auto& [button, number] : cases) EXPECT_TRUE(_synth.click(button));
  // A press and a release of a mouse identity, as focus hold on a button does.
  EXPECT_TRUE(_synth.press(KeyIdentity::mouse(MouseButton::left())));
  EXPECT_TRUE(_synth.release(KeyIdentity::mouse(MouseButton::left())));

  std::vector<WindowEvent> events;
  ASSERT_TRUE(wait_until([&] {
    events = _window.events();
    return events.size() >= 2 * cases.size() + 2;
  }));
  std::vector<WindowEvent> expected;
  for (const auto& [button, number] : cases) {
    expected.push_back({Type::button_press, number, "", "", ""});
    expected.push_back({Type::button_release, number, "", "", ""});
  }
  expected.push_back({Type::button_press, 1, "", "", ""});
  expected.push_back({Type::button_release, 1, "", "", ""});
  EXPECT_EQ(events, expected);
}

TEST_F(X11InputSynthesizerTest, DestroyingItReleasesKeysStillDown) {
  {
    X11InputSynthesizer local(nullptr);
    ASSERT_TRUE(local.press(KeyIdentity::character(U'q')));
  }
  const auto events = _keys(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::key_press);
  EXPECT_EQ(events[1].type, Type::key_release);
}

TEST(X11InputSynthesizerNoServerTest, FailsWithoutThrowing) {
  X11InputSynthesizer synth(nullptr, ":4999");
  EXPECT_FALSE(synth.press(KeyIdentity::character(U'a')));
  EXPECT_FALSE(synth.release(KeyIdentity::character(U'a')));
  EXPECT_FALSE(synth.click(MouseButton::left()));
  EXPECT_FALSE(synth.sync());
}

}  // namespace
}  // namespace quorvik::platform
