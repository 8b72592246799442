#include "quorvik/parked_thread.h"

#include <utility>

#include "quorvik/logging.h"

namespace quorvik {

ParkedThread::ParkedThread() : _thread([this] { _loop(); }) {}

ParkedThread::~ParkedThread() {
  {
    const std::lock_guard lock(_lock);
    _quit = true;
  }
  _wake.notify_one();
  _thread.join();
}

bool ParkedThread::run(std::function<void()> job) {
  {
    const std::lock_guard lock(_lock);
    if (_busy || _quit) return false;
    _job = std::move(job);
    _busy = true;
  }
  _wake.notify_one();
  return true;
}

bool ParkedThread::idle() const {
  const std::lock_guard lock(_lock);
  return !_busy;
}

bool ParkedThread::wait_idle(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(_lock);
  return _idle.wait_until(lock, deadline, [this] { return !_busy; });
}

void ParkedThread::_loop() {
  std::unique_lock lock(_lock);
  for (;;) {
    _wake.wait(lock, [this] { return _busy || _quit; });
    if (!_busy) return;  // asked to end with nothing to do
    std::function<void()> job = std::move(_job);
    _job = nullptr;
    lock.unlock();
    try {
      job();
    } catch (...) {
      // A job keeps its own errors; one that escapes ends that job, not the
      // thread, and is not lost.
      logging::get("quorvik.parked_thread")
          ->error("A job ended with an error: {}", logging::current_error());
    }
    job = nullptr;  // what the job held goes before the thread counts as idle
    lock.lock();
    _busy = false;
    _idle.notify_all();
  }
}

}  // namespace quorvik
