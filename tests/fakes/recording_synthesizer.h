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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorvik/platform.h"

namespace quorvik::fakes {

struct SynthCall {
  enum class Kind { press, release, click };
  Kind kind = Kind::press;
  KeyIdentity key{};     // press, release
  MouseButton button{};  // click
  bool ok = true;
  std::chrono::steady_clock::time_point time{};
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
    return record({.kind = SynthCall::Kind::press, .key = key});
  }
  bool release(const KeyIdentity& key) override {
    return record({.kind = SynthCall::Kind::release, .key = key});
  }
  bool click(const MouseButton& button) override {
    return record({.kind = SynthCall::Kind::click, .button = button});
  }

  // Failing calls: every press (or release) of that key, every click of that
  // button. A failed press leaves the key up; a failed release leaves it down.
  void fail_press_of(const KeyIdentity& key) {
    std::lock_guard lock(mutex_);
    fail_press_.push_back(key);
  }
  // The next `times` releases of that key fail (-1: all of them).
  void fail_release_of(const KeyIdentity& key, int times = -1) {
    std::lock_guard lock(mutex_);
    fail_release_.push_back({key, times});
  }
  void fail_click_of(const MouseButton& button) {
    std::lock_guard lock(mutex_);
    fail_click_.push_back(button);
  }

  // Room for that many calls up front, so that long runs (benchmarks) do not
  // pause inside a call while the record grows.
  void reserve(std::size_t calls) {
    std::lock_guard lock(mutex_);
    calls_.reserve(calls);
  }

  void set_hook(std::function<void(const SynthCall&)> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
  }

  Calls calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const SynthCall& c : calls()) out.push_back(c.text());
    return out;
  }
  std::size_t count() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
  }
  // Keys pressed successfully and not yet released successfully.
  std::vector<KeyIdentity> keys_down() const {
    std::lock_guard lock(mutex_);
    return down_;
  }

  // Polls a condition over the calls until it holds or the deadline passes.
  bool wait_until(const std::function<bool(const Calls&)>& condition,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return condition(calls_); });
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

  bool record(SynthCall call) {
    std::function<void(const SynthCall&)> hook;
    {
      std::lock_guard lock(mutex_);
      call.time = std::chrono::steady_clock::now();
      call.thread = std::this_thread::get_id();
      switch (call.kind) {
        case SynthCall::Kind::press:
          call.ok =
              std::find(fail_press_.begin(), fail_press_.end(), call.key) == fail_press_.end();
          if (call.ok) down_.push_back(call.key);
          break;
        case SynthCall::Kind::release: {
          auto it = std::find_if(fail_release_.begin(), fail_release_.end(),
                                 [&](const ReleaseFailure& f) { return f.key == call.key; });
          if (it != fail_release_.end() && it->times != 0) {
            call.ok = false;
            if (it->times > 0) --it->times;
          }
          if (call.ok) {
            auto d = std::find(down_.begin(), down_.end(), call.key);
            if (d != down_.end()) down_.erase(d);
          }
          break;
        }
        case SynthCall::Kind::click:
          call.ok =
              std::find(fail_click_.begin(), fail_click_.end(), call.button) == fail_click_.end();
          break;
      }
      calls_.push_back(call);
      hook = hook_;
    }
    changed_.notify_all();
    if (hook) hook(call);
    return call.ok;
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Calls calls_;
  std::vector<KeyIdentity> down_;
  std::vector<KeyIdentity> fail_press_;
  std::vector<ReleaseFailure> fail_release_;
  std::vector<MouseButton> fail_click_;
  std::function<void(const SynthCall&)> hook_;
};

}  // namespace quorvik::fakes
