#pragma once
// A PauseCheck whose verdict the test sets, or scripts by the number of the
// call (0, 1, 2, ...), so that a pause can be made to fall on an exact check
// of the engine's cycle. Thread-safe; counts the calls.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "quorvik/pause_reason.h"

namespace quorvik::fakes {

class FakePauseCheck : public PauseCheck {
 public:
  // The verdict from now on (clears any script).
  void set(bool paused, std::string reason = "focus") {
    std::lock_guard lock(_mutex);
    _script = nullptr;
    _verdict = {paused, paused ? std::move(reason) : "none"};
  }
  // The verdict of call n; answers outside the script fall back to set().
  void set_script(std::function<std::optional<PauseReason>(int call)> script) {
    std::lock_guard lock(_mutex);
    _script = std::move(script);
  }

  bool should_pause() override {
    bool paused;
    {
      std::lock_guard lock(_mutex);
      const int n = _calls++;
      std::optional<PauseReason> scripted = _script ? _script(n) : std::nullopt;
      _last = scripted ? *scripted : _verdict;
      paused = _last.paused;
    }
    _changed.notify_all();
    return paused;
  }
  PauseReason last_reason() const override {
    std::lock_guard lock(_mutex);
    return _last;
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
  PauseReason _verdict;
  PauseReason _last;
  std::function<std::optional<PauseReason>(int)> _script;
  int _calls = 0;
};

}  // namespace quorvik::fakes
