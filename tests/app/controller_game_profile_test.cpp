// A profile that follows its game: marked on the profile card, loaded when a
// window of its target windows comes to the front (stopped or running),
// first match in the file's order, nothing on leaving, and the source of
// the active profile on the status card and in the status snapshot.

#include <QtTest>
#include <algorithm>

#include "controller_fixture.h"
#include "quorvik/app/game_profile_follower.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

Json entry(const std::string& name, const std::string& target, const std::string& key,
           bool follows) {
  SpamConfig config{.key_slots = {{key, std::nullopt}},
                    .spam_spacebar = false,
                    .spam_left_click = false,
                    .spam_right_click = false,
                    .delay_ms = 5,
                    .target_windows = {target},
                    .pause_on_focus_loss = false,
                    .humanize_timing = false};
  Json out = {{"name", name}, {"config", config.to_dict()}, {"is_default", false}};
  if (follows) out["load_with_game"] = true;
  return out;
}

void write_profiles(const ControllerHarness& h) {
  h.write_settings({{"current_config", SpamConfig{}.to_dict()},
                    {"active_profile", "Plain"},
                    {"profiles", Json::array({entry("Plain", "Desktop", "p", false),
                                              entry("Alpha", "Alpha Game", "a", true),
                                              entry("Beta", "Beta", "b", true),
                                              // Matches "Alpha Game" too, but comes later.
                                              entry("Alpha2", "alpha", "c", true)})}});
}

std::string active(ControllerHarness& h) {
  return h.app->config_manager().active_profile().value_or("");
}

// Waits until the program has looked at the foreground window twice more:
// whatever it does on the present window has been done.
void wait_for_looks(ControllerHarness& h) {
  const int seen = h.probe->window_queries();
  QTRY_VERIFY_WITH_TIMEOUT(h.probe->window_queries() >= seen + 2, WAIT_MS);
}

}  // namespace

class ControllerGameProfileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void follows_the_game_while_stopped_and_leaves_the_users_pick_alone() {
    ControllerHarness h;
    write_profiles(h);
    h.probe->set_title("Desktop");
    app::QuorvikApp& w = h.start();
    QCOMPARE(w.status_snapshot().profile_source, std::string("user"));
    auto* label = h.in_card<QLabel>("statusCard", "gameProfileLabel");
    QVERIFY(label && label->isHidden());
    auto* tick = h.in_card<QCheckBox>("profileCard", "loadWithGameCheck");
    QVERIFY(tick && !tick->isChecked());  // "Plain" is shown

    // The first matching profile in the file's order loads.
    h.probe->set_title("Alpha Game - Level 2");
    QTRY_COMPARE_WITH_TIMEOUT(active(h), std::string("Alpha"), WAIT_MS);
    QCOMPARE(w.status_snapshot().profile_source, std::string("game"));
    QVERIFY(!label->isHidden());
    QCOMPARE(label->toolTip(), QString("Profile \"Alpha\" loaded by its game"));
    QVERIFY(tick->isChecked());
    QCOMPARE(h.find<QComboBox>("profileDropdown")->currentText(), QString("Alpha"));

    // Leaving changes nothing; another title of the same game neither.
    h.probe->set_title("Desktop");
    wait_for_looks(h);
    h.probe->set_title("Alpha Game - Level 3");
    wait_for_looks(h);
    QCOMPARE(active(h), std::string("Alpha"));

    // The user's pick stands while the game stays in front.
    pick(h, "Plain");
    QCOMPARE(active(h), std::string("Plain"));
    QCOMPARE(w.status_snapshot().profile_source, std::string("user"));
    QVERIFY(label->isHidden());
    wait_for_looks(h);
    QCOMPARE(active(h), std::string("Plain"));
    // Coming back to the game loads its profile again.
    h.probe->set_title("Desktop");
    wait_for_looks(h);
    h.probe->set_title("Alpha Game");
    QTRY_COMPARE_WITH_TIMEOUT(active(h), std::string("Alpha"), WAIT_MS);
  }

  void a_running_cycle_goes_on_with_the_games_profile() {
    ControllerHarness h;
    write_profiles(h);
    h.probe->set_title("Desktop");
    app::QuorvikApp& w = h.start();
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(h.synth->texts().size() > 4, WAIT_MS);

    h.probe->set_title("Beta - online");
    QTRY_COMPARE_WITH_TIMEOUT(active(h), std::string("Beta"), WAIT_MS);
    QVERIFY(w.spam_engine().is_running());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          const auto texts = h.synth->texts();
          return std::count(texts.begin(), texts.end(), "press b") >= 3;
        }(),
        WAIT_MS);
    QCOMPARE(w.status_snapshot().profile_source, std::string("game"));
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
  }

  void the_tick_is_kept_in_the_file_and_a_profile_without_it_never_loads() {
    ControllerHarness h;
    write_profiles(h);
    h.probe->set_title("Desktop");
    app::QuorvikApp& w = h.start();
    auto* tick = h.in_card<QCheckBox>("profileCard", "loadWithGameCheck");
    // "Plain" (target "Desktop") does not follow its game: nothing loads.
    pick(h, "Beta");
    wait_for_looks(h);
    QCOMPARE(active(h), std::string("Beta"));

    pick(h, "Plain");
    QVERIFY(tick->isEnabled() && !tick->isChecked());
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(w.config_manager().profile("Plain")->load_with_game);
    QCOMPARE(profile_named(h.read_settings(), "Plain")["load_with_game"], Json(true));
    pick(h, "Beta");
    QVERIFY(tick->isChecked());  // Beta follows its game as the file says
    h.probe->set_title("Other");
    wait_for_looks(h);
    h.probe->set_title("Desktop");
    QTRY_COMPARE_WITH_TIMEOUT(active(h), std::string("Plain"), WAIT_MS);

    // Cleared, it leaves the file's entry as it was before.
    pick(h, "Plain");
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(!profile_named(h.read_settings(), "Plain").contains("load_with_game"));
  }
};

QTEST_MAIN(ControllerGameProfileTest)
#include "controller_game_profile_test.moc"
