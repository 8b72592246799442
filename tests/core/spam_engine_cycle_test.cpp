// The main cycle: its order, its delays, and what reaches the counters when a
// stop or a failure cuts in.

#include <algorithm>
#include <atomic>
#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Trigger = StopScript::Trigger;

class SpamCycleTest : public EngineTest {};

TEST_F(SpamCycleTest, CycleRunsSlotsThenSpaceThenClicksAndCountsWholeCycles) {
  _make_engine();
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}, {"b", 0}}, true, true, true, 1)));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 3; }));
  ASSERT_TRUE(_engine->stop());

  const std::vector<std::string> cycle = {"press a",    "release a",   "press b",
                                          "release b",  "press space", "release space",
                                          "click left", "click right"};
  const auto texts = _synth->texts();
  ASSERT_GE(texts.size(), 3 * cycle.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(texts[i], cycle[i % cycle.size()]) << "call " << i;
  }
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.total_keypresses, 3 * s.cycles_completed);
  EXPECT_EQ(s.total_clicks, 2 * s.cycles_completed);
  // A stop in the middle of a cycle drops that cycle's presses from the counters.
  EXPECT_LE(s.cycles_completed * static_cast<std::int64_t>(cycle.size()),
            static_cast<std::int64_t>(texts.size()));
}

TEST_F(SpamCycleTest, SlotDelaysFallBackToTheGlobalDelayButZeroWaitsNothing) {
  _make_engine(/*virtual_time=*/true);
  // Slot a: the global 3 ms; slot b: 0, no wait at all; slot c: its own 7 ms;
  // Space: the global delay.
  _script->stop_at_wait(5, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle,
                             plain_config({{"a"}, {"b", 0}, {"c", 7}}, true, false, false, 3)));
  _wait_for_worker_end();
  _engine->stop();

  EXPECT_THAT(_script->waits_ms(), ElementsAre(3, 7, 3, 3, 7, 3));
  // The stop came in the second cycle's last wait: only the first cycle counts.
  EXPECT_EQ(_engine->stats().cycles_completed, 1);
  EXPECT_EQ(_engine->stats().total_keypresses, 4);
}

// Every wait ends at a deadline chained from the previous one: time spent
// pressing comes out of the delay instead of adding to every interval (as far
// as the least gap after a release allows: here 16 ms of the 30).
TEST_F(SpamCycleTest, TimeSpentPressingComesOutOfTheDelay) {
  _make_engine(/*virtual_time=*/true);
  _synth->set_hook([this](const fakes::SynthCall& call) {
    if (call.kind == fakes::SynthCall::Kind::press) _synth->pass_time(3ms);
  });
  _script->stop_at_wait(3, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 30)));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  // The first wait counts from when the first press had gone out; each later
  // one is what the 3 ms press left of the 30.
  EXPECT_THAT(_script->waits_ms(), ElementsAre(30, 27, 27, 27));
}

// A run that falls behind by more than one delay (a press that hung for a
// moment) starts a fresh chain: the next action comes at once, the ones after
// it a full delay apart, with no burst to make up for the lost time.
TEST_F(SpamCycleTest, FallingBehindByMoreThanADelayStartsAFreshChain) {
  _make_engine(/*virtual_time=*/true);
  int presses = 0;
  // The second press takes 150 ms against a 40 ms delay: it ends 110 ms
  // behind its chain. Catching up would send the next presses in a burst.
  _synth->set_hook([this, &presses](const fakes::SynthCall& call) {
    if (call.kind == fakes::SynthCall::Kind::press && ++presses == 2) _synth->pass_time(150ms);
  });
  _script->stop_at_wait(3, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 40)));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  // A fresh chain from the late press's end: the third press keeps only the
  // least gap after a release (16 ms), the fourth comes a delay after the
  // chain's new start (40 - 16), and then full delays again.
  EXPECT_THAT(_script->waits_ms(), ElementsAre(40, 16, 24, 40));
}

TEST_F(SpamCycleTest, NegativeDelaysWaitNothing) {
  _make_engine();
  ASSERT_TRUE(
      _engine->start(RunMode::cycle, plain_config({{"a"}, {"b", -20}}, true, false, false, -5)));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 20; }));
  _engine->stop();
  EXPECT_TRUE(_script->waits_ms().empty());
}

TEST_F(SpamCycleTest, FailedPressesAreNotCountedButTheirDelaysAreWaited) {
  _make_engine(/*virtual_time=*/true);
  _synth->fail_press_of(ch('x'));
  _synth->fail_click_of(MouseButton::left());
  // "ab" is not one character: a failed press that never reaches the synthesiser.
  _script->stop_at_wait(9, Trigger::during);
  ASSERT_TRUE(_engine->start(RunMode::cycle,
                             plain_config({{"ab", 4}, {"x", 6}, {"c"}}, false, true, true, 1)));
  _wait_for_worker_end();
  _engine->stop();

  EXPECT_THAT(_synth->texts(),
              ElementsAre("press x", "press c", "release c", "click left", "click right", "press x",
                          "press c", "release c", "click left", "click right"));
  const auto waits = _script->waits_ms();
  ASSERT_EQ(waits.size(), 10u);
  EXPECT_GT(waits[0], 3.0);  // after "ab"
  EXPECT_GT(waits[1], 5.0);  // after "x"
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.cycles_completed, 1);
  EXPECT_EQ(s.total_keypresses, 1);  // c
  EXPECT_EQ(s.total_clicks, 1);      // right
}

TEST_F(SpamCycleTest, EmptyCycleCountsButRestsInsteadOfSpinning) {
  _make_engine();
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({}, false, false, false, 50)));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 5; }));
  ASSERT_TRUE(_engine->stop());
  EXPECT_EQ(_synth->count(), 0u);
  const auto s = _engine->stats();
  EXPECT_EQ(s.total_keypresses, 0);
  EXPECT_EQ(s.total_clicks, 0);
  // Every empty cycle rested on the stop signal (2 ms in these tests), and a
  // stop still ended the run.
  const auto waits = _script->waits_ms();
  ASSERT_GE(static_cast<std::int64_t>(waits.size()), s.cycles_completed - 1);
  for (double w : waits) EXPECT_LE(w, 2.0);
}

// Where a stop lands decides what the cycle adds. Waits are numbered from 0
// in the order they begin; with humanizing off they are the delays.
struct StopCase {
  const char* name;
  SpamConfig config;
  int wait_index;
  Trigger trigger;
  std::vector<std::string> calls;
  std::int64_t cycles, keys, clicks;
};

class SpamCycleStopTest : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SpamCycleStopTest, CountsOnlyCyclesThatReachTheirEnd) {
  const StopCase& c = GetParam();
  _make_engine(/*virtual_time=*/true);
  _script->stop_at_wait(c.wait_index, c.trigger);
  ASSERT_TRUE(_engine->start(RunMode::cycle, c.config));
  _wait_for_worker_end();
  ASSERT_TRUE(_engine->stop());
  // stop() waits 1 s for the worker; on a stalled machine it may still be
  // counting its last cycle: give it time to end before reading the counts.
  eventually([&] {
    return _engine->stats().cycles_completed == c.cycles &&
           _synth->texts().size() == c.calls.size();
  });
  EXPECT_THAT(_synth->texts(), ElementsAreArray(c.calls));
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.cycles_completed, c.cycles);
  EXPECT_EQ(s.total_keypresses, c.keys);
  EXPECT_EQ(s.total_clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    StopPoints, SpamCycleStopTest,
    ::testing::Values(
        // Seen at the start of the next slot: the cycle's presses are lost.
        StopCase{"AtSlotStart",
                 plain_config({{"a"}, {"b"}}, true, false, false, 5),
                 0,
                 Trigger::after,
                 {"press a", "release a"},
                 0,
                 0,
                 0},
        // Inside a slot's delay: the same.
        StopCase{"InSlotDelay",
                 plain_config({{"a"}, {"b"}}, true, false, false, 5),
                 1,
                 Trigger::during,
                 {"press a", "release a", "press b", "release b"},
                 0,
                 0,
                 0},
        // Seen before Space, after the last slot's wait ran out: the actions
        // are skipped and the cycle counts what it did.
        StopCase{"BeforeSpace",
                 plain_config({{"a"}}, true, true, false, 5),
                 0,
                 Trigger::after,
                 {"press a", "release a"},
                 1,
                 1,
                 0},
        // Seen before the right click: Space and the left click count.
        StopCase{"BeforeRightClick",
                 plain_config({{"a"}}, true, true, true, 5),
                 2,
                 Trigger::after,
                 {"press a", "release a", "press space", "release space", "click left"},
                 1,
                 2,
                 1},
        // In the wait after the left click: nothing of the cycle counts.
        StopCase{"InClickDelay",
                 plain_config({{"a"}}, true, true, true, 5),
                 2,
                 Trigger::during,
                 {"press a", "release a", "press space", "release space", "click left"},
                 0,
                 0,
                 0},
        // The second cycle's delay: the first cycle stays counted.
        StopCase{"InSecondCycle",
                 plain_config({{"a"}}, false, false, true, 5),
                 3,
                 Trigger::during,
                 {"press a", "release a", "click right", "press a", "release a", "click right"},
                 1,
                 1,
                 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvik::testing

namespace quorvik::testing {
namespace {

// A record with stop_after_rounds: the worker ends right after that round,
// before any input of the next, the observer hears the count once, and a new
// start counts afresh. The engine's state stays until the caller stops it.
TEST_F(SpamCycleTest, RoundLimitEndsTheWorkerExactlyAfterTheLastRound) {
  _make_engine();
  std::vector<std::int64_t> heard;
  std::mutex heard_lock;
  auto kept9 = _engine->add_round_limit_observer([&](std::int64_t rounds) {
    const std::lock_guard lock(heard_lock);
    heard.push_back(rounds);
  });
  SpamConfig config = plain_config({{"a", 0}}, false, true, false, 1);
  config.stop_after_rounds = 4;
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(_engine->start(RunMode::cycle, config));
    ASSERT_TRUE(eventually([&] {
      const std::lock_guard lock(heard_lock);
      return heard.size() == static_cast<std::size_t>(run);
    }));
    EXPECT_TRUE(_engine->is_running());  // the caller's stop ends the state
    EXPECT_EQ(_engine->run_rounds(), 4);
    EXPECT_EQ(_engine->stats().cycles_completed, 4 * run);
    ASSERT_TRUE(_engine->stop());
  }
  const auto texts = _synth->texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "press a"), 8);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "click left"), 8);
  EXPECT_EQ(texts.back(), "click left");  // nothing of a fifth round
  EXPECT_EQ(heard, (std::vector<std::int64_t>{4, 4}));
  EXPECT_TRUE(_synth->keys_down().empty());
}

// No limit (0 or below): the run goes on.
TEST_F(SpamCycleTest, NoRoundLimitMeansNever) {
  _make_engine();
  for (const std::int64_t limit : {0, -1}) {
    SpamConfig config = plain_config({{"a", 0}}, false, false, false, 1);
    config.stop_after_rounds = limit;
    ASSERT_TRUE(_engine->start(RunMode::cycle, config));
    ASSERT_TRUE(eventually([&] { return _engine->run_rounds() >= 20; })) << limit;
    ASSERT_TRUE(_engine->stop());
  }
}

}  // namespace
}  // namespace quorvik::testing
