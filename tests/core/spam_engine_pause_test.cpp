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
  _make_engine(/*virtual_time=*/true);
  _detector->set_script([c](int n) -> std::optional<fakes::FakePauseCheck::Verdict> {
    const bool cleared = std::find(c.clear.begin(), c.clear.end(), n) != c.clear.end();
    if (n >= c.paused_from && !cleared) return PauseCause::chat;
    return fakes::FakePauseCheck::Verdict{};
  });
  ASSERT_TRUE(_engine->start(RunMode::cycle, c.config));
  ASSERT_TRUE(_detector->wait_for_calls(c.paused_from + 10));
  ASSERT_TRUE(_engine->stop());

  EXPECT_THAT(_synth->texts(), ElementsAreArray(c.calls));
  const EngineStats s = _engine->stats();
  EXPECT_EQ(s.cycles_completed, c.cycles);
  EXPECT_EQ(s.total_keypresses, c.keys);
  // One announcement, however long the pause lasts and however often the
  // detector was asked; the stop ends it.
  EXPECT_THAT(pause_events(_log), ElementsAre("pause true chat", "pause false none"));
  EXPECT_FALSE(_engine->is_paused());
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

TEST_F(SpamPauseTest, ObserversHearChangesOfThePauseAndOfItsReason) {
  _make_engine(/*virtual_time=*/true);
  _detector->set(PauseCause::focus);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(eventually([&] { return _engine->is_paused(); }));
  ASSERT_TRUE(_detector->wait_for_calls(_detector->calls() + 3));
  _detector->set(PauseCause::chat);  // a new reason while paused is news
  ASSERT_TRUE(eventually([&] { return pause_events(_log).size() == 2; }));
  ASSERT_TRUE(_detector->wait_for_calls(_detector->calls() + 3));  // the same again is not
  EXPECT_EQ(_synth->count(), 0u);

  _detector->set(std::nullopt);
  ASSERT_TRUE(_synth->wait_for_count(4));
  EXPECT_FALSE(_engine->is_paused());
  _engine->stop();
  EXPECT_THAT(pause_events(_log),
              ElementsAre("pause true focus", "pause true chat", "pause false none"));

  // The paused worker polls on the stop signal, every 100 ms.
  const auto waits = _script->waits_ms();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.front(), 100.0);
}

// The window clears its pause line when the engine stops; a start while the
// detector still holds repetition must tell it again that, and why, it waits.
TEST_F(SpamPauseTest, RestartWhileStillPausedAnnouncesThePauseAgain) {
  _make_engine();
  _detector->set(PauseCause::focus);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(eventually([&] { return _engine->is_paused(); }));
  // The pause poll is a wait on the stop signal: the stop ends it at once,
  // and the pause ends with the run, before the observers hear STOPPED.
  ASSERT_TRUE(_engine->stop());
  EXPECT_FALSE(_engine->is_paused());
  auto events = _log.events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_THAT(std::vector<std::string>(events.end() - 2, events.end()),
              ElementsAre("pause false none", "STOPPED"));

  ASSERT_TRUE(_engine->start(RunMode::cycle));
  ASSERT_TRUE(eventually([&] { return pause_events(_log).size() == 3; }));
  EXPECT_TRUE(_engine->is_paused());
  _detector->set(PauseCause::chat);
  ASSERT_TRUE(eventually([&] { return pause_events(_log).size() == 4; }));
  ASSERT_TRUE(_engine->stop());
  EXPECT_THAT(pause_events(_log),
              ElementsAre("pause true focus", "pause false none", "pause true focus",
                          "pause true chat", "pause false none"));
  EXPECT_EQ(_synth->count(), 0u);
}

// The check before an action and the press are two moments: a window that
// came to the front in between holds the press back (the synthesiser asks
// the detector once more, last thing before sending). Releases always go.
TEST_F(SpamPauseTest, APressIsHeldBackWhenTheWindowInFrontChangedAfterTheCheck) {
  _make_engine(/*virtual_time=*/true);
  _detector->set_still_as_checked(false);
  SpamConfig config = plain_config({{"a"}}, true, true, false, 5);
  config.press_length_ms = 2;  // a press with its own release
  ASSERT_TRUE(_engine->start(RunMode::cycle, config));
  ASSERT_TRUE(_synth->wait_for_count(9));
  _detector->set_still_as_checked(true);
  ASSERT_TRUE(_synth->wait_until([](const auto& calls) {
    return std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.ok; }) >= 3;
  }));
  ASSERT_TRUE(_engine->stop());

  const auto calls = _synth->calls();
  const auto first_ok =
      std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.ok; });
  ASSERT_GE(first_ok - calls.begin(), 9);
  for (auto it = calls.begin(); it != first_ok; ++it) {
    EXPECT_TRUE(it->held_back) << it->text() << " went out";
  }
  EXPECT_TRUE(_synth->keys_down().empty());
  // The gate belongs to the engine: without one, the synthesiser sends.
  _engine.reset();
  EXPECT_TRUE(_synth->press(KeyIdentity::character(U'a')));
  EXPECT_TRUE(_synth->release(KeyIdentity::character(U'a')));
}

TEST_F(SpamPauseTest, DetectorCanBeAddedSwappedAndRemovedWhileRunning) {
  _make_engine(/*virtual_time=*/true, /*with_detector=*/false);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 5)));
  ASSERT_TRUE(_synth->wait_for_count(2));  // no detector: never paused

  _detector->set(PauseCause::focus);
  _engine->set_pause_detector(_detector);
  ASSERT_TRUE(eventually([&] { return _engine->is_paused(); }));

  _engine->set_pause_detector(nullptr);
  ASSERT_TRUE(eventually([&] { return !_engine->is_paused(); }));
  const std::size_t seen = _synth->count();
  ASSERT_TRUE(_synth->wait_for_count(seen + 2));
  _engine->stop();
  EXPECT_THAT(pause_events(_log), ElementsAre("pause true focus", "pause false none"));
}

}  // namespace
}  // namespace quorvik::testing
