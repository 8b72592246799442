#pragma once
// A WindowProbe whose answers the test sets: a foreground title, no window,
// or a failed query. Safe to set from one thread while
// another thread queries.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakeWindowProbe : public WindowProbe {
 public:
  // `id` names the window (ForegroundWindow::id); 0: the backend cannot.
  void set_title(std::string title, std::uintptr_t id = 0) {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::title, std::move(title), {}, id};
  }
  void set_no_window() {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::no_window, {}, {}, 0};
  }
  void set_window_failure(std::string error) {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::failed, {}, std::move(error), 0};
  }

  // How many times foreground_window() was asked.
  int window_queries() const { return _window_queries.load(); }

  ForegroundWindow foreground_window() override {
    ++_window_queries;
    const std::lock_guard lock(_mutex);
    return _window;
  }
  // The id of the window set last; nullopt after a failure or when the
  // titled window has no id (a backend that cannot tell).
  std::optional<std::uintptr_t> foreground_id() override {
    const std::lock_guard lock(_mutex);
    if (_window.status == ForegroundWindow::Status::failed) return std::nullopt;
    if (_window.status == ForegroundWindow::Status::title && _window.id == 0) return std::nullopt;
    return _window.id;
  }

 private:
  mutable std::mutex _mutex;
  ForegroundWindow _window;  // no window until a test says otherwise
  std::atomic<int> _window_queries{0};
};

}  // namespace quorvik::fakes
