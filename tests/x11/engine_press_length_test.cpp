// The press length on the real synthesiser, measured where a game would see
// it: by the X server's time stamps of the events a window receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/spam_engine.h"
#include "quorvik/timing.h"
#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;
using quorvik::testing::WindowEvent;

bool is_down(const WindowEvent& e) {
  return e.type == WindowEvent::Type::key_press || e.type == WindowEvent::Type::button_press;
}

// One press as the window saw it, in the server's milliseconds.
struct Stroke {
  std::string what;
  unsigned long down = 0;
  unsigned long up = 0;
};

// Runs the engine over the window for `cycles` cycles, stops, and answers
// the presses the window saw of keys (without modifiers) and the left
// button, each with its release; the last, which the stop may have cut
// short, is left out.
std::vector<Stroke> strokes_seen(TestWindow& window, const SpamConfig& config,
                                 std::int64_t cycles) {
  auto synth = std::make_shared<X11InputSynthesizer>(nullptr);
  SpamEngine engine(synth);
  EXPECT_TRUE(engine.start(RunMode::cycle, config));
  EXPECT_TRUE(wait_until([&] { return engine.stats().cycles_completed >= cycles; }));
  EXPECT_TRUE(engine.stop());
  EXPECT_TRUE(synth->sync());

  // Everything has arrived once every down has its up.
  const std::size_t actions =
      config.key_slots.size() + (config.spam_spacebar ? 1 : 0) + (config.spam_left_click ? 1 : 0);
  std::vector<WindowEvent> events;
  EXPECT_TRUE(wait_until([&] {
    events.clear();
    for (const WindowEvent& e : window.events()) {
      const bool key =
          e.type == WindowEvent::Type::key_press || e.type == WindowEvent::Type::key_release;
      if ((key && e.keysym != "Shift_L" && e.keysym != "Shift_R") || (!key && e.code == 1)) {
        events.push_back(e);
      }
    }
    return events.size() >= static_cast<std::size_t>(cycles) * actions * 2 &&
           events.size() % 2 == 0;
  }));

  std::vector<Stroke> strokes;
  for (std::size_t i = 0; i + 1 < events.size(); i += 2) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(is_down(events[i]));
    EXPECT_FALSE(is_down(events[i + 1])) << "a press before the release of the one before";
    EXPECT_EQ(events[i + 1].code, events[i].code);
    strokes.push_back(
        {events[i].key.empty() ? "button 1" : events[i].key, events[i].time, events[i + 1].time});
  }
  if (!strokes.empty()) strokes.pop_back();
  return strokes;
}

TEST(EnginePressLengthTest, EveryKeyAndClickIsHeldForThePressLength) {
  constexpr std::int64_t delay_ms = 60;
  constexpr std::int64_t length_ms = 33;
  TestWindow window("Quorvik press length test");
  ASSERT_TRUE(window.wait_until_focused());
  const SpamConfig config{
      .key_slots = {{"a", std::nullopt}, {"s", std::nullopt}},
      .spam_spacebar = true,
      .spam_left_click = true,
      .spam_right_click = false,
      .delay_ms = delay_ms,
      .humanize_timing = false,
      .press_length_ms = length_ms,
  };
  const std::vector<Stroke> strokes = strokes_seen(window, config, 5);
  ASSERT_GE(strokes.size(), 5u * 4u - 1u);

  unsigned long shortest = strokes.front().up - strokes.front().down;
  std::vector<unsigned long> intervals;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    SCOPED_TRACE(strokes[i].what + " #" + std::to_string(i));
    const unsigned long held = strokes[i].up - strokes[i].down;
    shortest = std::min(shortest, held);
    EXPECT_GE(held, static_cast<unsigned long>(length_ms));
    if (i > 0) intervals.push_back(strokes[i].down - strokes[i - 1].down);
  }
  // The hold lies inside the interval: presses stay one delay apart (60 ms,
  // not 60 + 33). The median shrugs off a moment the machine was busy.
  std::sort(intervals.begin(), intervals.end());
  const unsigned long median = intervals[intervals.size() / 2];
  EXPECT_GE(median, static_cast<unsigned long>(delay_ms - 2));
  EXPECT_LE(median, static_cast<unsigned long>(delay_ms + length_ms / 2));
  std::printf(
      "press length %lld ms, delay %lld ms: %zu presses, shortest hold %lu ms, median "
      "interval %lu ms (X server time)\n",
      static_cast<long long>(length_ms), static_cast<long long>(delay_ms), strokes.size(), shortest,
      median);
}

// Humanized holds are drawn at 30 ms or more, and each counts from the
// press's arrival at the server: no hold the window sees is shorter.
TEST(EnginePressLengthTest, HumanizedHoldsAreNeverShorterThanTheLeastHold) {
  TestWindow window("Quorvik humanized hold test");
  ASSERT_TRUE(window.wait_until_focused());
  const SpamConfig config{
      .key_slots = {{"a", std::nullopt}, {"s", std::nullopt}},
      .spam_spacebar = true,
      .spam_left_click = false,
      .spam_right_click = false,
      .delay_ms = 10,
      .humanize_timing = true,
      .timing_variance = 0.1,
  };
  const std::vector<Stroke> strokes = strokes_seen(window, config, 6);
  ASSERT_GE(strokes.size(), 6u * 3u - 1u);
  unsigned long shortest = strokes.front().up - strokes.front().down;
  for (const Stroke& s : strokes) {
    SCOPED_TRACE(s.what);
    shortest = std::min(shortest, s.up - s.down);
    EXPECT_GE(s.up - s.down, static_cast<unsigned long>(TimingModel::HOLD_MIN_MS));
  }
  std::printf("humanized holds: %zu presses, shortest %lu ms (X server time)\n", strokes.size(),
              shortest);
}

}  // namespace
}  // namespace quorvik::platform
