// Overshoot of timed waits on Windows: the stop signal (high-resolution
// waitable timer + stop event) against a plain WaitForSingleObject with a
// millisecond timeout, for waits of 1, 5 and 20 ms. Prints median and p99
// overshoot in microseconds, and the cost of StopSignal::is_set. Run by hand:
//   build/mingw/bench/win32_timer_bench.exe            (Windows)
//   tests/win32/wine_run.sh build/mingw/bench/win32_timer_bench.exe  (Wine)

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "quorvik/platform/win32/win32_stop_signal.h"

using namespace std::chrono;

namespace {

struct Figures {
  double median_us;
  double p99_us;
  double max_us;
};

Figures measure(int waits, microseconds request,
                const std::function<void(steady_clock::time_point)>& wait) {
  std::vector<double> overshoot;
  overshoot.reserve(static_cast<std::size_t>(waits));
  for (int i = 0; i < waits; ++i) {
    const auto deadline = steady_clock::now() + request;
    wait(deadline);
    overshoot.push_back(duration<double, std::micro>(steady_clock::now() - deadline).count());
  }
  std::sort(overshoot.begin(), overshoot.end());
  const auto at = [&](double q) {
    return overshoot[std::min(overshoot.size() - 1,
                              static_cast<std::size_t>(q * static_cast<double>(overshoot.size())))];
  };
  return {at(0.5), at(0.99), overshoot.back()};
}

}  // namespace

int main() {
  std::printf("high-resolution waitable timer: %s\n",
              quorvik::platform::high_resolution_timer_available() ? "yes" : "no (1 ms tick)");
  std::printf("timer-resolution throttling opt-out: %s\n",
              quorvik::platform::keep_timer_resolution_when_hidden() ? "accepted" : "refused");
  quorvik::platform::Win32StopSignal signal;
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::printf("%-10s %-28s %8s %12s %12s %12s\n", "request", "wait", "waits", "median us", "p99 us",
              "max us");
  for (const int ms : {1, 5, 20}) {
    const int waits = ms == 20 ? 100 : 300;
    const Figures ours =
        measure(waits, milliseconds(ms), [&](steady_clock::time_point d) { signal.wait_until(d); });
    const Figures plain = measure(waits, milliseconds(ms), [&](steady_clock::time_point d) {
      // What a naive wait does: whole milliseconds, then done.
      const auto left = duration_cast<milliseconds>(d - steady_clock::now()).count();
      WaitForSingleObject(event, static_cast<DWORD>(std::max<long long>(left, 0)));
    });
    std::printf("%-10d %-28s %8d %12.1f %12.1f %12.1f\n", ms, "StopSignal::wait_until", waits,
                ours.median_us, ours.p99_us, ours.max_us);
    std::printf("%-10d %-28s %8d %12.1f %12.1f %12.1f\n", ms, "WaitForSingleObject(ms)", waits,
                plain.median_us, plain.p99_us, plain.max_us);
  }
  CloseHandle(event);

  // The worker asks is_set() between every key and button.
  constexpr int checks = 1'000'000;
  int seen = 0;
  const auto start = steady_clock::now();
  for (int i = 0; i < checks; ++i) seen += signal.is_set() ? 1 : 0;
  const double ns = duration<double, std::nano>(steady_clock::now() - start).count() / checks;
  std::printf("StopSignal::is_set: %.1f ns per call (%d set)\n", ns, seen);
  return 0;
}
