#pragma once
// A PointPicker whose pick the test ends: finish() hands the point (or
// nullopt, as Escape) to the waiting caller on a thread of its own, as a
// platform picker does.

#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakePointPicker : public PointPicker {
 public:
  void start(Done done) override {
    std::lock_guard lock(_mutex);
    if (_fail_start) throw PlatformError("Another program holds the mouse.");
    _done = std::move(done);
    ++_starts;
  }
  void cancel() override {
    Done done;
    {
      std::lock_guard lock(_mutex);
      done = std::move(_done);
      _done = nullptr;
    }
    if (done) done(std::nullopt);
  }

  // Ends the pick under way; false when none is.
  bool finish(std::optional<PickedPoint> point) {
    Done done;
    {
      std::lock_guard lock(_mutex);
      done = std::move(_done);
      _done = nullptr;
    }
    if (!done) return false;
    std::thread picker([done = std::move(done), point] { done(point); });
    picker.join();
    return true;
  }
  bool picking() const {
    std::lock_guard lock(_mutex);
    return static_cast<bool>(_done);
  }
  int starts() const {
    std::lock_guard lock(_mutex);
    return _starts;
  }
  void set_fail_start(bool fail) {
    std::lock_guard lock(_mutex);
    _fail_start = fail;
  }

 private:
  mutable std::mutex _mutex;
  Done _done;
  int _starts = 0;
  bool _fail_start = false;
};

}  // namespace quorvik::fakes
