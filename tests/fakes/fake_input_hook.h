#pragma once
// An InputHook whose events the test injects, from the test's thread or any
// other. Events injected while the hook is not started are dropped, as a
// real hook delivers nothing then. Counts start() and stop() calls and can be
// told to refuse the next start with a PlatformError, or to throw from the
// next stop (which a real hook promises not to do).

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "quorvik/platform.h"

namespace quorvik::fakes {

class FakeInputHook : public InputHook {
 public:
  void start(InputHookCallbacks callbacks) override {
    ++start_calls_;
    const std::lock_guard lock(mutex_);
    if (fail_start_) {
      std::string message = std::move(*fail_start_);
      fail_start_.reset();
      throw PlatformError(message);
    }
    callbacks_ = std::move(callbacks);
    running_ = true;
  }

  void stop() override {
    ++stop_calls_;
    const std::lock_guard lock(mutex_);
    running_ = false;
    callbacks_ = {};
    if (fail_stop_) {
      std::string message = std::move(*fail_stop_);
      fail_stop_.reset();
      throw std::runtime_error(message);
    }
  }

  // The next stop() ends the listening and then throws runtime_error(message).
  void fail_next_stop(std::string message) {
    const std::lock_guard lock(mutex_);
    fail_stop_ = std::move(message);
  }

  // The next start() throws PlatformError(message).
  void fail_next_start(std::string message) {
    const std::lock_guard lock(mutex_);
    fail_start_ = std::move(message);
  }

  int start_calls() const { return start_calls_.load(); }
  int stop_calls() const { return stop_calls_.load(); }
  bool running() const {
    const std::lock_guard lock(mutex_);
    return running_;
  }

  // Event injection; each returns whether the event was delivered. The
  // callback runs on the caller's thread without the fake's lock held, so
  // it may call back into the manager (and into this fake).
  bool press(const KeyIdentity& key) {
    auto callback = get(&InputHookCallbacks::on_key_press);
    if (!callback) return false;
    callback(key);
    return true;
  }
  bool release(const KeyIdentity& key) {
    auto callback = get(&InputHookCallbacks::on_key_release);
    if (!callback) return false;
    callback(key);
    return true;
  }
  bool button(const MouseButton& button, bool pressed, int x = 0, int y = 0) {
    auto callback = get(&InputHookCallbacks::on_button);
    if (!callback) return false;
    callback(x, y, button, pressed);
    return true;
  }
  bool tap(const KeyIdentity& key) { return press(key) && release(key); }
  // The listening ends by itself, as when the X server goes away.
  bool error(const std::string& message) {
    auto callback = get(&InputHookCallbacks::on_error);
    if (!callback) return false;
    callback(message);
    return true;
  }
  bool click(const MouseButton& b) { return button(b, true) && button(b, false); }

 private:
  template <typename F>
  F get(F InputHookCallbacks::*member) const {
    const std::lock_guard lock(mutex_);
    if (!running_) return {};
    return callbacks_.*member;
  }

  mutable std::mutex mutex_;
  InputHookCallbacks callbacks_;
  bool running_ = false;
  std::optional<std::string> fail_start_;
  std::optional<std::string> fail_stop_;
  std::atomic<int> start_calls_{0};
  std::atomic<int> stop_calls_{0};
};

}  // namespace quorvik::fakes
