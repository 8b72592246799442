// Key chords in the slots: the modifiers go down before the key and come up
// after it in reverse order, a stop at any moment releases all of the chord,
// and a modifier the user holds is left to the user.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Trigger = StopScript::Trigger;

const KeyIdentity CTRL = KeyIdentity::special("ctrl");

class SpamChordTest : public EngineTest {
 protected:
  // One cycle of the slots, ended by a stop at the wait numbered `last_wait`
  // (the delay after the last slot).
  std::vector<std::string> _one_cycle(std::vector<KeySlot> slots, SpamConfig config,
                                      int last_wait) {
    config.key_slots = std::move(slots);
    _make_engine(/*virtual_time=*/true);
    _script->stop_at_wait(last_wait, Trigger::during);
    EXPECT_TRUE(_engine->start(RunMode::cycle, config));
    _wait_for_worker_end();
    EXPECT_TRUE(_engine->stop());
    EXPECT_TRUE(_synth->keys_down().empty());
    return _synth->texts();
  }
};

struct ChordCase {
  const char* name;
  std::vector<KeyIdentity> user_held;
  std::vector<std::string> expected;
};

class SpamChordOrderTest : public SpamChordTest, public ::testing::WithParamInterface<ChordCase> {};

// Taps, set press lengths and humanized holds all wrap the key alike.
TEST_P(SpamChordOrderTest, ModifiersWrapTheKeyInEveryPressKind) {
  const ChordCase& c = GetParam();
  for (const auto& [press_length, humanize] : {std::pair{0, false}, {20, false}, {0, true}}) {
    SCOPED_TRACE(std::to_string(press_length) + (humanize ? " humanized" : ""));
    _synth = std::make_shared<fakes::RecordingSynthesizer>();
    _synth->set_user_held(c.user_held);
    SpamConfig config = plain_config({}, false, false, false, 50, humanize);
    config.press_length_ms = press_length;
    // Per slot a delay, and a hold before it unless the key is tapped.
    const int last_wait = press_length > 0 || humanize ? 3 : 1;
    EXPECT_THAT(_one_cycle({{"ctrl+shift+s"}, {"Ctrl+1"}}, config, last_wait),
                ElementsAreArray(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chords, SpamChordOrderTest,
    ::testing::Values(ChordCase{"NothingHeld",
                                {},
                                {"press ctrl", "press shift", "press s", "release s",
                                 "release shift", "release ctrl", "press ctrl", "press 1",
                                 "release 1", "release ctrl"}},
                      ChordCase{"UserHoldsCtrl",
                                {CTRL},
                                {"press shift", "press s", "release s", "release shift", "press 1",
                                 "release 1"}}),
    [](const ::testing::TestParamInfo<ChordCase>& info) { return info.param.name; });

// A text that names no chord is not pressed and not counted; its delay is
// waited, and the cycle goes on.
TEST_F(SpamChordTest, AnUnknownModifierPressesNothing) {
  EXPECT_THAT(
      _one_cycle({{"win+1"}, {"ctrl+"}, {"a"}}, plain_config({}, false, false, false, 50), 2),
      ElementsAre("press a", "release a"));
  EXPECT_EQ(_script->waits_ms().size(), 3u);
}

// A stop while the key is held lifts the key, then the modifiers.
TEST_F(SpamChordTest, AStopDuringTheHoldReleasesTheWholeChord) {
  _make_engine();
  SpamConfig config = plain_config({{"ctrl+shift+s"}}, false, false, false, 60'000);
  config.press_length_ms = 30'000;
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  ASSERT_TRUE(_synth->wait_for_count(3));  // all down, holding for 30 s
  ASSERT_TRUE(_engine->stop());
  EXPECT_TRUE(_synth->keys_down().empty());
  EXPECT_THAT(_synth->texts(), ElementsAre("press ctrl", "press shift", "press s", "release s",
                                           "release shift", "release ctrl"));
  EXPECT_EQ(_engine->stats().cycles_completed, 0);
}

// A stop that comes while the modifiers go down presses no more of the chord
// and lifts what is down.
TEST_F(SpamChordTest, AStopBetweenTheModifiersPressesNothingMore) {
  _make_engine();
  _synth->set_hook([&](const fakes::SynthCall& call) {
    if (call.text() == "press ctrl") _script->signal(_script->signals_made() - 1)->set();
  });
  ASSERT_TRUE(
      _engine->start(RunMode::cycle, plain_config({{"ctrl+shift+s"}}, false, false, false, 50)));
  _wait_for_worker_end();
  ASSERT_TRUE(_synth->wait_for_count(2));
  ASSERT_TRUE(_engine->stop());
  EXPECT_TRUE(_synth->keys_down().empty());
  EXPECT_THAT(_synth->texts(), ElementsAre("press ctrl", "release ctrl"));
}

// A modifier whose release fails is retried at the stop, as every key is.
TEST_F(SpamChordTest, AModifierThatFailedToComeUpIsReleasedAtTheStop) {
  _synth->fail_release_of(CTRL, 1);
  _make_engine();
  ASSERT_TRUE(
      _engine->start(RunMode::cycle, plain_config({{"ctrl+1"}}, false, false, false, 60'000)));
  ASSERT_TRUE(_synth->wait_for_count(4));
  ASSERT_TRUE(_engine->stop());
  EXPECT_TRUE(_synth->keys_down().empty());
  EXPECT_THAT(_synth->texts(),
              ElementsAre("press ctrl", "press 1", "release 1", "release ctrl", "release ctrl"));
}

}  // namespace
}  // namespace quorvik::testing
