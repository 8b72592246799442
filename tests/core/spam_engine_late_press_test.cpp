// Presses that reach the system late: every hold still lasts its whole length
// from the press's arrival, catching up never crowds a press onto the release
// before it, and the deadline chain starts when the first press has gone out.
// The recording synthesiser plays the slow system (a slow sync, a slow call).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using Kind = fakes::SynthCall::Kind;
using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct TimingCase {
  const char* name;
  bool humanize;
  // The least hold the settings allow: the press length, or the least
  // humanized hold time.
  double least_hold_ms;
};

const auto TIMING_CASES =
    ::testing::Values(TimingCase{"SetPressLength", false, 33.0},
                      TimingCase{"HumanizedHold", true, TimingModel::HOLD_MIN_MS});

std::string case_name(const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; }

SpamConfig config_for(const TimingCase& c, std::int64_t delay_ms) {
  SpamConfig config = plain_config({{"a"}, {"b"}}, true, false, false, delay_ms, c.humanize);
  config.press_length_ms = 33;
  config.timing_variance = 0.1;
  return config;
}

class SpamLatePressTest : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

// The system takes every press 25 ms after it was sent: each release still
// comes a whole hold after the press arrived.
TEST_P(SpamLatePressTest, EveryHoldCountsFromThePressArrival) {
  const TimingCase& c = GetParam();
  _synth->set_sync_delay(25ms);
  _make_engine(/*virtual_time=*/true);
  ASSERT_TRUE(_engine->start(RunMode::cycle, config_for(c, 40)));
  ASSERT_TRUE(_synth->wait_until(
      [](const fakes::RecordingSynthesizer::Calls& calls) { return calls.size() >= 16; }));
  ASSERT_TRUE(_engine->stop());

  const auto calls = _synth->calls();
  const auto syncs = _synth->syncs();
  std::size_t press = 0;
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    if (calls[i].kind != Kind::press) continue;
    SCOPED_TRACE(calls[i].text() + " #" + std::to_string(press));
    ASSERT_LT(press, syncs.size()) << "a hold without a sync";
    ASSERT_EQ(calls[i + 1].kind, Kind::release);
    // The last press may have been cut by the stop.
    if (i + 2 < calls.size()) {
      EXPECT_GE(ms_between(syncs[press], calls[i + 1].time), c.least_hold_ms);
    }
    ++press;
  }
  EXPECT_GE(press, 7u);
}

// The second press of the run goes out 60 ms late (the delay is 80): the run
// catches up, yet the third press keeps at least the least gap after the
// second release, where it would otherwise follow at once.
TEST_P(SpamLatePressTest, CatchingUpKeepsTheGapAfterTheRelease) {
  const TimingCase& c = GetParam();
  std::atomic<int> presses{0};
  _synth->set_hook([&](const fakes::SynthCall& call) {
    if (call.kind == Kind::press && ++presses == 2) _synth->pass_time(60ms);
  });
  _make_engine(/*virtual_time=*/true);
  ASSERT_TRUE(_engine->start(RunMode::cycle, config_for(c, 80)));
  ASSERT_TRUE(_synth->wait_for_count(8));
  ASSERT_TRUE(_engine->stop());

  const auto calls = _synth->calls();
  const double least_gap =
      std::chrono::duration<double, std::milli>(SpamEngine::MIN_RELEASE_GAP).count();
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i].kind != Kind::press) continue;
    SCOPED_TRACE(calls[i].text() + " at call " + std::to_string(i));
    ASSERT_EQ(calls[i - 1].kind, Kind::release);
    EXPECT_GE(ms_between(calls[i - 1].time, calls[i].time), least_gap);
  }
}

INSTANTIATE_TEST_SUITE_P(Holds, SpamLatePressTest, TIMING_CASES, case_name);

// The first call of a run takes 50 ms (a backend that loads something on
// first use): the chain starts when that press has gone out, so the second
// press still comes a whole delay after the first reached the system.
TEST_F(SpamLatePressTest, TheChainStartsWhenTheFirstPressHasGoneOut) {
  constexpr double delay = 80.0;
  constexpr double first_call = 50.0;
  std::atomic<int> presses{0};
  _synth->set_hook([&](const fakes::SynthCall& call) {
    if (call.kind == Kind::press && ++presses == 1) _synth->pass_time(50ms);
  });
  _make_engine(/*virtual_time=*/true);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 80)));
  ASSERT_TRUE(_synth->wait_for_count(4));
  ASSERT_TRUE(_engine->stop());

  const auto calls = _synth->calls();
  ASSERT_EQ(calls[0].text(), "press a");
  ASSERT_EQ(calls[2].text(), "press a");
  // Recorded as the call began; it returned 50 ms later.
  EXPECT_EQ(ms_between(calls[0].time, calls[2].time), first_call + delay);
}

}  // namespace
}  // namespace quorvik::testing
