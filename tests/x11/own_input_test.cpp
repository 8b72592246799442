// The program's own synthetic input never triggers its own bindings, while
// synthetic input of other programs (xdotool here) still counts as the
// user's: the hook skips exactly the events the synthesiser recorded.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "quorvik/config.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/platform/x11/x11_backends.h"
#include "quorvik/platform/x11/x11_input_hook.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/spam_engine.h"
#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::HookRecorder;
using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;
using quorvik::testing::WindowEvent;
using quorvik::testing::xdotool;

TEST(SentInputLedgerTest, MatchesEachSentEventOnce) {
  SentInputLedger ledger;
  ledger.record({SentInput::Kind::key_press, 38});
  ledger.record({SentInput::Kind::key_press, 38});
  ledger.record({SentInput::Kind::button_press, 1});
  EXPECT_FALSE(ledger.consume({SentInput::Kind::key_release, 38}));   // other kind
  EXPECT_FALSE(ledger.consume({SentInput::Kind::key_press, 39}));     // other key
  EXPECT_FALSE(ledger.consume({SentInput::Kind::button_press, 38}));  // a button, not a key
  EXPECT_TRUE(ledger.consume({SentInput::Kind::key_press, 38}));
  EXPECT_TRUE(ledger.consume({SentInput::Kind::key_press, 38}));
  EXPECT_FALSE(ledger.consume({SentInput::Kind::key_press, 38}));  // both used up
  EXPECT_EQ(ledger.pending(), 1u);
}

TEST(SentInputLedgerTest, StaysBoundedWhenNobodyListens) {
  SentInputLedger ledger;
  for (std::size_t i = 0; i < 3 * SentInputLedger::MAX_ENTRIES; ++i) {
    ledger.record({SentInput::Kind::key_press, static_cast<int>(i % 200)});
  }
  EXPECT_EQ(ledger.pending(), SentInputLedger::MAX_ENTRIES);
}

TEST(OwnInputTest, TheHookSkipsOurEventsAndReportsXdotools) {
  TestWindow window;
  ASSERT_TRUE(window.wait_until_focused());
  auto ledger = std::make_shared<SentInputLedger>();
  HookRecorder recorder;
  X11InputHook hook(ledger);
  hook.start(recorder.callbacks());
  X11InputSynthesizer synth(ledger);

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(synth.press(KeyIdentity::character(U'a')));
    ASSERT_TRUE(synth.release(KeyIdentity::character(U'a')));
    ASSERT_TRUE(synth.press(KeyIdentity::character(U'A')));  // with our own Shift
    ASSERT_TRUE(synth.release(KeyIdentity::character(U'A')));
    ASSERT_TRUE(synth.click(MouseButton::right()));
  }
  // Every event we sent came back and was recognised.
  ASSERT_TRUE(wait_until([&] { return ledger->pending() == 0; }))
      << ledger->pending() << " " << ::testing::PrintToString(recorder.events());
  EXPECT_TRUE(recorder.events().empty()) << ::testing::PrintToString(recorder.events());

  ASSERT_TRUE(xdotool("key a click 3"));
  ASSERT_TRUE(wait_until([&] { return recorder.saw("button right up"); }));
  EXPECT_EQ(recorder.events(), (std::vector<std::string>{"press a", "release a",
                                                         "button right down", "button right up"}));
  hook.stop();
}

// The whole road: the hotkey manager on the real hook, the engine on the real
// synthesiser, a hold binding held down by another program.
class HoldBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_window.wait_until_focused());
    auto backends = make_x11_backends();
    _synthesizer = std::move(backends.synthesizer);
    _hook = std::move(backends.hook);
    _engine = std::make_unique<SpamEngine>(_synthesizer);
    _manager = std::make_unique<HotkeyManager>(_hook);
  }
  void TearDown() override {
    if (_manager) _manager->stop();
    if (_engine) _engine->stop();
  }

  int _count(WindowEvent::Type type, int code) {
    int n = 0;
    for (const auto& e : _window.events()) n += e.type == type && e.code == code ? 1 : 0;
    return n;
  }

  // The config of the hold runs: quick repetitions, no humanized holds.
  const SpamConfig _config{.delay_ms = 5, .humanize_timing = false};
  TestWindow _window{"Quorvik hold test"};
  std::shared_ptr<InputSynthesizer> _synthesizer;
  std::shared_ptr<InputHook> _hook;
  std::unique_ptr<SpamEngine> _engine;
  std::unique_ptr<HotkeyManager> _manager;
  std::atomic<int> _starts{0};
  std::atomic<int> _ends{0};
};

TEST_F(HoldBindingTest, FocusHoldRepeatsTheHeldKeyUntilTheOutsideRelease) {
  SpamConfig record;
  record.focus_hold_key_name = "a";
  record.focus_hold_enabled = true;
  _manager->apply(record);
  auto kept1 = _manager->on_event([&](const HotkeyEvent& event) {
    if (event.kind == HotkeyEvent::Kind::hold_start) {
      _engine->start(RunMode::focus_hold, _config, event.key);
      ++_starts;
    } else if (event.kind == HotkeyEvent::Kind::hold_end) {
      _engine->stop(RunMode::focus_hold);
      ++_ends;
    }
  });
  _manager->start();
  const int a = quorvik::testing::OutsideClient().keycode('a');

  ASSERT_TRUE(xdotool("keydown a"));
  // The engine's presses and releases of the key reach the window...
  ASSERT_TRUE(wait_until([&] { return _count(WindowEvent::Type::key_release, a) >= 20; }));
  // ...and its own releases did not end the hold.
  EXPECT_TRUE(_manager->active(Binding::focus_hold));
  EXPECT_TRUE(_engine->is_running());
  EXPECT_EQ(_ends.load(), 0);

  ASSERT_TRUE(xdotool("keyup a"));
  ASSERT_TRUE(wait_until([&] { return _ends.load() == 1 && !_engine->is_running(); }));
  EXPECT_EQ(_starts.load(), 1);
  EXPECT_FALSE(_manager->active(Binding::focus_hold));
  // Nothing is left down: the window's last event of the key is a release.
  ASSERT_TRUE(wait_until([&] {
    const auto events = _window.events();
    return !events.empty() && events.back().type == WindowEvent::Type::key_release;
  }));
}

TEST_F(HoldBindingTest, RightClickHoldRepeatsUntilTheOutsideButtonRelease) {
  SpamConfig record;
  record.right_click_hold_key_name = "MOUSE_RIGHT";
  record.right_click_hold_enabled = true;
  _manager->apply(record);
  auto kept2 = _manager->on_event([&](const HotkeyEvent& event) {
    if (event.kind == HotkeyEvent::Kind::hold_start) {
      _engine->start(RunMode::right_click_hold, _config);
      ++_starts;
    } else if (event.kind == HotkeyEvent::Kind::hold_end) {
      _engine->stop(RunMode::right_click_hold);
      ++_ends;
    }
  });
  _manager->start();

  ASSERT_TRUE(xdotool("mousedown 3"));
  ASSERT_TRUE(wait_until([&] { return _count(WindowEvent::Type::button_release, 3) >= 20; }));
  EXPECT_TRUE(_manager->active(Binding::right_click_hold));
  EXPECT_EQ(_ends.load(), 0);

  ASSERT_TRUE(xdotool("mouseup 3"));
  ASSERT_TRUE(wait_until([&] { return _ends.load() == 1 && !_engine->is_running(); }))
      << _ends.load() << " " << _engine->is_running() << " "
      << _manager->active(Binding::right_click_hold);
  EXPECT_EQ(_starts.load(), 1);
}

}  // namespace
}  // namespace quorvik::platform
