// States, observers, statistics across runs, records, and the per-run stop
// signal when a worker does not end in time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>

#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;

class SpamStateTest : public EngineTest {};

TEST_F(SpamStateTest, StartAndStopReportAndNotifyInRegistrationOrder) {
  _make_engine();
  // After the log's own observer: one that fails, one registered twice, and
  // one that is removed again.
  auto kept10 =
      _engine->add_state_observer([](EngineState) { throw std::runtime_error("observer failed"); });
  auto second = [this](EngineState s) { _log.add(std::string("second ") + to_string(s)); };
  auto kept11 = _engine->add_state_observer(second);
  auto removed = _engine->add_state_observer([this](EngineState) { _log.add("removed"); });
  auto kept12 = _engine->add_state_observer(second);
  removed.reset();
  removed.reset();  // already removed: nothing happens

  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
  EXPECT_FALSE(_engine->stop());
  EXPECT_TRUE(_log.events().empty());

  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  EXPECT_EQ(_engine->state(), EngineState::RUNNING);
  EXPECT_TRUE(_engine->is_running());
  EXPECT_FALSE(_engine->start(RunMode::cycle));
  ASSERT_TRUE(_engine->stop());
  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
  EXPECT_FALSE(_engine->stop());

  EXPECT_THAT(_log.events(), ElementsAre("RUNNING", "second RUNNING", "second RUNNING", "STOPPED",
                                         "second STOPPED", "second STOPPED"));
}

TEST_F(SpamStateTest, RecordIsTakenAtStartAndUpdatedBetweenCycles) {
  _make_engine();
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  // A start while running does not take its record.
  EXPECT_FALSE(_engine->start(RunMode::cycle, plain_config({{"z"}}, false, false, false, 1)));
  ASSERT_TRUE(_synth->wait_until([](const auto& calls) { return calls.size() >= 6; }));

  _engine->update_config(plain_config({{"y"}}, false, false, false, 1));
  ASSERT_TRUE(_synth->wait_until(
      [](const auto& calls) { return !calls.empty() && calls.back().text() == "release y"; }));
  _engine->stop();
  for (const auto& text : _synth->texts()) EXPECT_NE(text, "press z");
}

TEST_F(SpamStateTest, CountersLastAcrossRunsAndResetClearsThemWhileRunning) {
  _make_engine();
  const double before =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_EQ(_engine->stats(), EngineStats{});
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, true, false, 1)));
  ASSERT_TRUE(eventually([&] { return _engine->stats().cycles_completed >= 2; }));
  _engine->stop();
  const EngineStats first = _engine->stats();
  ASSERT_TRUE(first.session_start_time.has_value());
  EXPECT_GE(*first.session_start_time, before - 0.001);
  EXPECT_LE(*first.session_start_time, before + 5.0);

  // A new start: a new start time, the counters go on.
  ASSERT_TRUE(_engine->start(RunMode::cycle));
  ASSERT_TRUE(
      eventually([&] { return _engine->stats().cycles_completed >= first.cycles_completed + 2; }));
  const EngineStats second = _engine->stats();
  EXPECT_GE(*second.session_start_time, *first.session_start_time);
  EXPECT_GE(second.total_keypresses, first.total_keypresses + 2);
  EXPECT_GE(second.total_clicks, first.total_clicks + 2);
  // Each round presses the key, then clicks; a stop that comes between the
  // two leaves a key that went out without its click, and the statistics
  // count what went out. So the keys lead the clicks by that round at most.
  EXPECT_GE(second.total_keypresses, second.total_clicks);
  EXPECT_LE(second.total_keypresses, second.total_clicks + 1);
  _engine->stop();
}

// Blocks the worker inside the synthesiser's first press until opened.
struct Gate {
  std::mutex mutex;
  std::condition_variable cv;
  bool entered = false;
  bool open = false;

  void block() {
    std::unique_lock lock(mutex);
    entered = true;
    cv.notify_all();
    cv.wait(lock, [&] { return open; });
  }
  bool wait_entered() {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::seconds(10), [&] { return entered; });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
};

void block_first_press(fakes::RecordingSynthesizer& synth, const std::shared_ptr<Gate>& gate) {
  auto first = std::make_shared<std::atomic<bool>>(true);
  synth.set_hook([gate, first](const fakes::SynthCall& call) {
    if (call.kind == fakes::SynthCall::Kind::press && first->exchange(false)) gate->block();
  });
}

TEST_F(SpamStateTest, WorkerStuckPastTheJoinBoundStaysStoppedAfterANewStart) {
  _make_engine();
  auto gate = std::make_shared<Gate>();
  block_first_press(*_synth, gate);

  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  ASSERT_TRUE(gate->wait_entered());
  const std::thread::id stuck = _synth->calls().front().thread;

  // The stop gives up after its bound and still reports STOPPED.
  ASSERT_TRUE(_engine->stop());
  EXPECT_EQ(_engine->state(), EngineState::STOPPED);
  // A new start at once: its worker runs while the old one is still stuck.
  ASSERT_TRUE(_engine->start(RunMode::cycle));
  ASSERT_TRUE(_synth->wait_until([&](const auto& calls) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const fakes::SynthCall& c) { return c.thread != stuck; }) >= 4;
  }));
  gate->release();
  // The old worker finishes its press with the release and does nothing more.
  ASSERT_TRUE(_synth->wait_until([&](const auto& calls) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const fakes::SynthCall& c) { return c.thread == stuck; }) >= 2;
  }));
  ASSERT_TRUE(_engine->stop());

  std::vector<std::string> old_calls;
  for (const auto& c : _synth->calls()) {
    if (c.thread == stuck) old_calls.push_back(c.text());
  }
  EXPECT_THAT(old_calls, ElementsAre("press a", "release a"));
  EXPECT_TRUE(_synth->keys_down().empty());
  EXPECT_THAT(_log.events(), ElementsAre("RUNNING", "STOPPED", "RUNNING", "STOPPED"));
}

// A run's worker parks when the run ends, and the next run takes it: no
// thread is created on the way to the first press.
TEST_F(SpamStateTest, TheNextRunTakesTheParkedWorkerOfTheLast) {
  _make_engine();
  std::vector<std::thread::id> workers;
  for (int run = 0; run < 3; ++run) {
    const std::size_t before = _synth->count();
    ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
    ASSERT_TRUE(_synth->wait_until([&](const auto& calls) { return calls.size() > before; }));
    workers.push_back(_synth->calls().at(before).thread);
    ASSERT_TRUE(_engine->stop());
  }
  EXPECT_NE(workers[0], std::this_thread::get_id());
  EXPECT_THAT(workers, ElementsAre(workers[0], workers[0], workers[0]));
  EXPECT_TRUE(_synth->keys_down().empty());
}

// Opens the gate once the stop bound has surely passed: a worker that is
// still stuck then has outlived any bounded wait for it.
std::thread open_after_the_stop_bound(const std::shared_ptr<Gate>& gate) {
  return std::thread([gate] {
    std::this_thread::sleep_for(SpamEngine::STOP_JOIN_BOUND + 300ms);
    gate->release();
  });
}

// The engine owns its workers: its end waits for one stuck past the stop
// bound, so that the worker neither leaves its key down nor calls anything
// of the engine's owner after the engine is gone.
TEST(SpamEngineLifetime, DestructionWaitsForAStuckWorkerAndLeavesNoKeyDown) {
  auto synth = std::make_shared<fakes::RecordingSynthesizer>();
  auto gate = std::make_shared<Gate>();
  block_first_press(*synth, gate);
  bool heard_stop = false;
  std::thread opener;
  {
    SpamEngine engine(synth);
    auto kept13 =
        engine.add_state_observer([&](EngineState s) { heard_stop |= s == EngineState::STOPPED; });
    ASSERT_TRUE(engine.start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
    ASSERT_TRUE(gate->wait_entered());
    opener = open_after_the_stop_bound(gate);
  }                          // returns once the worker has ended
  EXPECT_FALSE(heard_stop);  // observers may be gone when the engine is
  std::vector<std::string> texts;
  for (const auto& c : synth->calls()) texts.push_back(c.text());
  EXPECT_THAT(texts, ElementsAre("press a", "release a"));
  EXPECT_TRUE(synth->keys_down().empty());
  opener.join();
}

TEST(SpamEngineLifetime, DestructionWaitsForAPauseObserverStuckPastTheStopBound) {
  auto synth = std::make_shared<fakes::RecordingSynthesizer>();
  auto detector = std::make_shared<fakes::FakePauseCheck>();
  detector->set(PauseCause::focus);
  auto gate = std::make_shared<Gate>();
  // What the observer's owner (the window) would hold; it must not be
  // touched after the engine is gone.
  auto owner_alive = std::make_shared<std::atomic<bool>>(true);
  auto touched_after_end = std::make_shared<std::atomic<bool>>(false);
  std::thread opener;
  {
    SpamEngine engine(synth, detector);
    auto kept14 = engine.add_pause_observer(
        [gate, owner_alive, touched_after_end](std::optional<PauseCause> cause) {
          if (!cause) return;
          gate->block();  // a slow observer
          if (!owner_alive->load()) touched_after_end->store(true);
        });
    ASSERT_TRUE(engine.start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
    ASSERT_TRUE(gate->wait_entered());
    opener = open_after_the_stop_bound(gate);
  }
  owner_alive->store(false);  // the owner goes with the engine
  opener.join();
  // A worker left behind would now leave the observer and touch the owner.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(touched_after_end->load());
  EXPECT_EQ(synth->count(), 0u);
}

TEST(SpamEngineLifetime, NeedsASynthesizer) {
  EXPECT_THROW(SpamEngine(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace quorvik::testing
