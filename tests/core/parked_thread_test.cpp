// The engine's parked worker thread: one job at a time, on the same thread,
// and a job's belongings gone before the thread counts as idle.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "quorvik/parked_thread.h"

namespace quorvik::testing {
namespace {

using namespace std::chrono_literals;

std::chrono::steady_clock::time_point generous() { return std::chrono::steady_clock::now() + 10s; }

TEST(ParkedThread, RunsJobsOneAtATimeOnTheSameThreadAndRefusesOneWhileBusy) {
  ParkedThread thread;
  EXPECT_TRUE(thread.idle());
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<std::thread::id> first;
  ASSERT_TRUE(thread.run([&first, released] {
    first.set_value(std::this_thread::get_id());
    released.wait();
  }));
  const std::thread::id worker = first.get_future().get();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_FALSE(thread.idle());
  bool second_ran = false;
  EXPECT_FALSE(thread.run([&second_ran] { second_ran = true; }));
  EXPECT_FALSE(thread.wait_idle(std::chrono::steady_clock::now() + 20ms));

  release.set_value();
  ASSERT_TRUE(thread.wait_idle(generous()));
  std::promise<std::thread::id> next;
  ASSERT_TRUE(thread.run([&next] { next.set_value(std::this_thread::get_id()); }));
  EXPECT_EQ(next.get_future().get(), worker);
  ASSERT_TRUE(thread.wait_idle(generous()));
  EXPECT_FALSE(second_ran);
}

TEST(ParkedThread, AJobsBelongingsAreGoneOnceIdleAndAThrowingJobLeavesTheThreadUsable) {
  ParkedThread thread;
  auto belonging = std::make_shared<int>(1);
  const std::weak_ptr<int> watch = belonging;
  ASSERT_TRUE(thread.run([held = std::move(belonging)] { (void)held; }));
  ASSERT_TRUE(thread.wait_idle(generous()));
  EXPECT_TRUE(watch.expired());

  ASSERT_TRUE(thread.run([] { throw std::runtime_error("job failed"); }));
  ASSERT_TRUE(thread.wait_idle(generous()));
  std::atomic<bool> ran{false};
  ASSERT_TRUE(thread.run([&ran] { ran = true; }));
  ASSERT_TRUE(thread.wait_idle(generous()));
  EXPECT_TRUE(ran);
}

TEST(ParkedThread, ItsEndWaitsForTheRunningJob) {
  std::atomic<bool> finished{false};
  std::promise<void> started;
  {
    ParkedThread thread;
    ASSERT_TRUE(thread.run([&] {
      started.set_value();
      std::this_thread::sleep_for(50ms);  // a job still busy when its owner ends
      finished = true;
    }));
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace quorvik::testing
