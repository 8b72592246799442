// The press length: with humanized timing off, every key press and click holds
// its key or button down for the record's press_length_ms, inside the interval
// between presses, and a stop releases at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using Kind = fakes::SynthCall::Kind;
using Trigger = StopScript::Trigger;
using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One press as the synthesiser saw it: down, then up of the same key.
struct Stroke {
  std::string key;
  Clock::time_point down;
  Clock::time_point up;
};

// Pairs every press with the release that follows it; fails on a click (the
// plain click has no hold), on a release without a press, and on a second
// press while a key is down (a hold that reached past the next press). The
// last stroke is left out: the stop that ended the run may have cut its hold.
std::vector<Stroke> strokes_of(const fakes::RecordingSynthesizer::Calls& calls) {
  std::vector<Stroke> out;
  const fakes::SynthCall* down = nullptr;
  for (const auto& c : calls) {
    if (c.kind == Kind::click) {
      ADD_FAILURE() << "a click without a hold: " << c.text();
      continue;
    }
    if (c.kind == Kind::press) {
      EXPECT_EQ(down, nullptr) << "pressed while " << down->text() << " was down";
      down = &c;
      continue;
    }
    if (down == nullptr || !(down->key == c.key)) {
      ADD_FAILURE() << "a release without its press: " << c.text();
      continue;
    }
    out.push_back({c.key.text(), down->time, c.time});
    down = nullptr;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

class SpamPressLengthTest : public EngineTest {};

// Keys, Space and both clicks are held for the press length; the presses
// still come one delay apart, because the hold lies inside the interval.
TEST_F(SpamPressLengthTest, KeysAndClicksAreHeldInsideTheInterval) {
  constexpr std::int64_t delay = 100;
  constexpr std::int64_t length = 50;
  _make_engine(/*virtual_time=*/true);
  SpamConfig config = plain_config({{"a"}, {"b"}}, true, true, true, delay);
  config.press_length_ms = length;
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 2; }));
  ASSERT_TRUE(_engine->stop());
  EXPECT_TRUE(_synth->keys_down().empty());

  const std::vector<Stroke> strokes = strokes_of(_synth->calls());
  ASSERT_GE(strokes.size(), 9u);
  const std::vector<std::string> cycle = {"a", "b", "space", "left", "right"};
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(strokes[i].key, cycle[i % cycle.size()]);
    // Counted from the moment the key went down, and the presses one delay
    // apart: a hold added to the delay would make 150.
    EXPECT_EQ(ms_between(strokes[i].down, strokes[i].up), static_cast<double>(length));
    if (i > 0) {
      EXPECT_EQ(ms_between(strokes[i - 1].down, strokes[i].down), double{delay});
    }
  }
}

// A press length at or over the delay holds for the delay only, so the key
// is up again before the next press; a slot delay of 0 keeps the plain tap.
TEST_F(SpamPressLengthTest, ALengthOverTheDelayIsCutToTheDelayAndAZeroDelayTaps) {
  _make_engine(/*virtual_time=*/true);
  SpamConfig config = plain_config({{"a", 0}, {"b", 40}}, false, false, false, 40);
  config.press_length_ms = 400;
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 4; }));
  ASSERT_TRUE(_engine->stop());

  const std::vector<Stroke> strokes = strokes_of(_synth->calls());
  ASSERT_GE(strokes.size(), 7u);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    SCOPED_TRACE(i);
    const double held = ms_between(strokes[i].down, strokes[i].up);
    // "a": a tap, not a hold of 400; "b": cut to the 40 ms delay.
    EXPECT_EQ(held, strokes[i].key == "a" ? 0.0 : 40.0);
  }
}

// A stop during a hold ends it at once and releases the key or button; the
// hold modes hold their presses just as the main cycle does.
struct StopInHoldCase {
  const char* name;
  enum class Mode { main, focus_key, focus_button, right_click } mode;
  KeyIdentity held;
};

class SpamPressLengthStopTest : public EngineTest,
                                public ::testing::WithParamInterface<StopInHoldCase> {};

TEST_P(SpamPressLengthStopTest, AStopDuringTheHoldReleasesAtOnce) {
  const StopInHoldCase& c = GetParam();
  _make_engine();
  SpamConfig config = plain_config({{"a"}}, true, true, true, 60'000);
  config.press_length_ms = 30'000;
  bool started = false;
  switch (c.mode) {
    case StopInHoldCase::Mode::main:
      started = _engine->start(RunMode::cycle, config);
      break;
    case StopInHoldCase::Mode::focus_key:
      started = _engine->start(RunMode::focus_hold, config, CapturedKey::from_keyboard_key(c.held));
      break;
    case StopInHoldCase::Mode::focus_button:
      started = _engine->start(RunMode::focus_hold, config,
                               CapturedKey::from_mouse_button(c.held.button()));
      break;
    case StopInHoldCase::Mode::right_click:
      started = _engine->start(RunMode::right_click_hold, config);
      break;
  }
  ASSERT_TRUE(started);
  ASSERT_TRUE(_synth->wait_for_count(1));  // down, and now holding for 30 s
  EXPECT_EQ(_synth->keys_down(), std::vector<KeyIdentity>{c.held});

  ASSERT_TRUE(_engine->stop());
  EXPECT_TRUE(_synth->keys_down().empty());
  const auto calls = _synth->calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text(), "press " + c.held.text());
  EXPECT_EQ(calls[1].text(), "release " + c.held.text());
  // Released by the stop, long before the hold would have ended.
  EXPECT_LT(ms_between(calls[0].time, calls[1].time), 10'000.0);
  EXPECT_EQ(_engine->stats().cycles_completed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpamPressLengthStopTest,
    ::testing::Values(StopInHoldCase{"MainCycleKey", StopInHoldCase::Mode::main, ch('a')},
                      StopInHoldCase{"FocusHoldKey", StopInHoldCase::Mode::focus_key,
                                     KeyIdentity::special("f5")},
                      StopInHoldCase{"FocusHoldButton", StopInHoldCase::Mode::focus_button,
                                     KeyIdentity::mouse(MouseButton::x1())},
                      StopInHoldCase{"RightClickHold", StopInHoldCase::Mode::right_click,
                                     KeyIdentity::mouse(MouseButton::right())}),
    [](const ::testing::TestParamInfo<StopInHoldCase>& info) { return info.param.name; });

// Humanized timing has hold times of its own: the press length is not used,
// keys are held 30-150 ms and clicks stay plain clicks.
TEST_F(SpamPressLengthTest, HumanizedTimingIgnoresThePressLength) {
  _make_engine(/*virtual_time=*/true);
  SpamConfig config = plain_config({{"a"}}, true, true, false, 5, /*humanize=*/true);
  config.press_length_ms = 1000;
  _script->stop_at_wait(11, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());

  EXPECT_THAT(_synth->texts(), ::testing::Contains("click left"));
  for (const auto& call : _synth->calls()) EXPECT_FALSE(call.key.is_mouse()) << call.text();
  const auto waits = _script->waits_ms();
  ASSERT_EQ(waits.size(), 12u);
  // Per cycle: hold of a, delay, hold of Space, delay, delay after the click.
  for (std::size_t i : {0u, 2u, 5u, 7u, 10u}) {
    EXPECT_GE(waits[i], 29.0) << i;
    EXPECT_LE(waits[i], 150.0) << i;
  }
  for (double w : waits) EXPECT_LT(w, 500.0);
}

}  // namespace
}  // namespace quorvik::testing
