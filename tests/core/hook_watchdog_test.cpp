#include "quorvik/hook_watchdog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quorvik {
namespace {

// A fake tick and a fake system last-input stamp, moved by hand. The tick
// starts just below the wrap of the 32-bit counter, so every case also
// crosses it.
class HookWatchdogTest : public ::testing::Test {
 protected:
  std::uint32_t _now = 0xFFFFFF00u;
  std::optional<std::uint32_t> _last_input = 0xFFFFFF00u;
  bool _blind = false;
  HookWatchdog _watchdog{[this] { return _last_input; }, [this] { return _now; },
                         [this] { return _blind; }};

  void _advance(std::uint32_t ms) { _now += ms; }
  // Input the system saw now, with or without the hook seeing it.
  void _input(bool hook_saw_it) {
    _last_input = *_last_input + 1;
    if (hook_saw_it) _watchdog.hook_event();
  }
  // Polls every 250 ms for `ms`; the first poll that asks for a reinstall.
  std::optional<std::uint32_t> _poll_for(std::uint32_t ms) {
    const std::uint32_t start = _now;
    for (std::uint32_t t = 0; t <= ms; t += 250) {
      if (_watchdog.check()) return _now - start;
      _advance(250);
    }
    return std::nullopt;
  }
};

TEST_F(HookWatchdogTest, InputTheHookSawNeverAsksForAReinstall) {
  for (int i = 0; i < 40; ++i) {
    _input(true);
    EXPECT_FALSE(_watchdog.check());
    _advance(100);
  }
  // Long idle, no input at all: nothing to judge by.
  EXPECT_FALSE(_poll_for(60'000));
}

TEST_F(HookWatchdogTest, InputPastTheHookAsksForAReinstallWithinASecond) {
  _advance(5000);
  _input(false);
  const auto after = _poll_for(5000);
  ASSERT_TRUE(after);
  EXPECT_GE(*after, static_cast<std::uint32_t>(HookWatchdog::GRACE_MS));
  EXPECT_LE(*after, 1000u);
}

TEST_F(HookWatchdogTest, AnEventOnItsWayIntoTheHookIsNoLoss) {
  _advance(5000);
  _input(false);                    // the system stamped it, the hook is not called yet
  EXPECT_FALSE(_watchdog.check());  // first look: only a suspicion
  _advance(10);
  _watchdog.hook_event();  // the hook procedure ran
  EXPECT_FALSE(_poll_for(5000));
}

TEST_F(HookWatchdogTest, AfterAReinstallOnlyNewMissedInputCounts) {
  _advance(5000);
  _input(false);
  ASSERT_TRUE(_poll_for(5000));
  _watchdog.reinstalled(true);
  EXPECT_FALSE(_poll_for(5000));  // the old input is before the new hook
  _watchdog.hook_event();
  _input(true);
  EXPECT_FALSE(_poll_for(2000));
  _input(false);
  EXPECT_TRUE(_poll_for(2000));
}

TEST_F(HookWatchdogTest, ResumeOrUnlockAsksAtOnceAndOnlyOnce) {
  _watchdog.system_woke();
  EXPECT_TRUE(_watchdog.check());
  _watchdog.reinstalled(true);
  EXPECT_FALSE(_poll_for(5000));
}

TEST_F(HookWatchdogTest, AFailedReinstallIsRetriedLaterNotInALoop) {
  _watchdog.system_woke();
  ASSERT_TRUE(_watchdog.check());
  _watchdog.reinstalled(false);
  _advance(HookWatchdog::RETRY_MS - 1);
  EXPECT_FALSE(_watchdog.check());
  _advance(1);
  EXPECT_TRUE(_watchdog.check());
  _watchdog.reinstalled(true);
  EXPECT_FALSE(_poll_for(5000));
}

TEST_F(HookWatchdogTest, InputTheHookCouldNotSeeProvesNothing) {
  // An elevated window in front: its input never reaches our hook.
  _blind = true;
  _advance(5000);
  _input(false);
  EXPECT_FALSE(_poll_for(5000));
  // Back to a window of ours: only input from now on counts.
  _blind = false;
  EXPECT_FALSE(_poll_for(5000));
  _input(false);
  EXPECT_TRUE(_poll_for(2000));
}

TEST_F(HookWatchdogTest, AnUnreadableLastInputTimeDecidesNothing) {
  _advance(5000);
  _input(false);
  _last_input.reset();
  EXPECT_FALSE(_poll_for(5000));
}

}  // namespace
}  // namespace quorvik
