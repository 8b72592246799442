#pragma once
// A WindowProbe whose answers the test sets: a foreground title, no window,
// or a failed query; and the caret state. Safe to set from one thread while
// another thread queries.

#include <atomic>
#include <mutex>
#include <string>

#include "quorvik/platform.h"

namespace quorvik::fakes {

class FakeWindowProbe : public WindowProbe {
 public:
  void set_title(std::string title) {
    const std::lock_guard lock(mutex_);
    window_ = {ForegroundWindow::Status::title, std::move(title), {}};
  }
  void set_no_window() {
    const std::lock_guard lock(mutex_);
    window_ = {ForegroundWindow::Status::no_window, {}, {}};
  }
  void set_window_failure(std::string error) {
    const std::lock_guard lock(mutex_);
    window_ = {ForegroundWindow::Status::failed, {}, std::move(error)};
  }
  void set_caret(bool visible) {
    const std::lock_guard lock(mutex_);
    caret_ = {true, visible, {}};
  }
  void set_caret_failure(std::string error) {
    const std::lock_guard lock(mutex_);
    caret_ = {false, false, std::move(error)};
  }

  // How many times foreground_window() was asked.
  int window_queries() const { return window_queries_.load(); }

  ForegroundWindow foreground_window() override {
    ++window_queries_;
    const std::lock_guard lock(mutex_);
    return window_;
  }
  CaretState caret() override {
    const std::lock_guard lock(mutex_);
    return caret_;
  }

 private:
  mutable std::mutex mutex_;
  ForegroundWindow window_;  // no window until a test says otherwise
  CaretState caret_{true, false, {}};
  std::atomic<int> window_queries_{0};
};

}  // namespace quorvik::fakes
