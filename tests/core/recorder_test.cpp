// The recorder: which presses become slots, their chord texts, and the
// delays taken from the input's own time stamps.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/recorder.h"

namespace quorvik::testing {
namespace {

KeyIdentity key(const char* name) { return KeyIdentity::special(name); }
KeyIdentity chr(char32_t ch) { return KeyIdentity::character(ch); }
KeyIdentity mouse(MouseButton button) { return KeyIdentity::mouse(button); }

InputEvent down(KeyIdentity k, std::uint32_t time_ms) {
  InputEvent event;
  event.key = std::move(k);
  event.pressed = true;
  event.time_ms = time_ms;
  return event;
}
InputEvent up(KeyIdentity k, std::uint32_t time_ms) {
  InputEvent event = down(std::move(k), time_ms);
  event.pressed = false;
  return event;
}

struct VocabularyCase {
  KeyIdentity key;
  std::vector<std::string> held;
  std::optional<std::string> text;
};

TEST(RecorderVocabulary, EachKeyGetsTheSlotTextThatPressesItBack) {
  const std::vector<VocabularyCase> cases = {
      {chr(U'1'), {}, "1"},
      {chr(U'a'), {}, "a"},
      {chr(U'c'), {"ctrl"}, "ctrl+c"},
      {chr(U'1'), {"shift"}, "shift+1"},
      // The chord names its modifiers in one order, however they went down.
      {chr(U's'), {"alt", "shift", "ctrl"}, "ctrl+shift+alt+s"},
      {chr(U'+'), {"ctrl"}, "ctrl++"},
      {chr(U'\u00e9'), {}, "\u00e9"},
      {key("f5"), {}, "F5"},
      {key("f5"), {"ctrl"}, "ctrl+F5"},
      {key("page_up"), {}, "PAGE_UP"},
      {key("space"), {}, "SPACE"},
      {key("enter"), {"alt"}, "alt+ENTER"},
      // Other held keys are no chord modifiers.
      {chr(U'x'), {"super", "caps_lock"}, "x"},
      {mouse(MouseButton::left()), {}, "MOUSE_LEFT"},
      {mouse(MouseButton::x2()), {}, "MOUSE_5"},
      {mouse(MouseButton::right()), {"shift"}, "shift+MOUSE_RIGHT"},
      {key("numpad_enter"), {}, "NUMPAD_ENTER"},
      {key("numpad_5"), {"ctrl"}, "ctrl+NUMPAD_5"},
      // Keys no slot can press: left out.
      {key("kp_begin"), {}, std::nullopt},
      {key("menu"), {"ctrl"}, std::nullopt},
      {mouse(MouseButton::other(12)), {}, std::nullopt},
  };
  for (const VocabularyCase& c : cases) {
    SCOPED_TRACE(c.key.text());
    EXPECT_EQ(Recorder::slot_text(c.key, c.held), c.text);
    if (c.text) {
      EXPECT_TRUE(parse_key_chord(*c.text));
    }
  }
}

TEST(Recorder, PressesBecomeSlotsWithTheTimeToTheNextPressAsTheirDelay) {
  Recorder recorder({key("f6"), key("f8")});
  const Recorder::Context counts;
  Recorder::Context on_window;
  on_window.at = SlotPoint{0.25, 0.75};
  Recorder::Context elsewhere;
  elsewhere.counts = false;

  struct Step {
    InputEvent event;
    Recorder::Context context;
    Recorder::Outcome outcome;
  };
  InputEvent repeat = down(chr(U'1'), 1040);
  repeat.repeat = true;
  InputEvent ours = down(chr(U'3'), 1100);
  ours.ours = true;
  using O = Recorder::Outcome;
  const std::vector<Step> steps = {
      {down(chr(U'1'), 1000), counts, O::recorded},
      // Held: the keyboard's repeats, flagged or not, are one press.
      {down(chr(U'1'), 1030), counts, O::ignored},
      {repeat, counts, O::ignored},
      {up(chr(U'1'), 1050), counts, O::ignored},
      {ours, counts, O::ignored},
      // A modifier alone is no slot; with a key it makes the chord.
      {down(key("ctrl"), 1200), counts, O::ignored},
      {down(chr(U'c'), 1250), counts, O::recorded},
      {up(chr(U'c'), 1260), counts, O::ignored},
      {up(key("ctrl"), 1270), counts, O::ignored},
      // The program's own keys, and presses outside the target window.
      {down(key("f8"), 1300), counts, O::ignored},
      {down(chr(U'9'), 1310), elsewhere, O::ignored},
      {down(mouse(MouseButton::left()), 1400), on_window, O::recorded},
      {up(mouse(MouseButton::left()), 1420), on_window, O::ignored},
      {down(key("f5"), 1500), counts, O::recorded},
      {down(key("f6"), 1800), counts, O::ignored},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event.key.text() + " at " + std::to_string(step.event.time_ms));
    EXPECT_EQ(recorder.feed(step.event, step.context), step.outcome);
  }

  const std::vector<KeySlot> slots = recorder.slots();
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[0], (KeySlot{"1", 250}));
  EXPECT_EQ(slots[1], (KeySlot{"ctrl+c", 150}));
  EXPECT_EQ(slots[2], (KeySlot{"MOUSE_LEFT", 100, SlotPoint{0.25, 0.75}}));
  // The last press: the record's own delay.
  EXPECT_EQ(slots[3], (KeySlot{"F5", std::nullopt}));
}

TEST(Recorder, EscapeAsksToCancelAndDelaysSpanTheStampsWrapAround) {
  Recorder recorder;
  EXPECT_EQ(recorder.feed(down(chr(U'q'), 0xFFFFFFF0u), {}), Recorder::Outcome::recorded);
  EXPECT_EQ(recorder.feed(down(chr(U'w'), 0x00000010u), {}), Recorder::Outcome::recorded);
  EXPECT_EQ(recorder.slots().front().delay_ms, 32);
  // Also outside the target window, and held with a modifier.
  Recorder::Context elsewhere;
  elsewhere.counts = false;
  EXPECT_EQ(recorder.feed(down(key("shift"), 40), elsewhere), Recorder::Outcome::ignored);
  EXPECT_EQ(recorder.feed(down(key("esc"), 50), elsewhere), Recorder::Outcome::cancel);
  EXPECT_EQ(recorder.size(), 2u);
}

TEST(Recorder, TheClickThatEndedTheRecordingOnOurButtonIsLeftOut) {
  Recorder recorder;
  recorder.feed(down(mouse(MouseButton::left()), 100), {});
  recorder.feed(down(chr(U'e'), 300), {});
  recorder.feed(down(mouse(MouseButton::left()), 700), {});
  recorder.forget_clicks_at(300);  // a key of that stamp stays
  recorder.forget_clicks_at(700);
  const std::vector<KeySlot> slots = recorder.slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0], (KeySlot{"MOUSE_LEFT", 200}));
  EXPECT_EQ(slots[1], (KeySlot{"e", std::nullopt}));
}

}  // namespace
}  // namespace quorvik::testing
