// The three hold modes: what each repeats, how their flags meet the toggled
// run and plain stops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Trigger = StopScript::Trigger;

class SpamHoldTest : public EngineTest {};

TEST_F(SpamHoldTest, HoldReleaseStopsWhateverRuns) {
  _make_engine();
  const SpamConfig config = plain_config({{"a"}}, false, false, false, 1);
  // On its own: the main cycle while held.
  ASSERT_TRUE(_engine->start(RunMode::hold, config));
  EXPECT_EQ(_engine->mode(), RunMode::hold);
  ASSERT_TRUE(_synth->wait_for_count(2));
  EXPECT_TRUE(_engine->stop(RunMode::hold));
  EXPECT_EQ(_engine->mode(), std::nullopt);
  EXPECT_FALSE(_engine->stop(RunMode::hold));

  // Pressed while the toggled run goes: the start fails, the release stops.
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  EXPECT_FALSE(_engine->start(RunMode::hold, config));
  EXPECT_EQ(_engine->mode(), RunMode::cycle);
  EXPECT_TRUE(_engine->stop(RunMode::hold));
  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
}

TEST_F(SpamHoldTest, FocusAndRightClickHoldDoNothingWhileTheEngineRuns) {
  _make_engine();
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  const auto key = CapturedKey::from_keyboard_key(ch('q'));
  EXPECT_FALSE(_engine->start(RunMode::focus_hold, std::nullopt, key));
  EXPECT_FALSE(_engine->stop(RunMode::focus_hold));
  EXPECT_FALSE(_engine->start(RunMode::right_click_hold));
  EXPECT_FALSE(_engine->stop(RunMode::right_click_hold));
  EXPECT_EQ(_engine->mode(), RunMode::cycle);
  EXPECT_TRUE(_engine->is_running());
  EXPECT_THAT(_log.events(), ElementsAre("RUNNING"));
}

TEST_F(SpamHoldTest, PlainStopLeavesTheHoldToTheBindingsRelease) {
  _make_engine();
  const auto key = CapturedKey::from_keyboard_key(ch('q'));
  ASSERT_TRUE(_engine->start(RunMode::focus_hold, plain_config({}, false, false, false, 1), key));
  EXPECT_EQ(_engine->mode(), RunMode::focus_hold);
  ASSERT_TRUE(_engine->stop());  // e.g. the toggle binding
  EXPECT_EQ(_engine->mode(), std::nullopt);

  // Started again in between: the late release stops that run.
  ASSERT_TRUE(_engine->start(RunMode::cycle));
  EXPECT_TRUE(_engine->stop(RunMode::focus_hold));
  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
  EXPECT_FALSE(_engine->stop(RunMode::focus_hold));

  ASSERT_TRUE(_engine->start(RunMode::right_click_hold));
  ASSERT_TRUE(_engine->stop());
  EXPECT_FALSE(_engine->stop(RunMode::right_click_hold));  // lets go; nothing runs
  ASSERT_TRUE(_engine->start(RunMode::cycle));
  EXPECT_FALSE(_engine->stop(RunMode::right_click_hold));  // already let go
  EXPECT_TRUE(_engine->is_running());
}

TEST_F(SpamHoldTest, ReleasingFocusHoldEndsTheRunAndEachStartStampsTheTime) {
  _make_engine();
  const auto key = CapturedKey::from_keyboard_key(ch('q'));
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  ASSERT_TRUE(_engine->stop());
  const double first = *_engine->stats().session_start_time;
  ASSERT_TRUE(_engine->start(RunMode::focus_hold, std::nullopt, key));
  EXPECT_GE(*_engine->stats().session_start_time, first);
  ASSERT_TRUE(_synth->wait_until([](const auto& calls) {
    return std::any_of(calls.begin(), calls.end(),
                       [](const fakes::SynthCall& c) { return c.text() == "press q"; });
  }));
  EXPECT_TRUE(_engine->stop(RunMode::focus_hold));
  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
  EXPECT_TRUE(_synth->keys_down().empty());
}

TEST_F(SpamHoldTest, RightClickHoldClicksRightOnlyAfterEveryGlobalDelay) {
  _make_engine(/*virtual_time=*/true);
  // Right click off, slots with their own delays and Space on: all ignored.
  SpamConfig config = plain_config({{"a", 40}}, true, true, false, 6);
  _script->stop_at_wait(3, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::right_click_hold, config));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop(RunMode::right_click_hold));

  EXPECT_THAT(_synth->texts(),
              ElementsAre("click right", "click right", "click right", "click right"));
  // On virtual time every wait is the step itself.
  EXPECT_THAT(_script->waits_ms(), ElementsAre(6.0, 6.0, 6.0, 6.0));
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.cycles_completed, 3);  // the fourth was stopped in its delay
  EXPECT_EQ(s.total_clicks, 3);
  EXPECT_EQ(s.total_keypresses, 0);
}

TEST_F(SpamHoldTest, HoldLoopsCountNothingOfAnIterationThatFindsAPause) {
  for (const bool focus : {true, false}) {
    SCOPED_TRACE(focus ? "focus hold" : "right-click hold");
    _make_engine(/*virtual_time=*/true);
    // The gate at the top of each iteration is its one question to the
    // detector: from the first on, every answer is a pause.
    _detector->set_script(
        [](int) -> std::optional<fakes::FakePauseCheck::Verdict> { return PauseCause::focus; });
    const SpamConfig config = plain_config({}, false, false, false, 5);
    ASSERT_TRUE(
        focus ? _engine->start(RunMode::focus_hold, config, CapturedKey::from_keyboard_key(ch('q')))
              : _engine->start(RunMode::right_click_hold, config));
    ASSERT_TRUE(_detector->wait_for_calls(6));
    EXPECT_TRUE(_engine->is_paused());
    ASSERT_TRUE(_engine->stop());
    EXPECT_EQ(_synth->count(), 0u);
    EXPECT_EQ(_engine->stats().cycles_completed, 0);
    EXPECT_FALSE(_engine->is_paused());  // the pause ends with the run
    // The paused loop polls every 100 ms on the stop signal.
    const auto waits = _script->waits_ms();
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), 100.0);
    _engine.reset();
    _detector = std::make_shared<fakes::FakePauseCheck>();
  }
}

// A round of a hold loop asks the detector once: at its top.
TEST_F(SpamHoldTest, HoldLoopsAskTheDetectorOnceARound) {
  for (const bool focus : {true, false}) {
    SCOPED_TRACE(focus ? "focus hold" : "right-click hold");
    _make_engine(/*virtual_time=*/true);
    _script->stop_at_wait(3, Trigger::during);  // the fourth round's delay
    const SpamConfig config = plain_config({}, false, false, false, 5);
    ASSERT_TRUE(
        focus ? _engine->start(RunMode::focus_hold, config, CapturedKey::from_keyboard_key(ch('q')))
              : _engine->start(RunMode::right_click_hold, config));
    _wait_for_worker_end();
    ASSERT_TRUE(_engine->stop());
    EXPECT_EQ(_detector->calls(), 4);
    EXPECT_EQ(_engine->stats().cycles_completed, 3);
    _engine.reset();
    _detector = std::make_shared<fakes::FakePauseCheck>();
  }
}

struct FocusCase {
  const char* name;
  CapturedKey key;
  bool humanize;
  std::vector<std::string> one_iteration;
  std::int64_t keys_per_iteration, clicks_per_iteration;
};

class SpamFocusHoldTest : public EngineTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SpamFocusHoldTest, RepeatsTheHeldKeyAfterEveryGlobalDelay) {
  const FocusCase& c = GetParam();
  _make_engine(/*virtual_time=*/true);
  // Waits per iteration: the delay, and a key hold before it when humanized.
  const int waits_per_iteration = c.humanize ? 2 : 1;
  _script->stop_at_wait(4 * waits_per_iteration - 1, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::focus_hold,
                             plain_config({{"a", 40}}, true, true, true, 6, c.humanize), c.key));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop(RunMode::focus_hold));

  std::vector<std::string> expected;
  for (int i = 0; i < 4; ++i) {
    expected.insert(expected.end(), c.one_iteration.begin(), c.one_iteration.end());
  }
  EXPECT_THAT(_synth->texts(), ElementsAreArray(expected));
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.cycles_completed, 3);
  EXPECT_EQ(s.total_keypresses, 3 * c.keys_per_iteration);
  EXPECT_EQ(s.total_clicks, 3 * c.clicks_per_iteration);

  const auto waits = _script->waits_ms();
  ASSERT_EQ(waits.size(), static_cast<std::size_t>(4 * waits_per_iteration));
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const bool hold = c.humanize && i % 2 == 0;
    if (hold) {
      EXPECT_GE(waits[i], 29.0) << i;
      EXPECT_LE(waits[i], 150.0) << i;
    } else if (!c.humanize) {
      EXPECT_EQ(waits[i], 6.0) << i;
    }
  }
  EXPECT_TRUE(_synth->keys_down().empty());
}

INSTANTIATE_TEST_SUITE_P(
    HeldKeys, SpamFocusHoldTest,
    ::testing::Values(
        FocusCase{"Character",
                  CapturedKey::from_keyboard_key(ch('q')),
                  false,
                  {"press q", "release q"},
                  1,
                  0},
        FocusCase{"SpecialKey",
                  CapturedKey::from_keyboard_key(KeyIdentity::special("f5")),
                  false,
                  {"press f5", "release f5"},
                  1,
                  0},
        FocusCase{"HumanizedHold",
                  CapturedKey::from_keyboard_key(ch('q')),
                  true,
                  {"press q", "release q"},
                  1,
                  0},
        FocusCase{"MouseButton", *CapturedKey::from_name("MOUSE_4"), false, {"click x1"}, 0, 1}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvik::testing
