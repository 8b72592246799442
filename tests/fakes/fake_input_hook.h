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

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakeInputHook : public InputHook {
 public:
  void start(InputHookCallbacks callbacks) override {
    ++_start_calls;
    const std::lock_guard lock(_mutex);
    if (_fail_start) {
      std::string message = std::move(*_fail_start);
      _fail_start.reset();
      throw PlatformError(message);
    }
    _callbacks = std::move(callbacks);
    _running = true;
  }

  void stop() override {
    ++_stop_calls;
    const std::lock_guard lock(_mutex);
    _running = false;
    _callbacks = {};
    if (_fail_stop) {
      std::string message = std::move(*_fail_stop);
      _fail_stop.reset();
      throw std::runtime_error(message);
    }
  }

  // The next stop() ends the listening and then throws runtime_error(message).
  void fail_next_stop(std::string message) {
    const std::lock_guard lock(_mutex);
    _fail_stop = std::move(message);
  }

  // The next start() throws PlatformError(message).
  void fail_next_start(std::string message) {
    const std::lock_guard lock(_mutex);
    _fail_start = std::move(message);
  }

  int start_calls() const { return _start_calls.load(); }
  int stop_calls() const { return _stop_calls.load(); }
  bool running() const {
    const std::lock_guard lock(_mutex);
    return _running;
  }

  // Event injection; each returns whether the event was delivered. The
  // callback runs on the caller's thread without the fake's lock held, so
  // it may call back into the manager (and into this fake).
  bool press(const KeyIdentity& key) {
    auto callback = _get(&InputHookCallbacks::on_key_press);
    if (!callback) return false;
    callback(key);
    return true;
  }
  bool release(const KeyIdentity& key) {
    auto callback = _get(&InputHookCallbacks::on_key_release);
    if (!callback) return false;
    callback(key);
    return true;
  }
  bool button(const MouseButton& button, bool pressed) {
    auto callback = _get(&InputHookCallbacks::on_button);
    if (!callback) return false;
    callback(button, pressed);
    return true;
  }
  bool tap(const KeyIdentity& key) { return press(key) && release(key); }
  // An event with its stamp and flags, as a real hook delivers it: first
  // to on_input, then (unless it is our own) as a press, release or button.
  bool input(const InputEvent& event) {
    auto callback = _get(&InputHookCallbacks::on_input);
    if (!_get(&InputHookCallbacks::on_key_press)) return false;
    if (callback) callback(event);
    if (event.ours) return true;
    if (event.key.is_mouse()) return button(event.key.button(), event.pressed);
    return event.pressed ? press(event.key) : release(event.key);
  }
  // The listening ends by itself, as when the X server goes away.
  bool error(const std::string& message) {
    auto callback = _get(&InputHookCallbacks::on_error);
    if (!callback) return false;
    callback(message);
    return true;
  }
  // Listening that had failed works again.
  bool restored() {
    auto callback = _get(&InputHookCallbacks::on_restored);
    if (!callback) return false;
    callback();
    return true;
  }
  bool click(const MouseButton& b) { return button(b, true) && button(b, false); }

 private:
  template <typename F>
  F _get(F InputHookCallbacks::*member) const {
    const std::lock_guard lock(_mutex);
    if (!_running) return {};
    return _callbacks.*member;
  }

  mutable std::mutex _mutex;
  InputHookCallbacks _callbacks;
  bool _running = false;
  std::optional<std::string> _fail_start;
  std::optional<std::string> _fail_stop;
  std::atomic<int> _start_calls{0};
  std::atomic<int> _stop_calls{0};
};

}  // namespace quorvik::fakes
