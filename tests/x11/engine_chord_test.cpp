// Key chords through the real synthesiser, as a window sees them: Ctrl goes
// down before the key and up after it, nothing stays down after a stop, and
// a Ctrl the user holds is left down and not pressed again.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/spam_engine.h"
#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::OutsideClient;
using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;
using quorvik::testing::WindowEvent;

const KeyIdentity CTRL = KeyIdentity::special("ctrl");

// "down Control_L", "up 1": the window's key events in order.
std::vector<std::string> key_strokes(TestWindow& window) {
  std::vector<std::string> out;
  for (const WindowEvent& e : window.events()) {
    if (e.type == WindowEvent::Type::key_press) out.push_back("down " + e.keysym);
    if (e.type == WindowEvent::Type::key_release) out.push_back("up " + e.keysym);
  }
  return out;
}

// Runs "ctrl+1" for `rounds` rounds, stops, and answers the window's key
// events once the last of them (a key coming up) has arrived.
std::vector<std::string> run_chord(TestWindow& window,
                                   const std::shared_ptr<X11InputSynthesizer>& synth,
                                   std::size_t rounds, std::ptrdiff_t held_by_user = 0) {
  SpamEngine engine(synth);
  const SpamConfig config{
      .key_slots = {{"ctrl+1", std::nullopt}},
      .spam_spacebar = false,
      .spam_left_click = false,
      .spam_right_click = false,
      .delay_ms = 40,
      .humanize_timing = false,
      .press_length_ms = 20,
  };
  EXPECT_TRUE(engine.start(RunMode::cycle, config));
  EXPECT_TRUE(wait_until(
      [&] { return engine.stats().cycles_completed >= static_cast<std::int64_t>(rounds); }));
  EXPECT_TRUE(engine.stop());
  EXPECT_TRUE(synth->sync());
  // Every key that went down but the user's has come up again: the window
  // has them all.
  std::vector<std::string> strokes;
  EXPECT_TRUE(wait_until([&] {
    strokes = key_strokes(window);
    const std::ptrdiff_t downs =
        std::count_if(strokes.begin(), strokes.end(),
                      [](const std::string& s) { return s.rfind("down ", 0) == 0; });
    const auto ups = static_cast<std::ptrdiff_t>(strokes.size()) - downs;
    return downs > held_by_user && downs - ups == held_by_user;
  }));
  return strokes;
}

TEST(EngineChordTest, TheWindowSeesCtrlAroundTheKeyAndNothingHeldAfter) {
  TestWindow window("Quorvik chord test");
  ASSERT_TRUE(window.wait_until_focused());
  auto synth = std::make_shared<X11InputSynthesizer>(nullptr);

  std::vector<std::string> strokes = run_chord(window, synth, 3);
  const std::vector<std::string> chord = {"down Control_L", "down 1", "up 1", "up Control_L"};
  // The stop may cut the last chord short before its key, never reorder it:
  // Ctrl down alone, then up again.
  if (strokes.size() >= 2 && std::vector<std::string>(strokes.end() - 2, strokes.end()) ==
                                 std::vector<std::string>{"down Control_L", "up Control_L"}) {
    strokes.resize(strokes.size() - 2);
  }
  ASSERT_GE(strokes.size(), 3 * chord.size());
  ASSERT_EQ(strokes.size() % chord.size(), 0u);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_EQ(strokes[i], chord[i % chord.size()]) << i;
  }
  EXPECT_FALSE(synth->key_is_down(CTRL));
}

TEST(EngineChordTest, ACtrlTheUserHoldsIsNeitherPressedNorReleased) {
  TestWindow window("Quorvik chord test, Ctrl held");
  ASSERT_TRUE(window.wait_until_focused());
  auto synth = std::make_shared<X11InputSynthesizer>(nullptr);
  OutsideClient user;
  user.key(XK_Control_L, true);
  user.sync();
  ASSERT_TRUE(wait_until([&] { return !key_strokes(window).empty(); }));
  ASSERT_TRUE(synth->key_is_down(CTRL));

  const std::vector<std::string> strokes = run_chord(window, synth, 3, /*held_by_user=*/1);
  ASSERT_GE(strokes.size(), 1u + 3 * 2);
  EXPECT_EQ(strokes.front(), "down Control_L");  // the user's
  for (std::size_t i = 1; i < strokes.size(); ++i) {
    EXPECT_EQ(strokes[i], i % 2 == 1 ? "down 1" : "up 1") << i;
  }
  EXPECT_TRUE(synth->key_is_down(CTRL));  // still the user's
  user.key(XK_Control_L, false);
  user.sync();
  EXPECT_TRUE(wait_until([&] { return !synth->key_is_down(CTRL); }));
}

}  // namespace
}  // namespace quorvik::platform
