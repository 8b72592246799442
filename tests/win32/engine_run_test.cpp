// An engine run with the real synthesiser and the precise stop signal types
// into a window of the test; our own hook never mistakes it for the user.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>

#include "quorvik/config.h"
#include "quorvik/platform/win32/win32_input_hook.h"
#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/spam_engine.h"
#include "test_window.h"

namespace quorvik::platform {
namespace {

TEST(Win32EngineRun, PressesTheListedKeysIntoTheForegroundWindow) {
  test::TestWindow window(L"Quorvik engine test");
  ASSERT_TRUE(window.bring_to_front());

  // Anything our hook delivers during the run would be our own input leaking.
  std::atomic<int> seen_by_hook{0};
  LowLevelInputHook hook;
  hook.start({[&](const KeyIdentity&) { ++seen_by_hook; },
              [&](const KeyIdentity&) { ++seen_by_hook; }, nullptr, nullptr, nullptr, nullptr});

  SpamEngineOptions options;
  options.stop_signal_factory = win32_stop_signal_factory();
  options.seed = 7;
  SpamEngine engine(std::make_shared<SendInputSynthesizer>(), nullptr, options);
  SpamConfig config;
  config.key_slots = {{"q", std::nullopt}, {"!", 5}};
  config.spam_spacebar = false;
  config.spam_left_click = false;
  config.spam_right_click = false;
  config.delay_ms = 10;
  config.humanize_timing = false;
  config.target_windows = {};
  ASSERT_TRUE(engine.start(RunMode::cycle, config));

  ASSERT_TRUE(test::pump_until([&] { return window.edit_text().size() >= 6; }))
      << "typed: " << window.edit_text().size() << " characters";
  EXPECT_TRUE(engine.stop());
  // Counts are added per finished cycle: the one the stop cut short is not.
  // The worker has ended, so the count is final; every counted key types a
  // character, which may reach the window a little later.
  const auto counted = engine.stats().total_keypresses;
  EXPECT_GE(counted, 2);
  ASSERT_TRUE(test::pump_until([&] {
    return static_cast<std::int64_t>(window.edit_text().size()) >= counted;
  })) << "typed "
      << window.edit_text().size() << " of " << counted << " counted keys";

  const std::wstring typed = window.edit_text();
  ASSERT_GE(typed.size(), 6u);
  // Whole cycles of q then !, the shifted character typed as itself.
  for (std::size_t i = 0; i + 1 < typed.size(); i += 2) {
    EXPECT_EQ(typed.substr(i, 2), L"q!") << "at " << i;
  }
  hook.stop();
  EXPECT_EQ(seen_by_hook.load(), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0) << "Shift left down";
}

}  // namespace
}  // namespace quorvik::platform
