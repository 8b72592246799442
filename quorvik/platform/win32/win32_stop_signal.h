#pragma once
// Precise waits on Windows for the engine's worker.

#include <atomic>

#include "quorvik/seams.h"

namespace quorvik::platform {

// A run's stop signal: a manual-reset event, waited together with a
// high-resolution waitable timer (CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
// Windows 10 1803 and later) through WaitForMultipleObjects. A plain timed
// wait on Windows ends on the scheduler tick, 15.6 ms by default; the
// high-resolution timer does not. Where the system refuses such a timer the
// process asks for a 1 ms tick with timeBeginPeriod(1) once, for its life.
//
// Each waiting thread uses a timer of its own, so several threads may wait
// on one signal at the same time. is_set() reads a flag in memory: the
// worker asks it between every key and button, and a system call there
// would cost more than the key itself.
class Win32StopSignal : public StopSignal {
 public:
  Win32StopSignal();  // throws PlatformError when no event can be made
  ~Win32StopSignal() override;
  Win32StopSignal(const Win32StopSignal&) = delete;
  Win32StopSignal& operator=(const Win32StopSignal&) = delete;

  void set() override;
  bool is_set() const override;
  bool wait_until(std::chrono::steady_clock::time_point deadline) override;

 private:
  void* _event = nullptr;  // HANDLE, for the waits
  std::atomic<bool> _set{false};
};

// Whether this thread's waits use a high-resolution timer (false: the
// timeBeginPeriod(1) fallback is in force).
bool high_resolution_timer_available();

// Opts the process out of Windows 11's timer-resolution throttling of
// programs whose windows are hidden or minimised (the tray), so that the
// engine keeps its timing while the window is in the notification area.
// Safe to call more than once; false where the system does not know it.
bool keep_timer_resolution_when_hidden();

// The factory the app hands to the engine; it also calls
// keep_timer_resolution_when_hidden() once.
StopSignalFactory win32_stop_signal_factory();

}  // namespace quorvik::platform
