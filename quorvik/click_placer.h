#pragma once
// Puts the pointer on a mouse slot's click point before its press: the point
// is taken in the client area of the window in front at that moment, so that
// it follows the window when it moves, is resized or changes monitor.

#include <memory>
#include <mutex>
#include <random>

#include "quorvik/config.h"
#include "quorvik/key_identity.h"
#include "quorvik/pointer_tracker.h"

namespace quorvik {

class ClickPlacer {
 public:
  ClickPlacer(std::shared_ptr<PointerTracker> tracker, std::uint64_t seed);

  enum class Result {
    nothing_to_do,  // no point, or a key slot (its point is kept and ignored)
    placed,         // the pointer is on the point
    failed,         // no window in front, or the move failed: do not click
  };
  // For a slot whose chord presses a mouse button and that has a point:
  // moves the pointer there (with the slot's jitter). Failures are logged,
  // the first of a series only.
  Result place(const KeySlot& slot, const KeyChord& chord);

 private:
  std::shared_ptr<PointerTracker> _tracker;
  std::mutex _lock;
  std::mt19937_64 _random;
  bool _failing = false;
};

}  // namespace quorvik
