// Pauses: where in the cycle a pause lands and what then counts, what the
// pause observers hear, and how pauses meet stops and detector swaps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> pause_events(const ObserverLog& log) {
  std::vector<std::string> out;
  for (const auto& e : log.events()) {
    if (e.rfind("pause ", 0) == 0) out.push_back(e);
  }
  return out;
}

// The detector is asked at the top of each cycle (call 0), before each slot
// and before each action. `paused_from` pauses every call from that number
// on, except those listed in `clear`.
struct PauseCase {
  const char* name;
  SpamConfig config;
  int paused_from;
  std::vector<int> clear;
  std::vector<std::string> calls;
  std::int64_t cycles, keys;
};

class SpamPauseCycleTest : public EngineTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SpamPauseCycleTest, PauseDecidesWhatTheCycleCounts) {
  const PauseCase& c = GetParam();
  make_engine(/*virtual_time=*/true);
  detector->set_script([c](int n) -> std::optional<PauseReason> {
    const bool cleared = std::find(c.clear.begin(), c.clear.end(), n) != c.clear.end();
    return PauseReason{n >= c.paused_from && !cleared, "chat"};
  });
  ASSERT_TRUE(engine->start(c.config));
  ASSERT_TRUE(detector->wait_for_calls(c.paused_from + 10));
  ASSERT_TRUE(engine->stop());

  EXPECT_THAT(synth->texts(), ElementsAreArray(c.calls));
  const EngineStats s = engine->stats();
  EXPECT_EQ(s.cycles_completed, c.cycles);
  EXPECT_EQ(s.total_keypresses, c.keys);
  // One announcement, however long the pause lasts and however often the
  // detector was asked; the stop ends it.
  EXPECT_THAT(pause_events(log), ElementsAre("pause true chat", "pause false none"));
  EXPECT_FALSE(engine->is_paused());
}

INSTANTIATE_TEST_SUITE_P(
    PausePoints, SpamPauseCycleTest,
    ::testing::Values(
        // Found at slot b while Space is on and lasting: the press of a is lost.
        PauseCase{"AtSlotWithSpaceOn",
                  plain_config({{"a"}, {"b"}}, true, false, false, 5),
                  2,
                  {},
                  {"press a", "release a"},
                  0,
                  0},
        // Found at slot b, over by the check before Space: counted in full.
        PauseCase{"AtSlotOverBeforeSpace",
                  plain_config({{"a"}, {"b"}}, true, false, false, 5),
                  2,
                  {3},
                  {"press a", "release a", "press space", "release space"},
                  1,
                  2},
        // Found at slot b with Space and both clicks off: counts what it did.
        PauseCase{"AtSlotWithNothingAfter",
                  plain_config({{"a"}, {"b"}}, false, false, false, 5),
                  2,
                  {},
                  {"press a", "release a"},
                  1,
                  1},
        // Found at Space: the cycle is abandoned.
        PauseCase{"AtSpace",
                  plain_config({{"a"}}, true, true, false, 5),
                  2,
                  {},
                  {"press a", "release a"},
                  0,
                  0},
        // Found at the left click, after Space: abandoned as well.
        PauseCase{"AtLeftClick",
                  plain_config({{"a"}}, true, true, false, 5),
                  3,
                  {},
                  {"press a", "release a", "press space", "release space"},
                  0,
                  0}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

class SpamPauseTest : public EngineTest {};

TEST_F(SpamPauseTest, ObserversHearOnlyChangesOfThePausedFlag) {
  make_engine(/*virtual_time=*/true);
  detector->set(true, "focus");
  ASSERT_TRUE(engine->start(plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(eventually([&] { return engine->is_paused(); }));
  detector->set(true, "chat");  // a new reason while paused is not news
  ASSERT_TRUE(detector->wait_for_calls(detector->calls() + 5));
  EXPECT_EQ(synth->count(), 0u);

  detector->set(false);
  ASSERT_TRUE(synth->wait_for_count(4));
  EXPECT_FALSE(engine->is_paused());
  engine->stop();
  EXPECT_THAT(pause_events(log), ElementsAre("pause true focus", "pause false none"));

  // The paused worker polls on the stop signal, every 100 ms.
  const auto waits = script->waits_ms();
  ASSERT_FALSE(waits.empty());
  EXPECT_GT(waits.front(), 99.0);
  EXPECT_LE(waits.front(), 100.0);
}

// The window clears its pause line when the engine stops; a start while the
// detector still holds repetition must tell it again that, and why, it waits.
TEST_F(SpamPauseTest, RestartWhileStillPausedAnnouncesThePauseAgain) {
  make_engine();
  detector->set(true, "typing");
  ASSERT_TRUE(engine->start(plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(eventually([&] { return engine->is_paused(); }));
  // The pause poll is a wait on the stop signal: the stop ends it at once,
  // and the pause ends with the run, before the observers hear STOPPED.
  ASSERT_TRUE(engine->stop());
  EXPECT_FALSE(engine->is_paused());
  auto events = log.events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_THAT(std::vector<std::string>(events.end() - 2, events.end()),
              ElementsAre("pause false none", "STOPPED"));

  ASSERT_TRUE(engine->start());
  ASSERT_TRUE(eventually([&] { return pause_events(log).size() == 3; }));
  EXPECT_TRUE(engine->is_paused());
  detector->set(true, "chat");  // a new reason while paused is still not news
  ASSERT_TRUE(detector->wait_for_calls(detector->calls() + 2));
  ASSERT_TRUE(engine->stop());
  EXPECT_THAT(pause_events(log), ElementsAre("pause true typing", "pause false none",
                                             "pause true typing", "pause false none"));
  EXPECT_EQ(synth->count(), 0u);
}

TEST_F(SpamPauseTest, DetectorCanBeAddedSwappedAndRemovedWhileRunning) {
  make_engine(/*virtual_time=*/true, /*with_detector=*/false);
  ASSERT_TRUE(engine->start(plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(synth->wait_for_count(2));  // no detector: never paused

  detector->set(true, "focus");
  engine->set_pause_detector(detector);
  ASSERT_TRUE(eventually([&] { return engine->is_paused(); }));

  engine->set_pause_detector(nullptr);
  ASSERT_TRUE(eventually([&] { return !engine->is_paused(); }));
  const std::size_t seen = synth->count();
  ASSERT_TRUE(synth->wait_for_count(seen + 2));
  engine->stop();
  EXPECT_THAT(pause_events(log), ElementsAre("pause true focus", "pause false none"));
}

}  // namespace
}  // namespace quorvik::testing
