#pragma once
// A clock whose time moves only when told: by a wait that runs out (the
// stop script moves it to the wait's deadline) or by a test that makes a call
// take time (advance). Deadlines and the times between presses are then exact.
// Thread-safe.

#include <algorithm>
#include <chrono>
#include <mutex>

#include "quorvik/clock.h"

namespace quorvik::fakes {

class VirtualClock : public Clock {
 public:
  // Far from the clock's zero, so that no deadline the engine computes is
  // below it.
  static constexpr TimePoint START = TimePoint{} + std::chrono::hours(1);

  TimePoint now() const override {
    const std::lock_guard lock(_mutex);
    return _now;
  }
  // Time passes: a slow call, a display server that takes its time.
  void advance(std::chrono::nanoseconds d) {
    const std::lock_guard lock(_mutex);
    _now += d;
  }
  // Time passes up to `t`, unless it is already later.
  void advance_to(TimePoint t) {
    const std::lock_guard lock(_mutex);
    _now = std::max(_now, t);
  }

 private:
  mutable std::mutex _mutex;
  TimePoint _now = START;
};

}  // namespace quorvik::fakes
