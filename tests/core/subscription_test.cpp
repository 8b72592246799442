#include "quorvik/subscription.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvik {
namespace {

using namespace std::chrono_literals;

TEST(CallbackList, CallsInOrderWhileSubscribedAndSkipsOneThatThrows) {
  CallbackList<std::string> list;
  std::vector<std::string> heard;
  auto first = list.add([&](const std::string& s) { heard.push_back("1 " + s); });
  auto thrower = list.add([](const std::string&) { throw std::runtime_error("boom"); });
  auto second = list.add([&](const std::string& s) { heard.push_back("2 " + s); });
  list.notify("a");
  first.reset();
  first.reset();  // nothing more to remove
  list.notify("b");
  {
    const Subscription moved = std::move(second);
    list.notify("c");
  }  // the moved-to subscription removes it
  list.notify("d");
  EXPECT_EQ(heard, (std::vector<std::string>{"1 a", "2 a", "2 b", "2 c"}));
}

TEST(CallbackList, ACallbackMayDropItsOwnSubscriptionAndOthersMayComeAndGo) {
  CallbackList<> list;
  int calls = 0;
  std::optional<Subscription> self;
  self = list.add([&] {
    ++calls;
    self.reset();  // from inside its own call
    auto added = list.add([] {});
  });
  list.notify();
  list.notify();
  EXPECT_EQ(calls, 1);
}

TEST(CallbackList, ASubscriptionMayOutliveItsList) {
  Subscription kept;
  {
    CallbackList<int> list;
    kept = list.add([](int) {});
  }
  kept.reset();  // the list is gone: nothing to do, nothing to crash
}

// The owner of a callback may go once reset() returns: a call in progress on
// another thread has ended by then, and no later one starts.
TEST(CallbackList, ResetWaitsForACallInProgressAndNoneStartsAfter) {
  CallbackList<> list;
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool release = false;
  std::atomic<bool> owner_alive{true};
  std::atomic<bool> called_after_reset{false};
  auto subscription = list.add([&] {
    {
      std::unique_lock lock(mutex);
      entered = true;
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
    }
    if (!owner_alive) called_after_reset = true;
  });
  std::thread notifier([&] { list.notify(); });
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return entered; }));
  }
  std::thread releaser([&] {
    // Opens the call only after reset() has had every chance to return early.
    std::this_thread::sleep_for(50ms);
    std::lock_guard lock(mutex);
    release = true;
    changed.notify_all();
  });
  subscription.reset();
  {
    std::lock_guard lock(mutex);
    EXPECT_TRUE(release) << "reset() returned while the call was still running";
  }
  owner_alive = false;
  list.notify();
  notifier.join();
  releaser.join();
  EXPECT_FALSE(called_after_reset);
}

}  // namespace
}  // namespace quorvik
