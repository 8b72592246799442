// The offer to restart as administrator while the game in front ignores our
// input, and what the restart does, over a fake elevation probe and a fake
// elevated start.
#include <QMenu>
#include <QSignalSpy>

#include "controller_fixture.h"
#include "quorvik/app/command_line.h"
#include "quorvik/app/elevated_restart.h"
#include "quorvik/app/tray_icon.h"

namespace quorvik::testing {
namespace {

constexpr int WAIT_MS = 5000;

// Whether the tray menu lists the restart item now.
bool tray_offers_restart(app::QuorvikApp& w) {
  QMenu* menu = w.tray_icon().menu();
  return menu && menu->findChild<QAction*>("trayRestartAdminAction") != nullptr;
}

}  // namespace

class ControllerRestartAdminTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void the_offer_shows_while_a_running_cycle_is_ignored() {
    ControllerHarness h;
    h.input_blocked = true;
    h.start_elevated = [](const std::vector<std::string>&) { return ElevatedStart{}; };
    app::QuorvikApp& w = h.start(true);
    w.tray_icon().start();
    auto* button = h.in_card<QPushButton>("statusCard", "restartAdminButton");
    QVERIFY(button);
    QVERIFY(!button->isVisibleTo(&w.window()));
    QVERIFY(!tray_offers_restart(w));

    w.toggle_spam();
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisibleTo(&w.window()), WAIT_MS);
    QVERIFY(tray_offers_restart(w));
    QVERIFY(w.status_snapshot().input_blocked);

    h.input_blocked = false;
    QTRY_VERIFY_WITH_TIMEOUT(!button->isVisibleTo(&w.window()), WAIT_MS);
    QVERIFY(!tray_offers_restart(w));
    QVERIFY(!w.status_snapshot().input_blocked);
    w.toggle_spam();
  }

  void without_an_elevated_start_nothing_is_offered() {
    ControllerHarness h;  // Linux: no start_elevated
    h.input_blocked = true;
    app::QuorvikApp& w = h.start();
    auto* notice = h.in_card<QLabel>("statusCard", "inputNoticeLabel");
    auto* button = h.in_card<QPushButton>("statusCard", "restartAdminButton");
    w.toggle_spam();
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisibleTo(&w.window()), WAIT_MS);
    QVERIFY(!button->isVisibleTo(&w.window()));
    w.toggle_spam();
  }

  void the_restart_saves_starts_the_elevated_instance_and_ends() {
    ControllerHarness h;
    h.input_blocked = true;
    std::vector<std::vector<std::string>> starts;
    bool settings_saved_first = false;
    h.start_elevated = [&](const std::vector<std::string>& arguments) {
      starts.push_back(arguments);
      settings_saved_first = h.read_settings()["current_config"]["spam_spacebar"] == false;
      return ElevatedStart{ElevatedStart::Status::started, {}};
    };
    app::QuorvikApp& w = h.start();
    QSignalSpy ended(&w, &app::QuorvikApp::shut_down);
    auto* spacebar = h.in_card<QCheckBox>("actionsCard", "spacebarCheck");
    QVERIFY(spacebar && spacebar->isChecked());
    QTest::mouseClick(spacebar, Qt::LeftButton, {}, QPoint(5, spacebar->height() / 2));
    QVERIFY(!spacebar->isChecked());
    w.toggle_spam();
    auto* button = h.in_card<QPushButton>("statusCard", "restartAdminButton");
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisibleTo(&w.window()), WAIT_MS);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(starts.size(), 1u);
    QCOMPARE(starts[0], std::vector<std::string>{app::WAIT_FOR_PREVIOUS_OPTION});
    QVERIFY2(settings_saved_first, "the new instance would read the old settings");
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WAIT_MS);
    QVERIFY(w.is_shut_down());
    QVERIFY(!w.spam_engine().is_running());
    QVERIFY(h.synth->keys_down().empty());
  }

  void a_refused_or_failed_prompt_changes_nothing_and_says_so_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("notice");
    QTest::newRow("refused") << static_cast<int>(ElevatedStart::Status::refused)
                             << QString(app::ElevatedRestart::REFUSED_TEXT);
    QTest::newRow("failed") << static_cast<int>(ElevatedStart::Status::failed)
                            << QString(app::ElevatedRestart::FAILED_PREFIX) +
                                   "The file was not found.";
  }
  void a_refused_or_failed_prompt_changes_nothing_and_says_so() {
    QFETCH(int, status);
    QFETCH(QString, notice);
    ControllerHarness h;
    h.input_blocked = true;
    h.start_elevated = [status](const std::vector<std::string>&) {
      return ElevatedStart{static_cast<ElevatedStart::Status>(status), "The file was not found."};
    };
    app::QuorvikApp& w = h.start();
    QSignalSpy ended(&w, &app::QuorvikApp::shut_down);
    w.toggle_spam();
    auto* button = h.in_card<QPushButton>("statusCard", "restartAdminButton");
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisibleTo(&w.window()), WAIT_MS);
    QTest::mouseClick(button, Qt::LeftButton);

    auto* card = h.find<app::StatusCard>("statusCard");
    QCOMPARE(card->restart_notice_text(), notice);
    QVERIFY(w.spam_engine().is_running());
    QVERIFY(button->isVisibleTo(&w.window()));  // may be tried again
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QVERIFY(!w.is_shut_down());
    w.toggle_spam();
  }
};

}  // namespace quorvik::testing

QTEST_MAIN(quorvik::testing::ControllerRestartAdminTest)
#include "controller_restart_admin_test.moc"
