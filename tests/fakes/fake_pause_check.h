#pragma once
// A PauseCheck whose verdict the test sets, or scripts by the number of the
// call (0, 1, 2, ...), so that a pause can be made to fall on an exact check
// of the engine's cycle. Thread-safe; counts the calls.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "quorvik/pause_reason.h"

namespace quorvik::fakes {

class FakePauseCheck : public PauseCheck {
 public:
  using Verdict = std::optional<PauseCause>;

  // The verdict from now on (clears any script): a cause, or no pause.
  void set(Verdict verdict) {
    std::lock_guard lock(_mutex);
    _script = nullptr;
    _verdict = verdict;
  }
  // The verdict of call n; answers outside the script (nullopt) fall back to
  // set().
  void set_script(std::function<std::optional<Verdict>(int call)> script) {
    std::lock_guard lock(_mutex);
    _script = std::move(script);
  }

  Verdict check() override {
    Verdict verdict;
    {
      std::lock_guard lock(_mutex);
      const int n = _calls++;
      const std::optional<Verdict> scripted = _script ? _script(n) : std::nullopt;
      verdict = scripted ? *scripted : _verdict;
    }
    _changed.notify_all();
    return verdict;
  }

  // What still_as_checked() answers from now on (true at first).
  void set_still_as_checked(bool still) {
    std::lock_guard lock(_mutex);
    _still = still;
  }
  bool still_as_checked() override {
    std::lock_guard lock(_mutex);
    return _still;
  }

  int calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
  }
  bool wait_for_calls(int n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _calls >= n; });
  }

 private:
  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  Verdict _verdict;
  std::function<std::optional<Verdict>(int)> _script;
  int _calls = 0;
  bool _still = true;
};

}  // namespace quorvik::fakes
