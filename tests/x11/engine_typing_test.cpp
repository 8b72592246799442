// The engine's main cycle on the real synthesiser, typing into a window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/spam_engine.h"
#include "tests/x11/x11_test_support.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;
using quorvik::testing::WindowEvent;

TEST(EngineTypingTest, TypesTheCycleInOrderAndReleasesEveryKey) {
  TestWindow window("Quorvik typing test");
  ASSERT_TRUE(window.wait_until_focused());
  auto synth = std::make_shared<X11InputSynthesizer>(nullptr);
  SpamEngine engine(synth);

  for (const bool humanize : {false, true}) {
    SCOPED_TRACE(humanize ? "humanized holds" : "plain presses");
    const SpamConfig config{
        .key_slots = {{"a", std::nullopt}, {"B", std::nullopt}, {"1", std::nullopt}},
        .spam_spacebar = true,
        .spam_left_click = true,
        .spam_right_click = false,
        .delay_ms = 1,
        .humanize_timing = humanize,
    };
    window.events();  // starts from an empty record below
    const auto before = window.key_events_without_modifiers().size();
    const auto cycles_before = engine.stats().cycles_completed;
    ASSERT_TRUE(engine.start(RunMode::cycle, config));
    ASSERT_TRUE(wait_until([&] { return engine.stats().cycles_completed >= cycles_before + 3; }));
    ASSERT_TRUE(engine.stop());
    ASSERT_TRUE(synth->sync());

    // Everything the engine sent has reached the window once every press has
    // its release.
    std::vector<WindowEvent> keys;
    wait_until([&] {
      const auto all = window.key_events_without_modifiers();
      keys.assign(all.begin() + static_cast<long>(before), all.end());
      return keys.size() >= 3u * 8u && keys.size() % 2 == 0;
    });
    ASSERT_GE(keys.size(), 3u * 8u);
    // Each press is released before the next key goes down, and the keys
    // come in cycle order: slots, then Space.
    const std::vector<std::string> cycle = {"a", "B", "1", " "};
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
      EXPECT_EQ(keys[i].type, WindowEvent::Type::key_press) << i;
      EXPECT_EQ(keys[i].text, cycle[(i / 2) % cycle.size()]) << i;
      EXPECT_EQ(keys[i + 1].type, WindowEvent::Type::key_release) << i;
      EXPECT_EQ(keys[i + 1].code, keys[i].code) << i;
    }
    EXPECT_EQ(keys.size() % 2, 0u) << "a key was left down";
  }
  // The left clicks reached the window as well (three cycles a run), each
  // released.
  int presses = 0;
  int releases = 0;
  EXPECT_TRUE(wait_until([&] {
    presses = releases = 0;
    for (const auto& e : window.events()) {
      presses += e.type == WindowEvent::Type::button_press && e.code == 1 ? 1 : 0;
      releases += e.type == WindowEvent::Type::button_release && e.code == 1 ? 1 : 0;
    }
    return presses >= 6 && presses == releases;
  })) << presses
      << " presses, " << releases << " releases";
}

}  // namespace
}  // namespace quorvik::platform
