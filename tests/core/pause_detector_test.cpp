#include "quorvik/pause_detector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "fakes/fake_window_probe.h"
#include "quorvik/logging.h"

namespace quorvik {
namespace {

using fakes::FakeWindowProbe;

const std::optional<PauseCause> ACTIVE;
const std::optional<PauseCause> FOCUS = PauseCause::focus;
const std::optional<PauseCause> CHAT = PauseCause::chat;

class PauseDetectorTest : public ::testing::Test {
 protected:
  PauseDetector _make(std::vector<std::string> targets, bool check_focus = true) {
    return PauseDetector(_probe, std::move(targets), check_focus);
  }
  std::shared_ptr<FakeWindowProbe> _probe = std::make_shared<FakeWindowProbe>();
};

// The words travel in the status protocol; every cause has one that reads back.
TEST(PauseCauseText, EachCauseHasOneWordThatReadsBackAndOneWording) {
  for (const auto cause : {PauseCause::focus, PauseCause::chat}) {
    EXPECT_EQ(pause_cause_from_word(pause_word(cause)), cause);
  }
  EXPECT_EQ(pause_word(std::nullopt), "none");
  EXPECT_EQ(pause_cause_from_word("none"), std::nullopt);
  EXPECT_EQ(pause_cause_from_word("typing"), std::nullopt);
  EXPECT_EQ(pause_wording(std::nullopt), "Active");
  EXPECT_EQ(pause_wording(PauseCause::focus), "Paused (game window not focused)");
  EXPECT_EQ(pause_wording(PauseCause::chat), "Paused (chat mode active)");
}

TEST_F(PauseDetectorTest, NewDetectorStoresTargetsLowerCasedAndStartsActive) {
  auto detector = _make({"Diablo IV", "ДИАБЛО"});
  EXPECT_EQ(detector.target_windows(), (std::vector<std::string>{"diablo iv", "диабло"}));
  EXPECT_TRUE(detector.check_focus());
  EXPECT_FALSE(detector.chat_mode());
  EXPECT_THROW(PauseDetector(nullptr), std::invalid_argument);
}

TEST_F(PauseDetectorTest, FocusCheckNeedsTargets) {
  auto detector = _make({}, true);
  EXPECT_FALSE(detector.check_focus());
  _probe->set_no_window();
  EXPECT_EQ(detector.check(), ACTIVE);  // never "focus" without targets

  detector.set_check_focus(true);
  EXPECT_FALSE(detector.check_focus());

  detector.set_check_focus(false);
  detector.set_target_windows({"Game"});
  EXPECT_TRUE(detector.check_focus()) << "new targets turn the check on";
  detector.set_check_focus(false);
  EXPECT_FALSE(detector.check_focus());
  EXPECT_EQ(detector.check(), ACTIVE);

  detector.set_check_focus(true);
  EXPECT_EQ(detector.check(), FOCUS);
  detector.set_target_windows({});
  EXPECT_FALSE(detector.check_focus());
  EXPECT_EQ(detector.check(), ACTIVE);

  EXPECT_FALSE(_make({"Game"}, false).check_focus());
}

TEST_F(PauseDetectorTest, FocusVerdictFollowsTheForegroundWindow) {
  struct Case {
    const char* what;
    std::function<void(FakeWindowProbe&)> window;
    bool paused;
  };
  const std::vector<Case> cases = {
      {"target focused", [](auto& p) { p.set_title("Diablo IV - Season 5"); }, false},
      {"other window", [](auto& p) { p.set_title("Terminal"); }, true},
      {"no window", [](auto& p) { p.set_no_window(); }, true},
      {"empty title", [](auto& p) { p.set_title(""); }, true},
      {"query failed", [](auto& p) { p.set_window_failure("BadWindow"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto detector = _make({"diablo iv"});
    c.window(*_probe);
    EXPECT_EQ(detector.check(), c.paused ? FOCUS : ACTIVE);
  }
}

// The look right before a press: the window the last check saw must still be
// in front. A window that came forward since (even another target, which
// the next check will accept) holds the press back; what cannot be told
// never does.
TEST_F(PauseDetectorTest, StillAsCheckedWhileTheCheckedWindowStaysInFront) {
  using Set = std::function<void(FakeWindowProbe&)>;
  const Set game = [](auto& p) { p.set_title("Diablo IV", 11); };
  struct Case {
    const char* what;
    Set at_check;
    Set at_send;
    bool focus_check;
    bool goes;
  };
  const std::vector<Case> cases = {
      {"same window", game, game, true, true},
      {"another window came forward", game, [](auto& p) { p.set_title("Terminal", 12); }, true,
       false},
      {"another target came forward", game, [](auto& p) { p.set_title("Diablo IV (2)", 13); }, true,
       false},
      {"the window went away", game, [](auto& p) { p.set_no_window(); }, true, false},
      {"same window, new title", game, [](auto& p) { p.set_title("Terminal", 11); }, true, true},
      {"the quick look failed", game, [](auto& p) { p.set_window_failure("gone"); }, true, true},
      {"the check could not name it", [](auto& p) { p.set_title("Diablo IV"); },
       [](auto& p) { p.set_title("Terminal", 12); }, true, true},
      {"focus check off", game, [](auto& p) { p.set_title("Terminal", 12); }, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto detector = _make({"diablo iv"}, c.focus_check);
    c.at_check(*_probe);
    EXPECT_EQ(detector.check(), ACTIVE);
    c.at_send(*_probe);
    EXPECT_EQ(detector.still_as_checked(), c.goes);
  }
  // Before any check there is nothing to hold to.
  auto fresh = _make({"diablo iv"});
  _probe->set_title("Terminal", 12);
  EXPECT_TRUE(fresh.still_as_checked());
}

TEST_F(PauseDetectorTest, MatchesTitlesByPieceInAnyCaseOfAnyScript) {
  struct Case {
    std::string target;
    std::string title;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"path of exile", "Path of Exile", true},
      {"PATH OF EXILE", "Path of Exile", true},
      {"exile", "Path of Exile", true},
      {"Path of Exile 2", "Path of Exile", false},
      {"", "Any window", true},  // an empty target matches every titled window
      {"ведьмак", "ВЕДЬМАК 3: Дикая Охота", true},
      {"Ведьмак", "ведьмак", true},
      {"охота", "ВЕДЬМАК 3: ДИКАЯ ОХОТА", true},
      {"über", "ÜBERLEBEN", true},
      {"ÄRGER", "ärger im paradies", true},
      {"straße", "DIE STRASSE", true},  // the upper case of ß is SS
      {"STRASSE", "Die Straße", true},
      {"ΟΔΥΣΣΕΑΣ", "οδυσσεας", true},  // final sigma
      {"ведьмак", "Ведьмы", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target + " in " + c.title);
    auto detector = _make({"Unrelated", c.target});
    _probe->set_title(c.title);
    EXPECT_EQ(detector.check(), c.matches ? ACTIVE : FOCUS);
  }
}

TEST_F(PauseDetectorTest, ChatModeHoldsWhileTheGameIsInFrontAndEndsWhenItIsLeft) {
  auto detector = _make({"game"});
  _probe->set_title("Game");
  EXPECT_TRUE(detector.is_game_in_front());
  detector.set_chat_mode(true);
  EXPECT_EQ(detector.check(), CHAT);
  EXPECT_TRUE(detector.chat_mode());

  // Another window in front closes the chat: the focus pause takes over, and
  // coming back to the game does not bring chat mode back.
  _probe->set_title("Desktop");
  EXPECT_FALSE(detector.is_game_in_front());
  EXPECT_EQ(detector.check(), FOCUS);
  EXPECT_FALSE(detector.chat_mode());
  _probe->set_title("Game");
  EXPECT_EQ(detector.check(), ACTIVE);

  // With the focus check off, every window is the game's and chat holds.
  detector.set_check_focus(false);
  _probe->set_title("Desktop");
  EXPECT_TRUE(detector.is_game_in_front());
  detector.set_chat_mode(true);
  EXPECT_EQ(detector.check(), CHAT);

  // A failed query never pauses, nor ends the chat.
  detector.set_check_focus(true);
  _probe->set_window_failure("no display");
  EXPECT_EQ(detector.check(), CHAT);
}

TEST_F(PauseDetectorTest, ActiveWindowTitleKeepsCase) {
  auto detector = _make({});
  _probe->set_title("Path of Exile");
  EXPECT_EQ(detector.get_active_window_title(), "Path of Exile");
  EXPECT_EQ(get_active_window_title(*_probe), "Path of Exile");
  _probe->set_title("");
  EXPECT_EQ(detector.get_active_window_title(), std::nullopt);
  _probe->set_no_window();
  EXPECT_EQ(detector.get_active_window_title(), std::nullopt);
  _probe->set_window_failure("no display");
  EXPECT_EQ(detector.get_active_window_title(), std::nullopt);
}

TEST_F(PauseDetectorTest, FailedQueriesLeaveOneDebugLineEach) {
  const auto log = logging::get("quorvik.pause_detector");
  const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
  // Lines end in "\n" on every platform, so the expected texts hold on Windows too.
  sink->set_formatter(std::make_unique<spdlog::pattern_formatter>(
      "%l %v", spdlog::pattern_time_type::local, std::string("\n")));
  const auto old_level = log->level();
  log->sinks().push_back(sink);
  log->set_level(spdlog::level::debug);

  auto detector = _make({"game"});
  _probe->set_window_failure("BadWindow");
  detector.check();
  _probe->set_no_window();
  detector.check();
  detector.get_active_window_title();  // silent

  log->sinks().pop_back();
  log->set_level(old_level);
  EXPECT_EQ(sink->last_formatted(), (std::vector<std::string>{
                                        "debug Error checking window focus: BadWindow\n",
                                    }));
}

// The engine's worker checks while the UI thread changes targets and switches.
TEST_F(PauseDetectorTest, ChecksRaceSafelyWithSetters) {
  auto detector = _make({"game"});
  _probe->set_title("Game");
  std::atomic<bool> done{false};
  std::atomic<int> checks{0};
  std::thread worker([&] {
    while (!done) {
      const std::optional<PauseCause> r = detector.check();
      EXPECT_TRUE(r == ACTIVE || r == FOCUS || r == CHAT);
      ++checks;
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < 500 || (checks < 200 && std::chrono::steady_clock::now() < deadline); ++i) {
    detector.set_target_windows(i % 2 ? std::vector<std::string>{"Game"}
                                      : std::vector<std::string>{"Other"});
    detector.set_check_focus(i % 3 != 0);
    detector.set_chat_mode(i % 4 < 2);
    if (i % 50 == 0) _probe->set_title(i % 100 ? "Game" : "Desktop");
  }
  done = true;
  worker.join();
  EXPECT_GE(checks.load(), 200);
}

}  // namespace
}  // namespace quorvik

namespace quorvik {
namespace {

// The foreground callback hears each new foreground window once, from the
// checks of repetition and from look_at_foreground alike; a look made soon
// after a check asks the probe nothing.
TEST(PauseDetectorForeground, HearsEachNewWindowOnceAndLooksOnlyWhenNoCheckDid) {
  auto probe = std::make_shared<fakes::FakeWindowProbe>();
  PauseDetector detector(probe, {"game"}, true);
  std::vector<std::optional<std::string>> heard;
  detector.set_foreground_callback(
      [&](const std::optional<std::string>& title) { heard.push_back(title); });

  probe->set_title("Game One");
  detector.check();
  detector.check();
  const int queries = probe->window_queries();
  detector.look_at_foreground(std::chrono::hours(1));  // a check just looked
  EXPECT_EQ(probe->window_queries(), queries);

  probe->set_title("Desktop");
  detector.look_at_foreground(std::chrono::nanoseconds(0));
  probe->set_no_window();
  detector.check();
  probe->set_window_failure("gone");  // tells nothing
  detector.look_at_foreground(std::chrono::nanoseconds(0));
  probe->set_title("Game One");
  detector.set_check_focus(false);  // a check without the focus test does not look
  detector.check();
  detector.look_at_foreground(std::chrono::nanoseconds(0));
  EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"Game One", "Desktop", std::nullopt,
                                                            "Game One"}));
}

TEST(PauseDetectorForeground, TitleMatchingIsTheFocusChecks) {
  EXPECT_TRUE(title_matches_targets("DIABLO IV - Season", {"x", "diablo iv"}));
  EXPECT_TRUE(title_matches_targets("STRASSE", {"straße"}));
  EXPECT_FALSE(title_matches_targets("Terminal", {"diablo"}));
  EXPECT_FALSE(title_matches_targets("", {""}));
}

}  // namespace
}  // namespace quorvik
