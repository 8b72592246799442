// The synthesiser's events, checked on a recording SendInput: scan codes of
// the layout, the extended-key flag, Shift around characters that need it,
// our tag, and the clean-up after a short insert.

#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "quorvik/platform/win32/win32_keymap.h"

namespace quorvik::platform {
namespace {

HKL us_layout() {
  static const HKL LAYOUT = LoadKeyboardLayoutW(L"00000409", 0);
  return LAYOUT;
}

struct Recorder {
  std::vector<std::vector<INPUT>> batches;
  std::vector<unsigned> answers;  // how many of each batch "go in"; default all

  SendInputSynthesizer::SendFn send() {
    return [this](unsigned count, INPUT* inputs) {
      batches.emplace_back(inputs, inputs + count);
      const std::size_t n = batches.size() - 1;
      return n < answers.size() ? std::min(answers[n], count) : count;
    };
  }
};

SendInputSynthesizer make(Recorder& recorder) {
  return SendInputSynthesizer(recorder.send(), [] { return us_layout(); });
}

struct KeyStroke {
  WORD scan;
  bool up;
  bool extended;
};

KeyStroke stroke(const INPUT& in) {
  EXPECT_EQ(in.type, static_cast<DWORD>(INPUT_KEYBOARD));
  EXPECT_EQ(in.ki.dwExtraInfo, QUORVIK_INPUT_TAG);
  EXPECT_TRUE(in.ki.dwFlags & KEYEVENTF_SCANCODE);
  return {in.ki.wScan, (in.ki.dwFlags & KEYEVENTF_KEYUP) != 0,
          (in.ki.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0};
}

TEST(Win32KeyMap, EverySpecialKeyNameHasAVirtualKeyAndBack) {
  for (const auto& [stored, symbolic] : SPECIAL_KEY_NAMES) {
    const auto vk = vk_for_special(symbolic);
    ASSERT_TRUE(vk) << symbolic;
    // Back as the hook sees the key go out: with the scan code and the
    // extended flag it is sent with.
    const KeyFlags flags{is_extended_special(symbolic), true};
    EXPECT_EQ(key_for_vk(*vk, us_layout(), flags), KeyIdentity::special(symbolic)) << stored;
  }
  EXPECT_EQ(vk_for_special("f24"), VK_F24);
  EXPECT_FALSE(vk_for_special("f25"));
  EXPECT_FALSE(vk_for_special("f"));
  EXPECT_FALSE(vk_for_special("no_such_key"));
}

TEST(Win32KeyMap, HookNamesKeysByTheirUnshiftedCharacterOrBySide) {
  const KeyFlags plain{false, true};
  const KeyFlags extended{true, true};
  const KeyFlags unscanned{false, false};  // a virtual key sent alone
  const struct {
    WORD vk;
    KeyIdentity key;
    KeyFlags flags{false, true};
  } cases[] = {
      {'A', KeyIdentity::character(U'a')},  // the letter key, lower-cased
      {'1', KeyIdentity::character(U'1')},  // not "!", whatever Shift does
      {VK_OEM_2, KeyIdentity::character(U'/')},
      {VK_SHIFT, KeyIdentity::special("shift")},
      {VK_LSHIFT, KeyIdentity::special("shift")},
      {VK_RSHIFT, KeyIdentity::special("shift_r")},
      {VK_RCONTROL, KeyIdentity::special("ctrl_r")},
      {VK_F13, KeyIdentity::special("f13")},
      {VK_RETURN, KeyIdentity::special("enter")},
      // The keypad shares virtual keys with the main block: the E0 prefix
      // tells them apart, and with Num Lock off its digits report navigation
      // keys.
      {VK_RETURN, KeyIdentity::special("numpad_enter"), extended},
      {VK_NUMPAD7, KeyIdentity::special("numpad_7")},
      {VK_DECIMAL, KeyIdentity::special("numpad_decimal")},
      {VK_END, KeyIdentity::special("numpad_1"), plain},
      {VK_CLEAR, KeyIdentity::special("numpad_5"), plain},
      {VK_DELETE, KeyIdentity::special("numpad_decimal"), plain},
      {VK_END, KeyIdentity::special("end"), extended},
      {VK_END, KeyIdentity::special("end"), unscanned},
      {VK_DIVIDE, KeyIdentity::special("numpad_divide"), extended},
      {0xFF, KeyIdentity::special("vk255")},  // neither a character nor a name
  };
  for (const auto& c : cases) {
    EXPECT_EQ(key_for_vk(c.vk, us_layout(), c.flags), c.key)
        << "vk " << c.vk << (c.flags.extended ? " extended" : "")
        << (c.flags.scanned ? "" : " without scan code");
  }
}

TEST(Win32Synthesizer, SpecialKeysGoOutAsScanCodesWithTheExtendedFlagWhereDue) {
  const struct {
    const char* name;
    WORD scan;
    bool extended;
  } cases[] = {
      {"f6", 0x40, false},
      {"space", 0x39, false},
      {"esc", 0x01, false},
      {"left", 0x4B, true},
      {"delete", 0x53, true},
      {"page_up", 0x49, true},
      {"ctrl_r", 0x1D, true},
      {"shift", 0x2A, false},
      // Keypad Enter is Enter's virtual key with the E0 prefix.
      {"numpad_enter", 0x1C, true},
      {"numpad_1", 0x4F, false},
      {"numpad_divide", 0x35, true},
      {"numpad_add", 0x4E, false},
  };
  for (const auto& c : cases) {
    Recorder recorder;
    auto synth = make(recorder);
    ASSERT_TRUE(synth.press(KeyIdentity::special(c.name))) << c.name;
    ASSERT_TRUE(synth.release(KeyIdentity::special(c.name))) << c.name;
    ASSERT_EQ(recorder.batches.size(), 2u);
    ASSERT_EQ(recorder.batches[0].size(), 1u);
    const KeyStroke down = stroke(recorder.batches[0][0]);
    const KeyStroke up = stroke(recorder.batches[1][0]);
    EXPECT_EQ(down.scan, c.scan) << c.name;
    EXPECT_EQ(down.extended, c.extended) << c.name;
    EXPECT_FALSE(down.up);
    EXPECT_TRUE(up.up);
    EXPECT_EQ(up.scan, c.scan);
  }
}

TEST(Win32Synthesizer, CharactersUseTheirKeyWithShiftOnlyAroundTheKeyDown) {
  Recorder recorder;
  auto synth = make(recorder);
  ASSERT_TRUE(synth.press(KeyIdentity::character(U'a')));
  ASSERT_TRUE(synth.press(KeyIdentity::character(U'!')));
  ASSERT_TRUE(synth.release(KeyIdentity::character(U'!')));
  ASSERT_EQ(recorder.batches.size(), 3u);

  ASSERT_EQ(recorder.batches[0].size(), 1u);
  EXPECT_EQ(stroke(recorder.batches[0][0]).scan, 0x1E);  // A

  // "!" is Shift+1 on this layout: Shift down, 1 down, Shift up.
  const auto& bang = recorder.batches[1];
  ASSERT_EQ(bang.size(), 3u);
  EXPECT_EQ(stroke(bang[0]).scan, 0x2A);
  EXPECT_FALSE(stroke(bang[0]).up);
  EXPECT_EQ(stroke(bang[1]).scan, 0x02);
  EXPECT_FALSE(stroke(bang[1]).up);
  EXPECT_EQ(stroke(bang[2]).scan, 0x2A);
  EXPECT_TRUE(stroke(bang[2]).up);

  // The release lets go of the key alone.
  ASSERT_EQ(recorder.batches[2].size(), 1u);
  EXPECT_EQ(stroke(recorder.batches[2][0]).scan, 0x02);
  EXPECT_TRUE(stroke(recorder.batches[2][0]).up);
}

// A chord's Shift held by us around a character that needs Shift anyway
// ("shift+!" as "shift++" would be): the character's key goes down alone, so
// Shift stays down until the chord lets go of it.
TEST(Win32Synthesizer, ACharacterLeavesAShiftWeHoldDown) {
  Recorder recorder;
  auto synth = make(recorder);
  const KeyIdentity shift = KeyIdentity::special("shift");
  ASSERT_TRUE(synth.press(shift));
  ASSERT_TRUE(synth.press(KeyIdentity::character(U'!')));
  ASSERT_TRUE(synth.release(KeyIdentity::character(U'!')));
  ASSERT_TRUE(synth.release(shift));
  std::vector<std::pair<WORD, bool>> strokes;
  for (const auto& batch : recorder.batches) {
    for (const INPUT& in : batch) strokes.emplace_back(stroke(in).scan, stroke(in).up);
  }
  const std::vector<std::pair<WORD, bool>> expected = {
      {0x2A, false}, {0x02, false}, {0x02, true}, {0x2A, true}};
  EXPECT_EQ(strokes, expected);
}

// The foreground window (and with it the keyboard layout) may change while a
// key is held; the release must let go of the key that went down.
TEST(Win32Synthesizer, AReleaseSendsTheKeyItsPressSentWhateverTheLayoutIsNow) {
  Recorder recorder;
  int layout_asked = 0;
  SendInputSynthesizer synth(recorder.send(), [&] {
    ++layout_asked;
    return us_layout();
  });
  for (const KeyIdentity& key : {KeyIdentity::character(U'y'), KeyIdentity::special("f6")}) {
    recorder.batches.clear();
    layout_asked = 0;
    ASSERT_TRUE(synth.press(key)) << key.text();
    ASSERT_TRUE(synth.release(key)) << key.text();
    EXPECT_EQ(layout_asked, 1) << key.text() << ": the release looked up the layout again";
    ASSERT_EQ(recorder.batches.size(), 2u);
    const INPUT& down = recorder.batches[0].back();
    ASSERT_EQ(recorder.batches[1].size(), 1u);
    const INPUT& up = recorder.batches[1][0];
    EXPECT_EQ(up.ki.wVk, down.ki.wVk) << key.text();
    EXPECT_EQ(up.ki.wScan, down.ki.wScan) << key.text();
    EXPECT_EQ(up.ki.dwFlags, down.ki.dwFlags | KEYEVENTF_KEYUP) << key.text();
  }
  // A key released twice, or never pressed, still goes out by the layout.
  recorder.batches.clear();
  ASSERT_TRUE(synth.release(KeyIdentity::character(U'y')));
  ASSERT_EQ(recorder.batches.size(), 1u);
  EXPECT_TRUE(stroke(recorder.batches[0][0]).up);
}

// The gate is the last look before SendInput: after the layout lookup, once
// per press, and never asked for a release, which always goes.
TEST(Win32Synthesizer, TheSendGateHoldsPressesBackButNeverAReleaseOrTheLayoutLookup) {
  Recorder recorder;
  std::vector<std::string> order;
  SendInputSynthesizer synth(
      [&](unsigned count, INPUT* inputs) {
        order.emplace_back("send");
        return recorder.send()(count, inputs);
      },
      [&] {
        order.emplace_back("layout");
        return us_layout();
      });
  bool open = true;
  synth.set_send_gate([&] {
    order.emplace_back("gate");
    return open;
  });
  const KeyIdentity a = KeyIdentity::character(U'a');
  ASSERT_TRUE(synth.press(a));
  EXPECT_EQ(order, (std::vector<std::string>{"layout", "gate", "send"}));

  open = false;
  order.clear();
  EXPECT_TRUE(synth.release(a)) << "a closed gate kept a release back";
  EXPECT_EQ(order, (std::vector<std::string>{"send"}));
  recorder.batches.clear();
  EXPECT_FALSE(synth.press(KeyIdentity::special("f6")));
  EXPECT_FALSE(synth.press(KeyIdentity::mouse(MouseButton::left())));
  EXPECT_FALSE(synth.click(MouseButton::right()));
  EXPECT_TRUE(synth.release(KeyIdentity::mouse(MouseButton::left())));
  ASSERT_EQ(recorder.batches.size(), 1u) << "a press went out through a closed gate";
  EXPECT_EQ(recorder.batches[0][0].mi.dwFlags, static_cast<DWORD>(MOUSEEVENTF_LEFTUP));

  // A gate that throws holds the press back too; an empty one lets all go.
  synth.set_send_gate([]() -> bool { throw std::runtime_error("no answer"); });
  EXPECT_FALSE(synth.press(a));
  synth.set_send_gate(nullptr);
  EXPECT_TRUE(synth.press(a));
  EXPECT_TRUE(synth.release(a));
}

TEST(Win32Synthesizer, KeysNoKeyCanTypeFailWithoutSendingAnything) {
  Recorder recorder;
  auto synth = make(recorder);
  EXPECT_FALSE(synth.press(KeyIdentity::special("no_such_key")));
  EXPECT_FALSE(synth.press(KeyIdentity::character(U'\u00e9')));  // no é key on US
  EXPECT_FALSE(synth.press(KeyIdentity::character(U'\U0001F3AE')));
  EXPECT_FALSE(synth.click(MouseButton::other(9)));
  EXPECT_TRUE(recorder.batches.empty());
}

TEST(Win32Synthesizer, MouseButtonsClickWithTheirFlagsAndOurTag) {
  const struct {
    MouseButton button;
    DWORD down;
    DWORD up;
    DWORD data;
  } cases[] = {
      {MouseButton::left(), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},
      {MouseButton::right(), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
      {MouseButton::middle(), MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0},
      {MouseButton::x1(), MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
      {MouseButton::x2(), MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2},
  };
  for (const auto& c : cases) {
    Recorder recorder;
    auto synth = make(recorder);
    ASSERT_TRUE(synth.click(c.button)) << c.button.hook_name();
    ASSERT_EQ(recorder.batches.size(), 1u);
    const auto& batch = recorder.batches[0];
    ASSERT_EQ(batch.size(), 2u);
    for (const INPUT& in : batch) {
      EXPECT_EQ(in.type, static_cast<DWORD>(INPUT_MOUSE));
      EXPECT_EQ(in.mi.dwExtraInfo, QUORVIK_INPUT_TAG);
      EXPECT_EQ(in.mi.mouseData, c.data);
      EXPECT_EQ(in.mi.dx, 0);  // at the pointer: no MOUSEEVENTF_MOVE
      EXPECT_FALSE(in.mi.dwFlags & MOUSEEVENTF_MOVE);
    }
    EXPECT_EQ(batch[0].mi.dwFlags, c.down);
    EXPECT_EQ(batch[1].mi.dwFlags, c.up);
    // press and release of a mouse identity send one half each
    ASSERT_TRUE(synth.press(KeyIdentity::mouse(c.button)));
    ASSERT_TRUE(synth.release(KeyIdentity::mouse(c.button)));
    EXPECT_EQ(recorder.batches[1][0].mi.dwFlags, c.down);
    EXPECT_EQ(recorder.batches[2][0].mi.dwFlags, c.up);
  }
}

// SendInput that inserts fewer events than asked is a failed press; whatever
// went down is released again.
TEST(Win32Synthesizer, AShortInsertFailsAndReleasesWhatWentDown) {
  const struct {
    const char* what;
    std::function<bool(SendInputSynthesizer&)> act;
    unsigned inserted;
    std::vector<WORD> released_scans;  // keyboard clean-up, in order
    DWORD released_mouse;              // mouse clean-up flags, 0 for none
  } cases[] = {
      {"nothing in", [](auto& s) { return s.press(KeyIdentity::character(U'!')); }, 0, {}, 0},
      {"only Shift", [](auto& s) { return s.press(KeyIdentity::character(U'!')); }, 1, {0x2A}, 0},
      {"Shift and 1",
       [](auto& s) { return s.press(KeyIdentity::character(U'!')); },
       2,
       {0x02, 0x2A},
       0},
      {"click half",
       [](auto& s) { return s.click(MouseButton::right()); },
       1,
       {},
       MOUSEEVENTF_RIGHTUP},
      {"key press", [](auto& s) { return s.press(KeyIdentity::special("f6")); }, 0, {}, 0},
  };
  for (const auto& c : cases) {
    Recorder recorder;
    recorder.answers = {c.inserted};
    auto synth = make(recorder);
    EXPECT_FALSE(c.act(synth)) << c.what;
    const bool cleanup = !c.released_scans.empty() || c.released_mouse != 0;
    ASSERT_EQ(recorder.batches.size(), cleanup ? 2u : 1u) << c.what;
    if (!cleanup) continue;
    const auto& undo = recorder.batches[1];
    if (c.released_mouse) {
      ASSERT_EQ(undo.size(), 1u);
      EXPECT_EQ(undo[0].mi.dwFlags, c.released_mouse);
      continue;
    }
    ASSERT_EQ(undo.size(), c.released_scans.size()) << c.what;
    for (std::size_t i = 0; i < undo.size(); ++i) {
      EXPECT_EQ(stroke(undo[i]).scan, c.released_scans[i]) << c.what;
      EXPECT_TRUE(stroke(undo[i]).up) << c.what;
    }
  }
}

}  // namespace
}  // namespace quorvik::platform
