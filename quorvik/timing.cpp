#include "quorvik/timing.h"

#include <algorithm>
#include <cmath>

namespace quorvik {

TimingModel::TimingModel(std::uint64_t seed) : _rng(seed) {}

double TimingModel::delay_ms(double base_ms, bool humanize, double variance) {
  return humanize ? humanized_delay_ms(base_ms, variance) : base_ms;
}

double TimingModel::humanized_delay_ms(double base_ms, double variance) {
  const double spread = base_ms * variance;
  double d = base_ms;
  if (spread != 0.0) d = base_ms + _normal(_rng) * spread;
  // std::min/std::max in this order: a NaN draw ends at the lower bound, and
  // for a negative base (bounds crossed) the lower bound wins.
  d = std::max(CLAMP_LOW * base_ms, std::min(d, CLAMP_HIGH * base_ms));
  if (_unit(_rng) < EXTRA_CHANCE) {
    d += std::uniform_real_distribution<double>(EXTRA_MIN_MS, EXTRA_MAX_MS)(_rng);
  }
  return d;
}

double TimingModel::key_hold_ms() {
  const double h = HOLD_MEAN_MS + HOLD_SD_MS * _normal(_rng);
  return std::clamp(h, HOLD_MIN_MS, HOLD_MAX_MS);
}

std::chrono::nanoseconds wait_duration_ms(double ms) {
  // About 115 days: longer than any delay a user types, short enough that
  // now() + it fits in the clock's 64-bit nanoseconds.
  constexpr double max_ms = 1e10;
  if (!(ms > 0.0)) return std::chrono::nanoseconds::zero();
  if (ms > max_ms) ms = max_ms;
  return std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(ms * 1e6)));
}

bool wait_on(StopSignal& signal, std::chrono::nanoseconds duration) {
  if (duration <= std::chrono::nanoseconds::zero()) return signal.is_set();
  return signal.wait_until(std::chrono::steady_clock::now() + duration);
}

void CondVarStopSignal::set() {
  {
    // Under the mutex, so that a waiter cannot miss the change between its
    // test of the flag and its sleep.
    std::lock_guard lock(_mutex);
    _set.store(true, std::memory_order_release);
  }
  _cv.notify_all();
}

bool CondVarStopSignal::is_set() const { return _set.load(std::memory_order_acquire); }

bool CondVarStopSignal::wait_until(std::chrono::steady_clock::time_point deadline) {
  if (is_set()) return true;
  std::unique_lock lock(_mutex);
  return _cv.wait_until(lock, deadline, [this] { return _set.load(std::memory_order_acquire); });
}

std::unique_ptr<StopSignal> make_condvar_stop_signal() {
  return std::make_unique<CondVarStopSignal>();
}

}  // namespace quorvik
