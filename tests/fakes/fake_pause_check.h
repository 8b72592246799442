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
    std::lock_guard lock(mutex_);
    script_ = nullptr;
    verdict_ = {paused, paused ? std::move(reason) : "none"};
  }
  // The verdict of call n; answers outside the script fall back to set().
  void set_script(std::function<std::optional<PauseReason>(int call)> script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
  }

  bool should_pause() override {
    bool paused;
    {
      std::lock_guard lock(mutex_);
      const int n = calls_++;
      std::optional<PauseReason> scripted = script_ ? script_(n) : std::nullopt;
      last_ = scripted ? *scripted : verdict_;
      paused = last_.paused;
    }
    changed_.notify_all();
    return paused;
  }
  PauseReason last_reason() const override {
    std::lock_guard lock(mutex_);
    return last_;
  }

  int calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  bool wait_for_calls(int n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return calls_ >= n; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  PauseReason verdict_;
  PauseReason last_;
  std::function<std::optional<PauseReason>(int)> script_;
  int calls_ = 0;
};

}  // namespace quorvik::fakes
