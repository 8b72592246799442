#pragma once
// A WindowProbe whose answers the test sets: a foreground title, no window,
// or a failed query. Safe to set from one thread while
// another thread queries.

#include <atomic>
#include <mutex>
#include <string>

#include "quorvik/platform.h"

namespace quorvik::fakes {

class FakeWindowProbe : public WindowProbe {
 public:
  void set_title(std::string title) {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::title, std::move(title), {}};
  }
  void set_no_window() {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::no_window, {}, {}};
  }
  void set_window_failure(std::string error) {
    const std::lock_guard lock(_mutex);
    _window = {ForegroundWindow::Status::failed, {}, std::move(error)};
  }

  // How many times foreground_window() was asked.
  int window_queries() const { return _window_queries.load(); }

  ForegroundWindow foreground_window() override {
    ++_window_queries;
    const std::lock_guard lock(_mutex);
    return _window;
  }

 private:
  mutable std::mutex _mutex;
  ForegroundWindow _window;  // no window until a test says otherwise
  std::atomic<int> _window_queries{0};
};

}  // namespace quorvik::fakes
