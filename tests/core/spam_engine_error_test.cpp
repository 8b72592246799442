// Failures inside the engine: a synthesiser or a detector that throws, an
// observer that throws, a thread hook that throws. None of them ends the
// worker; what the user must know reaches the error observers (the window)
// once per run and the log, and observers' own failures stay silent.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "log_capture.h"
#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;

// Every call throws, as a broken backend might although it promises not to.
class ThrowingSynthesizer : public InputSynthesizer {
 public:
  bool press(const KeyIdentity&) override { return _fail(); }
  bool release(const KeyIdentity&) override { return _fail(); }
  bool click(const MouseButton&) override { return _fail(); }
  int calls() const { return _calls.load(); }

 private:
  bool _fail() {
    ++_calls;
    throw std::runtime_error("display connection broken");
  }
  std::atomic<int> _calls{0};
};

class ThrowingPauseCheck : public PauseCheck {
 public:
  std::optional<PauseCause> check() override { throw std::runtime_error("probe failed"); }
};

struct Heard {
  std::mutex mutex;
  std::vector<std::string> messages;
  void add(const std::string& m) {
    std::lock_guard lock(mutex);
    messages.push_back(m);
  }
  std::vector<std::string> get() {
    std::lock_guard lock(mutex);
    return messages;
  }
};

TEST(SpamEngineErrors, ThrowingSynthesizerIsReportedOncePerRunAndTheRunGoesOn) {
  LogCapture log("quorvik.spam_engine");
  auto synth = std::make_shared<ThrowingSynthesizer>();
  SpamEngineOptions options;
  options.seed = 1;
  SpamEngine engine(synth, nullptr, std::move(options));
  Heard heard;
  auto kept3 = engine.add_error_observer([&](const std::string& m) { heard.add(m); });
  auto kept4 = engine.add_error_observer(
      [](const std::string&) { throw std::runtime_error("window gone"); });
  auto kept5 = engine.add_error_observer([&](const std::string& m) { heard.add("2nd " + m); });

  for (const bool humanize : {false, true}) {
    SCOPED_TRACE(humanize ? "humanized" : "plain");
    const int before = synth->calls();
    ASSERT_TRUE(
        engine.start(RunMode::cycle, plain_config({{"a"}}, false, true, false, 1, humanize)));
    // The worker keeps going: presses and clicks fail, delays are waited,
    // and cycles count (with nothing pressed).
    ASSERT_TRUE(eventually([&] { return synth->calls() >= before + 10; }));
    ASSERT_TRUE(engine.stop());
    EXPECT_EQ(engine.stats().total_keypresses, 0);
    EXPECT_EQ(engine.stats().total_clicks, 0);
    EXPECT_GT(engine.stats().cycles_completed, 0);
  }
  const std::string message = "Sending input failed: display connection broken";
  EXPECT_THAT(heard.get(), ElementsAre(message, "2nd " + message, message, "2nd " + message));
  // Each stop tries once more to release the key whose tap failed.
  const std::string release = "error Releasing a key failed: display connection broken";
  EXPECT_THAT(log.lines(), ElementsAre("error " + message, release, "error " + message, release));
}

TEST(SpamEngineErrors, FailingPauseCheckIsReportedAndDoesNotHoldTheUserUp) {
  LogCapture log("quorvik.spam_engine");
  auto synth = std::make_shared<fakes::RecordingSynthesizer>();
  SpamEngine engine(synth, std::make_shared<ThrowingPauseCheck>());
  Heard heard;
  auto kept6 = engine.add_error_observer([&](const std::string& m) { heard.add(m); });
  ASSERT_TRUE(engine.start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  ASSERT_TRUE(synth->wait_for_count(10));
  ASSERT_TRUE(engine.stop());
  EXPECT_FALSE(engine.is_paused());
  const std::string message = "The pause check failed, so repetition does not pause: probe failed";
  EXPECT_THAT(heard.get(), ElementsAre(message));
  EXPECT_THAT(log.lines(), ElementsAre("error " + message));
}

// Observers' failures are swallowed without a word, as the program's callback
// lists do; neither kind ends the worker.
TEST_F(EngineTest, ThrowingObserversNeitherEndTheWorkerNorLog) {
  LogCapture lines("quorvik.spam_engine");
  _make_engine();
  auto kept7 = _engine->add_pause_observer([](std::optional<PauseCause>) { throw 7; });
  auto kept8 = _engine->add_state_observer([](EngineState) { throw std::runtime_error("busy"); });
  _detector->set(PauseCause::focus);
  ASSERT_TRUE(_engine->start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  ASSERT_TRUE(eventually([&] { return _engine->is_paused(); }));
  _detector->set(std::nullopt);
  ASSERT_TRUE(_synth->wait_for_count(6));  // the worker went on after both
  ASSERT_TRUE(_engine->stop());
  EXPECT_THAT(_log.events(), ::testing::IsSupersetOf(
                                 {"RUNNING", "pause true focus", "pause false none", "STOPPED"}));
  EXPECT_TRUE(lines.lines().empty());
}

TEST(SpamEngineErrors, FailingThreadSetUpIsLoggedAndTheRunGoesOn) {
  LogCapture log("quorvik.spam_engine");
  auto synth = std::make_shared<fakes::RecordingSynthesizer>();
  SpamEngineOptions options;
  options.on_worker_start = [](std::string_view) { throw std::runtime_error("no prctl here"); };
  SpamEngine engine(synth, nullptr, std::move(options));
  ASSERT_TRUE(engine.start(RunMode::cycle, plain_config({{"a"}}, false, false, false, 1)));
  ASSERT_TRUE(synth->wait_for_count(4));
  ASSERT_TRUE(engine.stop());
  EXPECT_THAT(log.lines(),
              ElementsAre("warning Setting up the worker thread failed: no prctl here"));
}

// The gate a backend asks before a press: when it throws, the press is held
// back and the log says why, once for each reason rather than per press.
TEST(SendGateErrors, AThrowingGateHoldsThePressBackAndIsLoggedOncePerReason) {
  LogCapture log("quorvik.input");
  fakes::RecordingSynthesizer synth;
  std::string reason = "resource deadlock would occur";
  synth.set_send_gate([&]() -> bool { throw std::runtime_error(reason); });
  const KeyIdentity a = KeyIdentity::character(U'a');
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(synth.press(a));
  reason = "no window";
  EXPECT_FALSE(synth.press(a));
  EXPECT_FALSE(synth.press(a));
  EXPECT_TRUE(synth.release(a)) << "a release waits for no gate";
  const std::string told = "error The check before a press failed; the press is held back: ";
  EXPECT_THAT(log.lines(), ElementsAre(told + "resource deadlock would occur", told + "no window"));
}

}  // namespace
}  // namespace quorvik::testing
