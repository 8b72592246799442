// The press length through the controller: chosen in the settings card, kept
// in the store and in profiles, handed to the engine, and shown as not used
// while humanized timing is on.

#include <QInputDialog>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <string>

#include "controller_fixture.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/config_manager.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

// Answers the next "Save Profile" dialog with `name`.
void answer_save_dialog(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->setTextValue(name);
    dialog->accept();
  });
}

}  // namespace

class ControllerPressLengthTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void chosen_length_reaches_store_profile_and_engine() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    w.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    auto* combo = h.in_card<QComboBox>("settingsCard", "pressLengthCombo");
    auto* note = h.in_card<QLabel>("settingsCard", "pressLengthNote");
    QVERIFY(combo && note);
    // The default record humanizes: the length is not used, and says so.
    QVERIFY(!combo->isEnabled());
    QVERIFY(note->isVisible());

    // Humanized timing off, by mouse: the length comes into use.
    QTest::mouseClick(h.in_card<QCheckBox>("focusSettingsCard", "humanizeCheck"), Qt::LeftButton);
    QCOMPARE(w.config_manager().config().humanize_timing, false);
    QVERIFY(combo->isEnabled());
    QVERIFY(!note->isVisible());

    // 33 ms by keyboard: down twice from 0 ms.
    combo->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return combo->hasFocus(); }));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("33 ms"));
    QCOMPARE(w.config_manager().config().press_length_ms, std::int64_t{33});

    // Saved into a profile, in the file.
    answer_save_dialog("Held");
    QTest::mouseClick(h.find<QPushButton>("saveProfileButton"), Qt::LeftButton);
    const Json held = profile_named(h.read_settings(), "Held");
    QVERIFY(!held.is_null());
    QCOMPARE(held["config"]["press_length_ms"].get<std::int64_t>(), std::int64_t{33});

    // Another profile shows its own length (and humanizing); back again, 33.
    pick(h, "Default");
    QCOMPARE(combo->currentText(), QString("0 ms"));
    QVERIFY(!combo->isEnabled());
    QCOMPARE(w.config_manager().config().press_length_ms, std::int64_t{0});
    pick(h, "Held");
    QCOMPARE(combo->currentText(), QString("33 ms"));
    QVERIFY(combo->isEnabled());
    QCOMPARE(w.config_manager().config().press_length_ms, std::int64_t{33});

    // The engine gets it at its start: keys stay down 33 ms.
    w.toggle_spam();
    QVERIFY(h.synth->wait_until(
        [](const fakes::RecordingSynthesizer::Calls& calls) { return calls.size() >= 2; }));
    w.toggle_spam();
    const auto calls = h.synth->calls();
    QCOMPARE(QString::fromStdString(calls[0].text()), QString("press 1"));
    QCOMPARE(QString::fromStdString(calls[1].text()), QString("release 1"));
    QVERIFY(calls[1].time - calls[0].time >= std::chrono::milliseconds(33));
    QVERIFY(h.synth->keys_down().empty());
  }

  void a_length_the_menu_does_not_offer_is_shown_and_kept() {
    ControllerHarness h;
    h.write_settings_with(SpamConfig{.humanize_timing = false, .press_length_ms = 25});
    app::QuorvikApp& w = h.start();
    auto* combo = h.in_card<QComboBox>("settingsCard", "pressLengthCombo");
    QCOMPARE(combo->currentText(), QString("25 ms"));
    QVERIFY(combo->isEnabled());
    // Other edits leave it as it was; the file gets it back at the end.
    QTest::mouseClick(h.in_card<QCheckBox>("actionsCard", "spacebarCheck"), Qt::LeftButton);
    w.quit();
    QCOMPARE(h.read_settings()["current_config"]["press_length_ms"].get<std::int64_t>(),
             std::int64_t{25});
    QCOMPARE(h.read_settings()["current_config"]["spam_spacebar"].get<bool>(), false);
  }
};

QTEST_MAIN(ControllerPressLengthTest)
#include "controller_press_length_test.moc"
