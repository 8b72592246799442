// No path leaves a key down: stops during holds and at random points, failed
// releases retried at stop, and the engine's end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;
using Trigger = StopScript::Trigger;

// Every successful press is followed, later, by a successful release of the
// same key.
void expect_every_press_released(const fakes::RecordingSynthesizer& synth) {
  std::map<std::string, int> down;
  for (const auto& c : synth.calls()) {
    if (!c.ok) continue;
    if (c.kind == fakes::SynthCall::Kind::press) ++down[c.key.text()];
    if (c.kind == fakes::SynthCall::Kind::release) --down[c.key.text()];
  }
  for (const auto& [key, n] : down) EXPECT_EQ(n, 0) << key;
  EXPECT_TRUE(synth.keys_down().empty());
}

class SpamReleaseTest : public EngineTest {};

TEST_F(SpamReleaseTest, StopDuringAHumanizedHoldReleasesAtOnce) {
  _make_engine(/*virtual_time=*/true);
  // Wait 0 is the key hold of the first press.
  _script->stop_at_wait(0, Trigger::during);
  ASSERT_TRUE(
      _engine->start(RunMode::cycle, plain_config({{"a"}, {"b"}}, true, false, false, 5, true)));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  EXPECT_THAT(_synth->texts(), ElementsAre("press a", "release a"));
  const auto waits = _script->waits_ms();
  ASSERT_EQ(waits.size(), 2u);  // the hold, then the slot delay that ends at once
  EXPECT_GE(waits[0], 29.0);
  EXPECT_LE(waits[0], 150.0);
  EXPECT_EQ(_engine->stats().cycles_completed, 0);
}

TEST_F(SpamReleaseTest, EveryPressIsReleasedWhereverTheStopLands) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    _synth = std::make_shared<fakes::RecordingSynthesizer>();
    _make_engine(/*virtual_time=*/true);
    const bool humanize = round % 2 == 0;
    _script->stop_at_wait(std::uniform_int_distribution<int>(0, 14)(random),
                          round % 3 == 0 ? Trigger::after : Trigger::during);
    const bool focus = round % 5 == 4;
    const SpamConfig config = plain_config({{"a"}, {"b", 2}}, true, true, true, 1, humanize);
    ASSERT_TRUE(focus ? _engine->start(RunMode::focus_hold, config,
                                       CapturedKey::from_keyboard_key(KeyIdentity::special("f5")))
                      : _engine->start(RunMode::cycle, config));
    _wait_for_worker_end();
    _engine->stop();
    expect_every_press_released(*_synth);
    _engine.reset();
  }
}

TEST_F(SpamReleaseTest, EveryPressIsReleasedWhenTheUserStopsAtAnyTime) {
  std::mt19937 random(11);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    _synth = std::make_shared<fakes::RecordingSynthesizer>();
    _make_engine();
    ASSERT_TRUE(
        _engine->start(RunMode::cycle, plain_config({{"a"}, {"b", 0}}, true, false, false, 0)));
    ASSERT_TRUE(_synth->wait_for_count(std::uniform_int_distribution<std::size_t>(1, 40)(random)));
    _engine->stop();
    expect_every_press_released(*_synth);
    _engine.reset();
  }
}

TEST_F(SpamReleaseTest, FailedReleaseIsRetriedOnceAtStop) {
  _make_engine(/*virtual_time=*/true);
  _synth->fail_release_of(ch('a'), 1);
  _script->stop_at_wait(0, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 5)));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  EXPECT_THAT(_synth->texts(), ElementsAre("press a", "release a", "release a"));
  EXPECT_TRUE(_synth->keys_down().empty());
  EXPECT_EQ(_engine->stats().total_keypresses, 0);
}

TEST_F(SpamReleaseTest, EngineEndReleasesWhatTheStopCouldNot) {
  _make_engine(/*virtual_time=*/true);
  _synth->fail_release_of(ch('a'), 2);
  _script->stop_at_wait(0, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 5)));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  EXPECT_EQ(_synth->keys_down().size(), 1u);
  _engine.reset();
  EXPECT_THAT(_synth->texts(), ElementsAre("press a", "release a", "release a", "release a"));
  EXPECT_TRUE(_synth->keys_down().empty());
}

TEST_F(SpamReleaseTest, EngineEndStopsARunningWorkerAndLeavesNothingDown) {
  _make_engine();
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, true, false, false, 1, true)));
  ASSERT_TRUE(_synth->wait_for_count(1));  // inside the first hold
  _engine.reset();
  expect_every_press_released(*_synth);
  EXPECT_THAT(_log.events(), ElementsAre("RUNNING"));  // no observer hears the end
}

}  // namespace
}  // namespace quorvik::testing
