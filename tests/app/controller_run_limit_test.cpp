// A run that ends by itself: the settings card's two limits go into the
// record; a run stops exactly after its last round, as the toggle key stops
// it, and says why; while it runs, the status card and the status snapshot
// say what remains.

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>

#include "controller_fixture.h"
#include "quorvik/app/run_limit_watch.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

SpamConfig record(std::int64_t rounds, std::int64_t delay_ms) {
  return SpamConfig{.key_slots = {{"a", std::nullopt}, {"b", std::nullopt}},
                    .spam_spacebar = false,
                    .spam_left_click = true,
                    .spam_right_click = false,
                    .delay_ms = delay_ms,
                    .target_windows = {"Diablo IV"},
                    .humanize_timing = false,
                    .stop_after_rounds = rounds};
}

QString limit_line(const ControllerHarness& h) {
  auto* label = h.in_card<QLabel>("statusCard", "runLimitLabel");
  return label && !label->isHidden() ? label->toolTip() : QString();
}

}  // namespace

class ControllerRunLimitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void stops_exactly_after_the_last_round_and_says_why() {
    ControllerHarness h;
    h.write_settings_with(record(5, 1));
    app::QuorvikApp& w = h.start();
    QSignalSpy stopped(&w.run_limit_watch(), &app::RunLimitWatch::stopped_by_limit);
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);

    QCOMPARE(stopped.at(0).at(0).toString(), QString("Stopped after 5 rounds"));
    QCOMPARE(limit_line(h), QString("Stopped after 5 rounds"));
    QCOMPARE(text_of(h.find<QLabel>("statusLabel")), QString("\u25CF DISABLED"));
    const auto texts = h.synth->texts();
    QCOMPARE(static_cast<int>(std::count(texts.begin(), texts.end(), "press a")), 5);
    QCOMPARE(static_cast<int>(std::count(texts.begin(), texts.end(), "press b")), 5);
    QCOMPARE(static_cast<int>(std::count(texts.begin(), texts.end(), "click left")), 5);
    QCOMPARE(w.spam_engine().stats().cycles_completed, std::int64_t{5});
    QCOMPARE(w.status_snapshot().remaining, std::optional<app::control::RunRemaining>());
    // Heard as a stop by F6 is heard.
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (std::vector<std::string>{"start@60", "stop@60"}),
                              WAIT_MS);

    // The next start clears the reason and counts afresh.
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QCOMPARE(w.spam_engine().stats().cycles_completed, std::int64_t{10});
  }

  void shows_what_remains_and_takes_the_limits_from_the_settings_card() {
    ControllerHarness h;
    h.write_settings_with(record(0, 20));
    app::QuorvikApp& w = h.start();
    auto* rounds = h.in_card<QSpinBox>("settingsCard", "stopAfterRoundsSpin");
    auto* minutes = h.in_card<QSpinBox>("settingsCard", "stopAfterMinutesSpin");
    QVERIFY(rounds && minutes);
    QCOMPARE(rounds->value(), 0);

    // Typed by the user: the record takes it at once.
    rounds->setFocus();
    rounds->selectAll();
    QTest::keyClicks(rounds, "100000");
    QCOMPARE(w.config_manager().config().stop_after_rounds, 100000);
    minutes->setFocus();
    minutes->selectAll();
    QTest::keyClicks(minutes, "30");
    QCOMPARE(w.config_manager().config().stop_after_minutes, 30);

    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().run_rounds() >= 2, WAIT_MS);
    const auto left = w.status_snapshot().remaining;
    QVERIFY(left && left->rounds && left->seconds);
    QVERIFY(*left->rounds < 100000 && *left->rounds > 90000);
    QVERIFY(*left->seconds <= 1800 && *left->seconds > 1700);
    QTRY_VERIFY_WITH_TIMEOUT(limit_line(h).startsWith("Remaining: "), WAIT_MS);
    QVERIFY2(limit_line(h).contains(" rounds or 29:") || limit_line(h).contains(" rounds or 30:"),
             qPrintable(limit_line(h)));

    // Stopped by the user: no reason, nothing remains.
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(limit_line(h), QString(), WAIT_MS);
    QCOMPARE(w.status_snapshot().remaining, std::optional<app::control::RunRemaining>());
    // Saved with the profile, in the file.
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    h.app->quit();
    const Json saved = h.read_settings()["current_config"];
    QCOMPARE(saved["stop_after_rounds"], Json(100000));
    QCOMPARE(saved["stop_after_minutes"], Json(30));
  }

  void texts_count_their_units() {
    using app::RunLimitWatch;
    QCOMPARE(RunLimitWatch::stopped_after_rounds_text(1), QString("Stopped after 1 round"));
    QCOMPARE(RunLimitWatch::stopped_after_minutes_text(30), QString("Stopped after 30 minutes"));
    QCOMPARE(RunLimitWatch::remaining_text({std::nullopt, 65}), QString("Remaining: 1:05"));
    QCOMPARE(RunLimitWatch::remaining_text({498, std::nullopt}), QString("Remaining: 498 rounds"));
  }
};

QTEST_MAIN(ControllerRunLimitTest)
#include "controller_run_limit_test.moc"
