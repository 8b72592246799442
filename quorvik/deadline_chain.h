#pragma once
// The deadline chain of one run of the engine. Every wait ends at an
// absolute deadline, and the deadlines of a run are chained: each delay (and
// each humanized key hold) is added to the previous deadline, not to the time
// at which the work before it ended, so the time spent pressing and checking
// for a pause does not add to the intervals.
//
// The chain starts when the first press of a run (or after a pause or a rest)
// has gone out. Behind by more than one delay (a slow call, a busy machine),
// the chain starts afresh from now and the next action comes at once, instead
// of a burst that would make up for the lost time. Behind by less, it catches
// up, but never brings the next press closer to the release before it than the
// settings do or MIN_RELEASE_GAP, whichever is less: a game that reads the
// keyboard once a frame would see the two presses as one.
//
// Every wait is a wait on the run's stop signal, so a stop ends it at once.
// Not thread-safe: one worker owns its chain.

#include <chrono>
#include <optional>

#include "quorvik/clock.h"
#include "quorvik/seams.h"

namespace quorvik {

class DeadlineChain {
 public:
  using TimePoint = Clock::TimePoint;

  // The least time between a release and the next press when a run catches
  // up after a late press (one frame at 60 Hz), unless the settings leave less.
  static constexpr std::chrono::milliseconds MIN_RELEASE_GAP{16};

  // Both outlive the chain.
  DeadlineChain(const Clock& clock, StopSignal& stop) : _clock(clock), _stop(stop) {}

  TimePoint now() const { return _clock.now(); }
  bool stopped() const { return _stop.is_set(); }

  // The current action went out at `at`: the chain starts there, unless it runs.
  void anchor(TimePoint at);
  // The next action starts a new chain (after a pause or a rest).
  void break_chain() { _due.reset(); }
  // A press was released now; `held_in_interval` of the interval after it was
  // spent holding it.
  void note_release(std::chrono::nanoseconds held_in_interval);
  // The press noted last came fully up only now (a chord's modifiers after
  // its key): the gap counts from here, the hold stays what it was.
  void note_later_release() { _released_at = _clock.now(); }

  // The wait after an action: until the previous deadline plus the step.
  // True when the wait ended (or found the run ended) because of a stop.
  bool wait_step(std::chrono::nanoseconds step);
  // A hold: the key went down and reached the system at `arrival`, and stays
  // down for `length` from then, so that the hold the game sees is never
  // shorter than asked, however late the press arrived. A humanized hold is
  // part of the action and moves the chain on (`moves_chain`); a hold of set
  // length lies inside the interval and leaves the chain alone.
  bool hold_from(TimePoint arrival, std::chrono::nanoseconds length, bool moves_chain);
  // A wait outside the chain (the pause poll, the rest of an empty cycle).
  bool rest(std::chrono::nanoseconds length);

 private:
  bool _wait_until(TimePoint deadline, TimePoint now);

  const Clock& _clock;
  StopSignal& _stop;
  // When the current action was due. Empty at the start of a run and after a
  // pause or a rest; the first press that goes out anchors it at the moment it
  // left, so a slow first call does not shorten the interval to the second.
  std::optional<TimePoint> _due;
  // When the latest press was released, and how much of its interval its
  // hold took: the wait after it keeps the gap the settings make.
  std::optional<TimePoint> _released_at;
  std::chrono::nanoseconds _hold_in_interval{};
};

}  // namespace quorvik
