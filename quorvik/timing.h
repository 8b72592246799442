#pragma once
// The engine's timing model: fixed and humanized delays, humanized key-hold
// times, and the portable stop signal with its timed waits.
//
// Delays come from the settings in whole milliseconds and are computed here
// as milliseconds with fraction; every wait is a timed wait on a run's stop
// signal against an absolute steady_clock deadline.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

#include "quorvik/seams.h"

namespace quorvik {

// Humanized delays and hold times from one seeded generator. Not
// thread-safe: each worker run owns one.
class TimingModel {
 public:
  explicit TimingModel(std::uint64_t seed);

  // The wait after an action, in milliseconds: the base itself, or with
  // humanizing a Gaussian draw around it (standard deviation base x variance),
  // clamped to [0.6, 1.8] x base (the lower bound wins where the two cross,
  // as they do for a negative base), plus in 5 % of the draws an extra
  // 80-200 ms that comes after the clamp.
  double delay_ms(double base_ms, bool humanize, double variance);
  double humanized_delay_ms(double base_ms, double variance);
  // How long a humanized press holds its key: 70 +- 20 ms, clamped to 30-150.
  double key_hold_ms();

  static constexpr double CLAMP_LOW = 0.6;
  static constexpr double CLAMP_HIGH = 1.8;
  static constexpr double EXTRA_CHANCE = 0.05;
  static constexpr double EXTRA_MIN_MS = 80.0;
  static constexpr double EXTRA_MAX_MS = 200.0;
  static constexpr double HOLD_MEAN_MS = 70.0;
  static constexpr double HOLD_SD_MS = 20.0;
  static constexpr double HOLD_MIN_MS = 30.0;
  static constexpr double HOLD_MAX_MS = 150.0;

 private:
  std::mt19937_64 _rng;
  std::normal_distribution<double> _normal{0.0, 1.0};
  std::uniform_real_distribution<double> _unit{0.0, 1.0};
};

// Milliseconds (any finite or infinite value) as a duration for a wait: zero
// or less (and NaN) is zero; very long waits are capped far beyond anything a
// user sets, so that the deadline cannot overflow the clock.
std::chrono::nanoseconds wait_duration_ms(double ms);

// Waits on the signal for that long, against an absolute deadline taken now.
// True when the signal is set (also at once, for a wait of zero or less,
// when it was already set).
bool wait_on(StopSignal& signal, std::chrono::nanoseconds duration);

// The portable stop signal: a manual-reset event built on a condition
// variable. Precise on Linux (a futex wait on CLOCK_MONOTONIC), coarse on
// Windows, which has its own high-resolution signal.
class CondVarStopSignal : public StopSignal {
 public:
  void set() override;
  bool is_set() const override;
  bool wait_until(std::chrono::steady_clock::time_point deadline) override;

 private:
  std::mutex _mutex;
  std::condition_variable _cv;
  // Read without the mutex: a worker at full speed tests the flag between
  // every two actions and must not crowd out the thread that sets it.
  std::atomic<bool> _set{false};
};

// The default StopSignalFactory: a fresh CondVarStopSignal.
std::unique_ptr<StopSignal> make_condvar_stop_signal();

}  // namespace quorvik
