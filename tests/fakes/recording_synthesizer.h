#pragma once
// An InputSynthesizer that records every call with the time it came, can be
// told to fail on given keys or buttons, and keeps track of which keys are
// down. Thread-safe: the engine's worker calls it while the test reads it.
//
// An optional hook runs on the calling thread after each call has been
// recorded and before it returns, without the fake's lock held: tests use it
// to act at an exact point of the cycle (set a stop signal, block the worker).

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fakes/virtual_clock.h"
#include "quorvik/seams.h"

namespace quorvik::fakes {

struct SynthCall {
  enum class Kind { press, release, click };
  Kind kind = Kind::press;
  KeyIdentity key{};     // press, release
  MouseButton button{};  // click
  bool ok = true;
  bool held_back = false;  // a press or click the send gate kept back (not ok)
  std::chrono::steady_clock::time_point time{};  // on the fake's clock
  std::thread::id thread{};

  // "press a", "release space", "click left": handy in expectations.
  std::string text() const {
    switch (kind) {
      case Kind::press:
        return "press " + key.text();
      case Kind::release:
        return "release " + key.text();
      case Kind::click:
        return "click " + button.hook_name();
    }
    return {};
  }
};

class RecordingSynthesizer : public InputSynthesizer {
 public:
  using Calls = std::vector<SynthCall>;

  bool press(const KeyIdentity& key) override {
    return _record({.kind = SynthCall::Kind::press, .key = key});
  }
  bool release(const KeyIdentity& key) override {
    return _record({.kind = SynthCall::Kind::release, .key = key});
  }
  bool click(const MouseButton& button) override {
    return _record({.kind = SynthCall::Kind::click, .button = button});
  }
  // Keys the user holds (set_user_held); not recorded as a call.
  bool key_is_down(const KeyIdentity& key) override {
    std::lock_guard lock(_mutex);
    return std::find(_user_held.begin(), _user_held.end(), key) != _user_held.end();
  }
  void set_user_held(std::vector<KeyIdentity> keys) {
    std::lock_guard lock(_mutex);
    _user_held = std::move(keys);
  }
  // Takes `sync_delay` (a display server slow to take the input) and records
  // when it returned; syncs are kept apart from the calls above.
  bool sync() override {
    std::chrono::nanoseconds delay;
    {
      std::lock_guard lock(_mutex);
      delay = _sync_delay;
    }
    _pass(delay);
    std::lock_guard lock(_mutex);
    _syncs.push_back(_now());
    return true;
  }

  // Failing calls: every press (or release) of that key, every click of that
  // button. A failed press leaves the key up; a failed release leaves it down.
  void fail_press_of(const KeyIdentity& key) {
    std::lock_guard lock(_mutex);
    _fail_press.push_back(key);
  }
  // The next `times` releases of that key fail (-1: all of them).
  void fail_release_of(const KeyIdentity& key, int times = -1) {
    std::lock_guard lock(_mutex);
    _fail_release.push_back({key, times});
  }
  void fail_click_of(const MouseButton& button) {
    std::lock_guard lock(_mutex);
    _fail_click.push_back(button);
  }

  // Room for that many calls up front, so that long runs (benchmarks) do not
  // pause inside a call while the record grows.
  void reserve(std::size_t calls) {
    std::lock_guard lock(_mutex);
    _calls.reserve(calls);
  }

  // Calls are stamped with the virtual clock's time, and time that a call
  // takes (the sync delay, pass_time) moves it on instead of sleeping.
  void use_clock(std::shared_ptr<VirtualClock> clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
  }
  // The call in progress takes that long: for hooks.
  void pass_time(std::chrono::nanoseconds d) { _pass(d); }

  void set_sync_delay(std::chrono::nanoseconds delay) {
    std::lock_guard lock(_mutex);
    _sync_delay = delay;
  }
  std::vector<std::chrono::steady_clock::time_point> syncs() const {
    std::lock_guard lock(_mutex);
    return _syncs;
  }

  void set_hook(std::function<void(const SynthCall&)> hook) {
    std::lock_guard lock(_mutex);
    _hook = std::move(hook);
  }

  Calls calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const SynthCall& c : calls()) out.push_back(c.text());
    return out;
  }
  std::size_t count() const {
    std::lock_guard lock(_mutex);
    return _calls.size();
  }
  // Keys pressed successfully and not yet released successfully.
  std::vector<KeyIdentity> keys_down() const {
    std::lock_guard lock(_mutex);
    return _down;
  }

  // Polls a condition over the calls until it holds or the deadline passes.
  bool wait_until(const std::function<bool(const Calls&)>& condition,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return condition(_calls); });
  }
  bool wait_for_count(std::size_t n,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    return wait_until([n](const Calls& c) { return c.size() >= n; }, timeout);
  }

 private:
  struct ReleaseFailure {
    KeyIdentity key;
    int times;
  };

  bool _record(SynthCall call) {
    std::function<void(const SynthCall&)> hook;
    // Asked as a backend asks it, last before the press would go out.
    call.held_back = call.kind != SynthCall::Kind::release && !_send_allowed();
    {
      std::lock_guard lock(_mutex);
      call.time = _now();
      call.thread = std::this_thread::get_id();
      switch (call.kind) {
        case SynthCall::Kind::press:
          call.ok = !call.held_back && std::find(_fail_press.begin(), _fail_press.end(),
                                                 call.key) == _fail_press.end();
          if (call.ok) _down.push_back(call.key);
          break;
        case SynthCall::Kind::release: {
          auto it = std::find_if(_fail_release.begin(), _fail_release.end(),
                                 [&](const ReleaseFailure& f) { return f.key == call.key; });
          if (it != _fail_release.end() && it->times != 0) {
            call.ok = false;
            if (it->times > 0) --it->times;
          }
          if (call.ok) {
            auto d = std::find(_down.begin(), _down.end(), call.key);
            if (d != _down.end()) _down.erase(d);
          }
          break;
        }
        case SynthCall::Kind::click:
          call.ok = !call.held_back && std::find(_fail_click.begin(), _fail_click.end(),
                                                 call.button) == _fail_click.end();
          break;
      }
      _calls.push_back(call);
      hook = _hook;
    }
    _changed.notify_all();
    if (hook) hook(call);
    return call.ok;
  }

  // Under the lock.
  std::chrono::steady_clock::time_point _now() const {
    return _clock ? _clock->now() : std::chrono::steady_clock::now();
  }
  void _pass(std::chrono::nanoseconds d) {
    if (d <= std::chrono::nanoseconds::zero()) return;
    std::shared_ptr<VirtualClock> clock;
    {
      std::lock_guard lock(_mutex);
      clock = _clock;
    }
    if (clock) {
      clock->advance(d);
    } else {
      std::this_thread::sleep_for(d);
    }
  }

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::shared_ptr<VirtualClock> _clock;
  Calls _calls;
  std::vector<KeyIdentity> _down;
  std::vector<KeyIdentity> _fail_press;
  std::vector<ReleaseFailure> _fail_release;
  std::vector<MouseButton> _fail_click;
  std::function<void(const SynthCall&)> _hook;
  std::chrono::nanoseconds _sync_delay{};
  std::vector<KeyIdentity> _user_held;
  std::vector<std::chrono::steady_clock::time_point> _syncs;
};

}  // namespace quorvik::fakes
