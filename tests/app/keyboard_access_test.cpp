// The window by keyboard alone and as a screen reader sees it: Tab walks the
// controls in the order of the layout (also after a key slot is added), each
// kind of control works from the keyboard, every control Tab reaches has a
// name of its own, and a capture names its prompt and then the key it got.

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QtTest>

#include "controller_fixture.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {
constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

SpamConfig two_slot_config() {
  SpamConfig config;
  config.key_slots = {{"a", std::nullopt}, {"b", 40}};
  config.toggle_key_name = "F6";
  config.hold_key_name = "F9";
  config.target_windows = {"Diablo IV"};
  config.pause_on_focus_loss = true;
  config.humanize_timing = false;  // keeps "Press length" usable
  return config;
}

// Two profiles, so that the profile menu has somewhere to go.
void write_two_profiles(const ControllerHarness& h) {
  const Json config = two_slot_config().to_dict();
  Json profiles = Json::array();
  profiles.push_back({{"name", "P"}, {"config", config}, {"is_default", false}});
  profiles.push_back({{"name", "Q"}, {"config", config}, {"is_default", false}});
  h.write_settings({{"current_config", config}, {"active_profile", "P"}, {"profiles", profiles}});
}

void show_and_activate(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A widget as "card/objectName" (cards reuse inner names such as
// "captureButton"), or its object name outside a card.
// A spin box takes the focus in its inner line edit: the spin box is the
// control (and what a screen reader reports).
const QWidget* control_of(const QWidget* widget) {
  if (widget && widget->objectName() == QLatin1String("qt_spinbox_lineedit")) {
    return widget->parentWidget();
  }
  return widget;
}

QString path_of(const QWidget* widget) {
  widget = control_of(widget);
  if (!widget) return QStringLiteral("<none>");
  for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (up->objectName().endsWith(QLatin1String("Card"))) {
      return up->objectName() + QLatin1Char('/') + widget->objectName();
    }
  }
  return widget->objectName();
}

QString focus_path() { return path_of(QApplication::focusWidget()); }

// Presses Tab until the focus is back where it started; the paths in order.
QStringList tab_round(QWidget* start) {
  start->setFocus(Qt::TabFocusReason);
  QStringList walked{focus_path()};
  for (int i = 0; i < 100; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == start) return walked;
    walked << focus_path();
  }
  return walked << QStringLiteral("<no way back to the start>");
}

QString accessible_name(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls after the key slots, in the order Tab must reach them.
const QStringList AFTER_SLOTS = {
    "actionsCard/addKeyButton",
    "actionsCard/recordButton",
    "actionsCard/spacebarCheck",
    "actionsCard/leftClickCheck",
    "actionsCard/rightClickCheck",
    "actionsCard/rightClickHoldCheck",
    "actionsCard/rightClickHoldSetButton",
    "toggleButton",
    "profileCard/profileDropdown",
    "profileCard/saveProfileButton",
    "profileCard/deleteProfileButton",
    "profileCard/profileHotkeySetButton",
    "profileCard/profileHotkeyClearButton",
    "profileCard/loadWithGameCheck",
    "hotkeyCard/captureButton",
    "holdKeyCard/enableCheck",
    "holdKeyCard/captureButton",
    "focusHoldKeyCard/enableCheck",
    "focusHoldKeyCard/captureButton",
    "chatKeyCard/enableCheck",
    "chatKeyCard/captureButton",
    "focusSettingsCard/windowsEntry",
    "focusSettingsCard/pauseOnFocusCheck",
    "focusSettingsCard/humanizeCheck",
    "settingsCard/pressLengthCombo",
    "settingsCard/stopAfterRoundsSpin",
    "settingsCard/stopAfterMinutesSpin",
    "settingsCard/mouseMoveStopCombo",
    "settingsCard/soundCuesCheck",
    "settingsCard/soundVolumeSlider",
    "settingsCard/languageCombo",
};

QStringList slot_paths(int rows) {
  QStringList paths;
  for (int i = 0; i < rows; ++i) {
    paths << QStringLiteral("actionsCard/keyEntry_%1").arg(i)
          << QStringLiteral("actionsCard/setKeyButton_%1").arg(i)
          << QStringLiteral("actionsCard/pointButton_%1").arg(i)
          << QStringLiteral("actionsCard/delayEntry_%1").arg(i)
          << QStringLiteral("actionsCard/removeButton_%1").arg(i);
  }
  return paths;
}

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tab_walks_the_window_in_layout_order() {
    ControllerHarness h;
    write_two_profiles(h);
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());
    auto* first_entry = h.find<QWidget>("keyEntry_0");

    QCOMPARE(tab_round(first_entry), slot_paths(2) + AFTER_SLOTS);

    // A slot added from the keyboard takes its place after the last slot,
    // not after the last control of the window.
    h.find<QWidget>("addKeyButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(h.find<app::ActionsCard>("actionsCard")->slot_row_count(), 3);
    // A widget added to a shown layout shows once the event loop has run.
    QTRY_VERIFY_WITH_TIMEOUT(h.find<QWidget>("removeButton_2")->isVisible(), WAIT_MS);
    QCOMPARE(tab_round(first_entry), slot_paths(3) + AFTER_SLOTS);

    // Removing the first slot from the keyboard leaves the others in order.
    h.find<QWidget>("removeButton_0")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(h.find<app::ActionsCard>("actionsCard")->slot_row_count(), 2,
                              WAIT_MS);
    QCOMPARE(tab_round(h.find<QWidget>("keyEntry_0")), slot_paths(2) + AFTER_SLOTS);
  }

  void every_control_tab_reaches_has_a_name_of_its_own() {
    ControllerHarness h;
    write_two_profiles(h);
    app::QuorvikApp& w = h.start(true);  // with the tray button
    show_and_activate(w.window());
    QHash<QString, QString> owner_of_name;
    for (QWidget* widget : w.window().findChildren<QWidget*>()) {
      if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible()) continue;
      if (control_of(widget) != widget) continue;  // checked as its spin box
      const QString name = accessible_name(widget);
      QVERIFY2(!name.trimmed().isEmpty(), qPrintable(path_of(widget) + " has no name"));
      QVERIFY2(name.at(0).isLetterOrNumber(),
               qPrintable(path_of(widget) + " is called \"" + name + "\""));
      QVERIFY2(!owner_of_name.contains(name),
               qPrintable(path_of(widget) + " and " + owner_of_name.value(name) +
                          " are both called \"" + name + "\""));
      owner_of_name.insert(name, path_of(widget));
    }
    QVERIFY(owner_of_name.size() >= slot_paths(2).size() + AFTER_SLOTS.size());
    QCOMPARE(accessible_name(h.find<QWidget>("toggleButton")), QString("Start Spam"));
    QCOMPARE(accessible_name(h.find<QWidget>("trayButton")), QString("Minimize to Tray"));
    QCOMPARE(accessible_name(h.find<QWidget>("delayEntry_1")),
             QString("Delay after key 2 in milliseconds"));
  }

  // Space on the capture button starts a capture whose field holds the focus
  // and is named by its prompt; the key pressed then comes back as part of
  // the button's name, where the focus returns.
  void capture_by_keyboard_names_the_prompt_and_then_the_key() {
    ControllerHarness h;
    write_two_profiles(h);
    h.hook->fail_next_start("no display");  // the window's own key ends the capture
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());
    auto* capture = h.in_card<QPushButton>("hotkeyCard", "captureButton");
    QCOMPARE(accessible_name(capture), QString("Change toggle key, now F6"));

    capture->setFocus(Qt::TabFocusReason);
    QTest::keyClick(capture, Qt::Key_Space);
    QWidget* waiting = QApplication::focusWidget();
    QVERIFY(waiting != capture);
    QCOMPARE(accessible_name(waiting), QString("Press a key or mouse button"));

    QTest::keyClick(waiting, Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(h.in_card<QLabel>("hotkeyCard", "keyLabel")->text(), QString("F8"),
                              WAIT_MS);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(capture));
    QCOMPARE(accessible_name(capture), QString("Change toggle key, now F8"));
    QCOMPARE(w.hotkey_manager().key_name(Binding::toggle), std::string("F8"));
  }

  // One control of each kind, operated with the keys a keyboard user has.
  // The store is the model: a card's own edit is not pushed back into it
  // (rebuilt rows would drop the focus), while a change from anywhere else
  // shows in every card at once.
  void an_edit_keeps_the_focus_and_other_changes_show_at_once() {
    ControllerHarness h;
    write_two_profiles(h);
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());

    auto* key = h.find<QLineEdit>("keyEntry_0");
    key->setFocus(Qt::TabFocusReason);
    key->selectAll();
    QTest::keyClicks(key, "x");
    QTest::keyClick(key, Qt::Key_Tab);  // commits the entry
    QCOMPARE(w.config_manager().config().key_slots.at(0).key, std::string("x"));
    QCOMPARE(focus_path(), QString("actionsCard/setKeyButton_0"));
    QVERIFY2(h.find<QLineEdit>("keyEntry_0") == key, "the row was not built anew");
    auto* delay = h.find<QLineEdit>("delayEntry_0");
    QTest::mouseClick(delay, Qt::LeftButton);
    delay->selectAll();
    QTest::keyClicks(delay, "40");
    QTest::keyClick(delay, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != delay);
    QCOMPARE(w.config_manager().config().key_slots.at(0).delay_ms, std::optional<std::int64_t>(40));

    // A change made elsewhere (the command line, a game's profile, a capture).
    SpamConfig record = w.config_manager().config();
    record.key_slots = {{"k", 5}};
    record.target_windows = {"Elsewhere"};
    record.hold_key_name = "F10";
    record.hold_key_enabled = true;
    record.humanize_timing = true;
    w.config_manager().replace_config(record);
    QCOMPARE(h.find<app::ActionsCard>("actionsCard")->slot_row_count(), 1);
    QCOMPARE(h.find<QLineEdit>("keyEntry_0")->text(), QString("k"));
    QCOMPARE(h.find<QLineEdit>("windowsEntry")->text(), QString("Elsewhere"));
    QCOMPARE(h.in_card<QLabel>("holdKeyCard", "keyLabel")->text(), QString("F10"));
    QVERIFY(h.in_card<QCheckBox>("holdKeyCard", "enableCheck")->isChecked());
    QCOMPARE(w.hotkey_manager().key_name(Binding::hold), std::string("F10"));
    QVERIFY(w.hotkey_manager().enabled(Binding::hold));
    QVERIFY2(!h.find<QComboBox>("pressLengthCombo")->isEnabled(), "humanized: no press length");
  }

  void each_kind_of_control_works_from_the_keyboard() {
    ControllerHarness h;
    write_two_profiles(h);
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());
    auto* status = h.find<app::StatusCard>("statusCard");

    // Entry: type and commit with Return.
    auto* entry = h.find<QLineEdit>("keyEntry_0");
    entry->setFocus(Qt::TabFocusReason);
    entry->selectAll();
    QTest::keyClicks(entry, "z");
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(w.config_manager().config().key_slots.at(0).key, std::string("z"));

    // Check box: Space.
    auto* spacebar = h.find<QCheckBox>("spacebarCheck");
    const bool ticked = spacebar->isChecked();
    spacebar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spacebar, Qt::Key_Space);
    QCOMPARE(w.config_manager().config().spam_spacebar, !ticked);

    // Menus: the arrow keys.
    auto* press_length = h.find<QComboBox>("pressLengthCombo");
    press_length->setFocus(Qt::TabFocusReason);
    QTest::keyClick(press_length, Qt::Key_Down);
    QCOMPARE(w.config_manager().config().press_length_ms, std::int64_t{16});
    auto* profiles = h.find<QComboBox>("profileDropdown");
    profiles->setFocus(Qt::TabFocusReason);
    QTest::keyClick(profiles, Qt::Key_Down);
    QCOMPARE(w.config_manager().active_profile(), std::optional<std::string>("Q"));

    // The toggle button: Space starts and stops; the status is spoken.
    auto* toggle = h.find<QPushButton>("toggleButton");
    QCOMPARE(status->spoken_status(), QString("Stopped"));
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    QVERIFY(w.spam_engine().is_running());
    QTRY_COMPARE_WITH_TIMEOUT(accessible_name(toggle), QString("Stop Spam"), WAIT_MS);
    // No target window is in front: the run pauses, and says why.
    h.probe->set_title("Terminal");
    QTRY_COMPARE_WITH_TIMEOUT(status->spoken_status(), QString("Paused (game window not focused)"),
                              WAIT_MS);
    h.probe->set_title("Diablo IV - Sanctuary");
    QTRY_COMPARE_WITH_TIMEOUT(status->spoken_status(), QString("Running"), WAIT_MS);
    QTest::keyClick(toggle, Qt::Key_Space);
    QVERIFY(!w.spam_engine().is_running());
    QTRY_COMPARE_WITH_TIMEOUT(status->spoken_status(), QString("Stopped"), WAIT_MS);
    QCOMPARE(accessible_name(toggle), QString("Start Spam"));
  }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
