// The high-resolution stop signal: never early, ends at once when set, and
// serves several waiting threads.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/platform/win32/win32_thread_tuning.h"

namespace quorvik::platform {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(Win32StopSignal, TimedWaitsNeverEndBeforeTheirDeadline) {
  Win32StopSignal signal;
  for (const microseconds wait : {0us, 300us, 1000us, 5000us, 16000us, 20000us}) {
    const auto deadline = steady_clock::now() + wait;
    EXPECT_FALSE(signal.wait_until(deadline));
    EXPECT_GE(steady_clock::now(), deadline) << wait.count() << " us";
  }
  EXPECT_FALSE(signal.wait_until(steady_clock::now() - 1s));  // past deadline
  EXPECT_FALSE(signal.is_set());
}

TEST(Win32StopSignal, SetEndsEveryWaitAtOnceAndStaysSet) {
  Win32StopSignal signal;
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  const auto distant = steady_clock::now() + 60s;
  for (int i = 0; i < 3; ++i) {
    waiters.emplace_back([&] {
      if (signal.wait_until(distant)) ++woken;
    });
  }
  signal.set();
  const auto joined_by = steady_clock::now() + 20s;
  for (auto& t : waiters) t.join();
  EXPECT_LT(steady_clock::now(), joined_by);
  EXPECT_EQ(woken.load(), 3);
  EXPECT_TRUE(signal.is_set());
  EXPECT_TRUE(signal.wait_until(distant));  // set: no wait at all
  EXPECT_TRUE(signal.wait_until(steady_clock::now() - 1s));
}

TEST(Win32StopSignal, TheFactoryMakesAFreshSignalPerRun) {
  const auto factory = win32_stop_signal_factory();
  auto first = factory();
  auto second = factory();
  first->set();
  EXPECT_TRUE(first->is_set());
  EXPECT_FALSE(second->is_set());
}

}  // namespace
}  // namespace quorvik::platform

namespace quorvik::platform {
namespace {

TEST(Win32ThreadTuning, TheWorkerHookNamesTheWorkerThread) {
  using GetThreadDescriptionFn = HRESULT(WINAPI*)(HANDLE, PWSTR*);
  const auto get_description = reinterpret_cast<GetThreadDescriptionFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
  if (!get_description) GTEST_SKIP() << "this system has no thread descriptions";
  std::wstring seen;
  std::thread worker([&] {
    engine_worker_hook()("SpamEngineWorker");
    PWSTR description = nullptr;
    if (SUCCEEDED(get_description(GetCurrentThread(), &description)) && description) {
      seen = description;
      LocalFree(description);
    }
  });
  worker.join();
  EXPECT_EQ(seen, L"SpamEngineWorker");
}

}  // namespace
}  // namespace quorvik::platform
