#pragma once
// One way to hear of something: a CallbackList hands out a Subscription for
// each callback added, and the callback stays registered for as long as the
// Subscription lives. Dropping (or resetting) the Subscription removes the
// callback and, should it be running on another thread right then, waits for
// that call to end: after reset() returns, the callback is never called again,
// so its owner may go. A callback may drop its own Subscription.
//
// Thread-safe: callbacks are added, removed and called from any thread. No
// lock of the list is held while a callback runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvik {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      _cancel = std::exchange(other._cancel, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Removes the callback now; nothing when already removed.
  void reset() {
    if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
  }

 private:
  std::function<void()> _cancel;
};

template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // Appends; callbacks are called in the order they were added. The same
  // callable added twice is called twice.
  [[nodiscard]] Subscription add(Callback callback) {
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    {
      const std::lock_guard lock(_state->mutex);
      _state->entries.push_back(entry);
    }
    return Subscription([weak_state = std::weak_ptr<State>(_state), entry] {
      {
        // Waits for a call in progress on another thread; a callback that
        // drops its own subscription holds this lock already.
        const std::lock_guard call(entry->call);
        entry->alive = false;
      }
      if (const auto state = weak_state.lock()) {
        const std::lock_guard lock(state->mutex);
        std::erase(state->entries, entry);
      }
    });
  }

  // Calls each callback with the arguments, outside the list's lock. A
  // callback that throws is skipped: the others still hear of it.
  void notify(const Args&... args) const {
    std::vector<std::shared_ptr<Entry>> entries;
    {
      const std::lock_guard lock(_state->mutex);
      entries = _state->entries;
    }
    for (const auto& entry : entries) {
      const std::lock_guard call(entry->call);
      if (!entry->alive) continue;
      try {
        entry->callback(args...);
      } catch (...) {
        // Swallowed, see above.
      }
    }
  }

  // Forgets every callback: none is called from now on.
  void clear() {
    std::vector<std::shared_ptr<Entry>> entries;
    {
      const std::lock_guard lock(_state->mutex);
      entries.swap(_state->entries);
    }
    for (const auto& entry : entries) {
      const std::lock_guard call(entry->call);
      entry->alive = false;
    }
  }

 private:
  struct Entry {
    std::recursive_mutex call;  // held while the callback runs
    bool alive = true;
    Callback callback;
  };
  struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace quorvik
