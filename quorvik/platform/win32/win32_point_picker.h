#pragma once
// Picks a point on Windows: low-level mouse and keyboard hooks on a thread
// of their own swallow the next left click (its press and its release, so
// the window under it never sees it) and Escape, which cancels. Our own
// synthetic input (tagged) and other injected input pass through.

#include <mutex>
#include <thread>

#include "quorvik/seams.h"

namespace quorvik::platform {

class Win32PointPicker final : public PointPicker {
 public:
  ~Win32PointPicker() override;

  void start(Done done) override;
  void cancel() override;

 private:
  void _join();

  std::mutex _mutex;
  std::thread _thread;
  unsigned long _thread_id = 0;
};

}  // namespace quorvik::platform
