#include "quorvik/platform/win32/win32_stop_signal.h"

#include <windows.h>
// windows.h first
#include <timeapi.h>

#include <algorithm>
#include <mutex>

#include "quorvik/platform/win32/win32_text.h"

// Missing from mingw-w64's headers (and older SDKs).
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif
#ifndef PROCESS_POWER_THROTTLING_CURRENT_VERSION
#define PROCESS_POWER_THROTTLING_CURRENT_VERSION 1
#endif
#ifndef PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION
#define PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION 0x4
#endif

namespace quorvik::platform {
namespace {

// The ProcessPowerThrottling class of SetProcessInformation and its record,
// spelled out since older headers lack them.
constexpr int PROCESS_POWER_THROTTLING_CLASS = 4;
struct PowerThrottlingState {
  // NOLINTBEGIN(readability-identifier-naming): the field names of Windows'
  // PROCESS_POWER_THROTTLING_STATE, which this record stands for.
  ULONG Version;
  ULONG ControlMask;
  ULONG StateMask;
  // NOLINTEND(readability-identifier-naming)
};

void request_one_millisecond_tick() {
  static std::once_flag once;
  std::call_once(once, [] { timeBeginPeriod(1); });
}

// One waitable timer per thread, made on its first wait and closed when the
// thread ends.
class ThreadTimer {
 public:
  ThreadTimer() {
    _timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                    TIMER_ALL_ACCESS);
    _high_resolution = _timer != nullptr;
    if (!_timer) {
      request_one_millisecond_tick();
      _timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
  }
  ~ThreadTimer() {
    if (_timer) CloseHandle(_timer);
  }
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;
  HANDLE get() const { return _timer; }
  bool high_resolution() const { return _high_resolution; }

 private:
  HANDLE _timer = nullptr;
  bool _high_resolution = false;
};

ThreadTimer& thread_timer() {
  thread_local ThreadTimer timer;
  return timer;
}

}  // namespace

Win32StopSignal::Win32StopSignal() {
  _event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!_event) throw PlatformError("Cannot create the stop event: " + last_error_text());
}

Win32StopSignal::~Win32StopSignal() {
  if (_event) CloseHandle(static_cast<HANDLE>(_event));
}

void Win32StopSignal::set() {
  // The flag first: a waiter woken by the event finds it set.
  _set.store(true, std::memory_order_release);
  SetEvent(static_cast<HANDLE>(_event));
}

bool Win32StopSignal::is_set() const { return _set.load(std::memory_order_acquire); }

bool Win32StopSignal::wait_until(std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  const HANDLE event = static_cast<HANDLE>(_event);
  const HANDLE timer = thread_timer().get();
  for (;;) {
    const auto now = steady_clock::now();
    if (now >= deadline) return is_set();
    const auto remaining = duration_cast<nanoseconds>(deadline - now);
    if (timer) {
      // Relative due time in 100 ns units, negative; rounded up so the timer
      // never fires before the deadline on its own clock.
      LARGE_INTEGER due;
      due.QuadPart = -std::max<long long>(1, (remaining.count() + 99) / 100);
      if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
        const HANDLE handles[2] = {event, timer};
        const DWORD result = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (result == WAIT_OBJECT_0) return true;
        if (result == WAIT_OBJECT_0 + 1) continue;  // re-check against steady_clock
      }
    }
    // No timer (or it failed): a millisecond wait, rounded up, on the 1 ms tick.
    request_one_millisecond_tick();
    const auto ms = duration_cast<milliseconds>(remaining + microseconds(999)).count();
    const DWORD result = WaitForSingleObject(event, static_cast<DWORD>(std::max<long long>(ms, 1)));
    if (result == WAIT_OBJECT_0) return true;
    if (result == WAIT_FAILED) return is_set();
  }
}

bool high_resolution_timer_available() { return thread_timer().high_resolution(); }

bool keep_timer_resolution_when_hidden() {
  using SetProcessInformationFn = BOOL(WINAPI*)(HANDLE, int, LPVOID, DWORD);
  // Looked up at run time: Windows before 8 has no SetProcessInformation.
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return false;
  const auto set_information = reinterpret_cast<SetProcessInformationFn>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetProcessInformation")));
  if (!set_information) return false;
  PowerThrottlingState state{};
  state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
  // Control this policy, and set its state to "off": never throttle.
  state.ControlMask = PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION;
  state.StateMask = 0;
  return set_information(GetCurrentProcess(), PROCESS_POWER_THROTTLING_CLASS, &state,
                         sizeof(state)) != FALSE;
}

StopSignalFactory win32_stop_signal_factory() {
  static std::once_flag once;
  std::call_once(once, [] { keep_timer_resolution_when_hidden(); });
  return [] { return std::make_unique<Win32StopSignal>(); };
}

}  // namespace quorvik::platform
