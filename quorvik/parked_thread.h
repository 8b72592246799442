#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvik {

// A thread that runs one job at a time and waits, parked, for the next: a
// start hands its job to a thread that is already running instead of paying
// for a new thread's creation and first scheduling.
class ParkedThread {
 public:
  // Starts the thread; throws std::system_error when the system has none.
  ParkedThread();
  // Lets the current job (if any) end, then ends and joins the thread.
  ~ParkedThread();
  ParkedThread(const ParkedThread&) = delete;
  ParkedThread& operator=(const ParkedThread&) = delete;
  ParkedThread(ParkedThread&&) = delete;
  ParkedThread& operator=(ParkedThread&&) = delete;

  // Hands the thread a job; false (and the job not taken) while the last one
  // has not ended.
  bool run(std::function<void()> job);
  // Idle: the last job has returned and what it held is gone.
  bool idle() const;
  // Waits until idle or the deadline passes; true when idle.
  bool wait_idle(std::chrono::steady_clock::time_point deadline) const;

 private:
  void _loop();

  mutable std::mutex _lock;
  std::condition_variable _wake;
  mutable std::condition_variable _idle;
  std::function<void()> _job;
  bool _busy = false;
  bool _quit = false;
  std::thread _thread;  // last: it starts once the members above exist
};

}  // namespace quorvik
