#include "quorvik/deadline_chain.h"

#include <algorithm>

namespace quorvik {

void DeadlineChain::anchor(TimePoint at) {
  if (!_due) _due = at;
}

void DeadlineChain::note_release(std::chrono::nanoseconds held_in_interval) {
  _released_at = _clock.now();
  _hold_in_interval = held_in_interval;
}

bool DeadlineChain::wait_step(std::chrono::nanoseconds step) {
  const auto now = _clock.now();
  anchor(now);
  std::optional<TimePoint> earliest;
  if (_released_at) {
    const auto gap = std::clamp(step - _hold_in_interval, std::chrono::nanoseconds::zero(),
                                std::chrono::nanoseconds(MIN_RELEASE_GAP));
    earliest = *_released_at + gap;
    _released_at.reset();
  }
  if (step <= std::chrono::nanoseconds::zero()) return _stop.is_set();  // no wait at all
  *_due += step;
  if (now - *_due > step) *_due = now;
  return _wait_until(earliest ? std::max(*_due, *earliest) : *_due, now);
}

bool DeadlineChain::hold_from(TimePoint arrival, std::chrono::nanoseconds length,
                              bool moves_chain) {
  anchor(arrival);
  const auto until = std::max(arrival, *_due) + length;
  if (moves_chain) *_due += length;
  return _wait_until(until, _clock.now());
}

bool DeadlineChain::rest(std::chrono::nanoseconds length) {
  break_chain();
  if (length <= std::chrono::nanoseconds::zero()) return _stop.is_set();
  return _stop.wait_until(_clock.now() + length);
}

bool DeadlineChain::_wait_until(TimePoint deadline, TimePoint now) {
  if (deadline <= now) return _stop.is_set();
  return _stop.wait_until(deadline);
}

}  // namespace quorvik
