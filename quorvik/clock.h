#pragma once
// The clock the engine reads its deadlines from. The program uses the steady
// clock; tests hand the engine a virtual one, so that the time between two
// presses is exact instead of whatever a loaded machine made of it.
//
// The deadlines a clock hands out are waited for on a StopSignal
// (StopSignal::wait_until): a virtual clock comes with stop signals that
// wait on its own time.

#include <chrono>
#include <memory>

namespace quorvik {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
};

// std::chrono::steady_clock, shared by everyone who does not bring a clock.
std::shared_ptr<const Clock> steady_clock_source();

}  // namespace quorvik
