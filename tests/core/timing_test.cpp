// The timing model (checked over a few thousand draws with fixed seeds) and
// the condition-variable stop signal.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "quorvik/timing.h"

namespace quorvik {
namespace {

using namespace std::chrono_literals;

constexpr int DRAWS = 5000;

struct Summary {
  int extras = 0;  // draws that carry the occasional extra
  double mean = 0, sd = 0, min = 1e300, max = -1e300;
};

// Splits draws into plain ones (within [lo, hi]) and those with an extra of
// 80-200 ms on top of [lo, hi]; any other value fails the test.
Summary summarize(const std::vector<double>& draws, double lo, double hi) {
  Summary s;
  std::vector<double> plain;
  for (double d : draws) {
    if (d >= lo - 1e-9 && d <= hi + 1e-9) {
      plain.push_back(d);
    } else {
      EXPECT_GE(d, lo + 80.0 - 1e-9);
      EXPECT_LE(d, hi + 200.0 + 1e-9);
      ++s.extras;
    }
  }
  for (double d : plain) {
    s.mean += d;
    s.min = std::min(s.min, d);
    s.max = std::max(s.max, d);
  }
  if (!plain.empty()) s.mean /= static_cast<double>(plain.size());
  for (double d : plain) s.sd += (d - s.mean) * (d - s.mean);
  if (plain.size() > 1) s.sd = std::sqrt(s.sd / static_cast<double>(plain.size() - 1));
  return s;
}

std::vector<double> draw_delays(double base, double variance, std::uint64_t seed = 42) {
  TimingModel model(seed);
  std::vector<double> out;
  for (int i = 0; i < DRAWS; ++i) out.push_back(model.delay_ms(base, true, variance));
  return out;
}

// About 5 % of the draws carry the extra: 250 of 5000, with a standard
// deviation of about 15.
void expect_extra_share(int extras) {
  EXPECT_GT(extras, 180);
  EXPECT_LT(extras, 320);
}

TEST(TimingModel, WithoutHumanizingTheDelayIsTheBase) {
  TimingModel model(1);
  for (double base : {0.0, 1.0, 50.0, -5.0, 1e9})
    EXPECT_EQ(model.delay_ms(base, false, 0.35), base);
}

TEST(TimingModel, HumanizedDelayIsAClampedGaussianWithOccasionalExtras) {
  const Summary s = summarize(draw_delays(50, 0.35), 30, 90);
  expect_extra_share(s.extras);
  // Both clamps are reached: 0.6 x base is 1.14 standard deviations below.
  EXPECT_DOUBLE_EQ(s.min, 30.0);
  EXPECT_GT(s.max, 85.0);
  EXPECT_NEAR(s.mean, 51.0, 1.5);  // the lower clamp lifts the mean a little
  EXPECT_NEAR(s.sd, 15.0, 1.5);    // 17.5 before clamping
}

TEST(TimingModel, EdgeBasesAndVariances) {
  struct Case {
    const char* name;
    double base, variance, lo, hi;
  };
  const Case cases[] = {
      // A base of 0 waits nothing except for the occasional extra.
      {"zero base", 0, 0.35, 0, 0},
      // No variance: the base itself, or base plus the extra.
      {"zero variance", 40, 0, 40, 40},
      // Negative base: the bounds cross and the lower one (0.6 x base) wins.
      {"negative base", -10, 0.35, -6, -6},
      // A variance that is not a number ends at the lower bound.
      {"NaN variance", 20, std::numeric_limits<double>::quiet_NaN(), 12, 12},
      {"huge variance", 20, 1e12, 12, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Summary s = summarize(draw_delays(c.base, c.variance), c.lo, c.hi);
    expect_extra_share(s.extras);
  }
}

TEST(TimingModel, KeyHoldIsAClampedGaussianAroundSeventyMilliseconds) {
  TimingModel model(99);
  std::vector<double> holds;
  for (int i = 0; i < DRAWS; ++i) holds.push_back(model.key_hold_ms());
  const Summary s = summarize(holds, 30, 150);
  EXPECT_EQ(s.extras, 0);
  EXPECT_NEAR(s.mean, 70.0, 1.5);
  EXPECT_NEAR(s.sd, 20.0, 1.5);
  EXPECT_GE(s.min, 30.0);
  EXPECT_LE(s.max, 150.0);
}

TEST(TimingModel, SameSeedGivesTheSameDraws) {
  EXPECT_EQ(draw_delays(50, 0.35, 7), draw_delays(50, 0.35, 7));
  EXPECT_NE(draw_delays(50, 0.35, 7), draw_delays(50, 0.35, 8));
}

TEST(WaitDuration, MillisecondsBecomeSafeDurations) {
  EXPECT_EQ(wait_duration_ms(1.5), 1500us);
  EXPECT_EQ(wait_duration_ms(0), 0ns);
  EXPECT_EQ(wait_duration_ms(-3), 0ns);
  EXPECT_EQ(wait_duration_ms(std::numeric_limits<double>::quiet_NaN()), 0ns);
  // Far beyond any delay a user sets, yet a deadline that does not overflow.
  const auto longest = wait_duration_ms(std::numeric_limits<double>::infinity());
  EXPECT_GT(longest, std::chrono::hours(24 * 100));
  EXPECT_GT(std::chrono::steady_clock::now() + longest, std::chrono::steady_clock::now());
  EXPECT_EQ(wait_duration_ms(1e300), longest);
}

TEST(CondVarStopSignal, TimedWaitsAndSetting) {
  CondVarStopSignal signal;
  EXPECT_FALSE(signal.is_set());
  EXPECT_FALSE(wait_on(signal, 0ns));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(wait_on(signal, 2ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 2ms);

  signal.set();
  EXPECT_TRUE(signal.is_set());
  EXPECT_TRUE(wait_on(signal, 0ns));  // a zero wait still reports the stop
  EXPECT_TRUE(wait_on(signal, -1ms));
  EXPECT_TRUE(signal.wait_until(std::chrono::steady_clock::now() + 1h));
  signal.set();  // setting twice is harmless
  EXPECT_TRUE(signal.is_set());
}

TEST(CondVarStopSignal, SetFromAnotherThreadEndsALongWait) {
  CondVarStopSignal signal;
  std::thread setter([&] {
    std::this_thread::sleep_for(5ms);
    signal.set();
  });
  EXPECT_TRUE(signal.wait_until(std::chrono::steady_clock::now() + 1h));
  setter.join();
}

TEST(CondVarStopSignal, FactoryMakesFreshSignals) {
  auto a = make_condvar_stop_signal();
  auto b = make_condvar_stop_signal();
  a->set();
  EXPECT_FALSE(b->is_set());
}

}  // namespace
}  // namespace quorvik
