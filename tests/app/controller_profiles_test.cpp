// Profiles through the controller (choose, save, delete) and the reading of
// the cards into the store.

#include <QInputDialog>
#include <QTimer>
#include <QtTest>

#include "actions_sent.h"
#include "controller_fixture.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/config_manager.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/pause_detector.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

// Answers the next "Save Profile" dialog with `name`.
void answer_save_dialog(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Save Profile"));
    dialog->setTextValue(name);
    dialog->accept();
  });
}

}  // namespace

class ControllerProfilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void choosing_a_profile_writes_it_into_cards_detector_and_bindings() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    pick(h, "Fast Gaming");
    const SpamConfig fast = w.config_manager().profile("Fast Gaming")->config;
    QCOMPARE(w.config_manager().config(), fast);
    auto* actions = h.find<app::ActionsCard>("actionsCard");
    const app::ActionsChoice shown = sent_actions(*actions);
    QCOMPARE(shown.key_slots, fast.key_slots);
    QCOMPARE(shown.right_click, false);
    QCOMPARE(*w.config_manager().active_profile(), std::string("Fast Gaming"));

    pick(h, "Clicks Only");
    const app::ActionsChoice clicks_only = sent_actions(*actions);
    QVERIFY(clicks_only.key_slots.empty());
    QCOMPARE(clicks_only.spacebar, false);
  }

  void a_profile_without_hold_keys_keeps_the_previous_bindings() {
    ControllerHarness h;
    // Current record binds all three holds; profile "Bare" binds none and
    // names a toggle key that does not resolve.
    const SpamConfig bound{.toggle_key_name = "F9",
                           .hold_key_name = "F7",
                           .hold_key_enabled = true,
                           .focus_hold_key_name = "MOUSE_4",
                           .focus_hold_enabled = true,
                           .right_click_hold_key_name = "F8",
                           .right_click_hold_enabled = true};
    const SpamConfig bare{.toggle_key_name = "BOGUS", .hold_key_enabled = false};
    Json profiles = Json::array();
    profiles.push_back({{"name", "Bound"}, {"config", bound.to_dict()}, {"is_default", false}});
    profiles.push_back({{"name", "Bare"}, {"config", bare.to_dict()}, {"is_default", false}});
    h.write_settings(
        {{"current_config", bound.to_dict()}, {"active_profile", "Bound"}, {"profiles", profiles}});
    app::QuorvikApp& w = h.start();
    HotkeyManager& hk = w.hotkey_manager();
    QCOMPARE(hk.key_name(Binding::toggle), std::string("F9"));

    pick(h, "Bare");
    // Cards show the profile's values...
    QCOMPARE(text_of(h.in_card<QLabel>("holdKeyCard", "keyLabel")), QString("Not Set"));
    QCOMPARE(text_of(h.in_card<QLabel>("focusHoldKeyCard", "keyLabel")), QString("Not Set"));
    QCOMPARE(text_of(h.in_card<QLabel>("actionsCard", "rightClickHoldKeyLabel")),
             QString("Not Set"));
    QCOMPARE(h.in_card<QCheckBox>("holdKeyCard", "enableCheck")->isChecked(), false);
    // ...the bindings keep their keys and take the profile's flags...
    QCOMPARE(hk.key_name(Binding::hold), std::string("F7"));
    QCOMPARE(hk.key_name(Binding::focus_hold), std::string("MOUSE_4"));
    QCOMPARE(hk.key_name(Binding::right_click_hold), std::string("F8"));
    QCOMPARE(hk.enabled(Binding::hold), false);
    QCOMPARE(hk.enabled(Binding::focus_hold), false);
    QCOMPARE(hk.enabled(Binding::right_click_hold), false);
    // ...and a toggle key that does not resolve changes neither card nor binding.
    QCOMPARE(hk.key_name(Binding::toggle), std::string("F9"));
    QCOMPARE(text_of(h.in_card<QLabel>("hotkeyCard", "keyLabel")), QString("F9"));

    pick(h, "Bound");
    QCOMPARE(text_of(h.in_card<QLabel>("holdKeyCard", "keyLabel")), QString("F7"));
    QCOMPARE(hk.enabled(Binding::hold), true);
  }

  void choosing_the_active_profile_again_drops_unsaved_edits() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    auto* humanize = h.in_card<QCheckBox>("focusSettingsCard", "humanizeCheck");
    humanize->click();
    QCOMPARE(w.config_manager().config().humanize_timing, false);
    pick(h, "Default");
    QCOMPARE(w.config_manager().config().humanize_timing, true);
    QVERIFY(humanize->isChecked());
  }

  void choosing_a_profile_sets_the_detector_targets_then_the_switch() {
    ControllerHarness h;
    SpamConfig off = SpamConfig{.target_windows = {"Path of Exile"}, .pause_on_focus_loss = false};
    h.write_settings_with(SpamConfig{});
    Json file = h.read_settings();
    file["profiles"].push_back({{"name", "Off"}, {"config", off.to_dict()}, {"is_default", false}});
    h.write_settings(file);
    app::QuorvikApp& w = h.start();
    QVERIFY(w.pause_detector().check_focus());
    pick(h, "Off");
    QCOMPARE(w.pause_detector().target_windows(), std::vector<std::string>{"path of exile"});
    // Targets first would switch checking on; the flag after it wins.
    QVERIFY(!w.pause_detector().check_focus());
  }

  void saving_a_profile_reads_the_cards_writes_the_file_and_lists_it() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    h.in_card<QLineEdit>("focusSettingsCard", "windowsEntry")->setText("Notepad");
    answer_save_dialog("Mine ");
    QTest::mouseClick(h.find<QPushButton>("saveProfileButton"), Qt::LeftButton);

    const Json file = h.read_settings();
    QCOMPARE(file["active_profile"].get<std::string>(), std::string("Mine "));
    const Json mine = profile_named(file, "Mine ");
    QVERIFY(!mine.is_null());
    QCOMPARE(mine["config"]["target_windows"], Json::array({"Notepad"}));
    QCOMPARE(mine["is_default"].get<bool>(), false);
    auto* dropdown = h.find<QComboBox>("profileDropdown");
    QCOMPARE(dropdown->count(), 4);
    QCOMPARE(dropdown->currentText(), QString("Mine "));
    QVERIFY(h.errors.empty());
    (void)w;
  }

  void deleting_the_active_profile_writes_the_file_and_leaves_no_stale_name() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    pick(h, "Fast Gaming");
    QTest::mouseClick(h.find<QPushButton>("deleteProfileButton"), Qt::LeftButton);

    const Json file = h.read_settings();
    QVERIFY(file["active_profile"].is_null());
    QVERIFY(profile_named(file, "Fast Gaming").is_null());
    QCOMPARE(w.config_manager().profiles(), (std::vector<std::string>{"Default", "Clicks Only"}));
    auto* dropdown = h.find<QComboBox>("profileDropdown");
    QCOMPARE(dropdown->count(), 2);
    QVERIFY(dropdown->findText("Fast Gaming") < 0);
    QVERIFY(dropdown->currentText() != "Fast Gaming");
    // The current record is kept: the cards still show the deleted profile's keys.
    QCOMPARE(w.config_manager().config().key_slots.size(), std::size_t{5});
  }

  // A start takes the entries as they stand, also when the user typed
  // without Return; the bindings shown in the cards reach the store only
  // through a capture or a tick, never by reading the widgets back.
  void a_start_takes_the_entries_as_they_stand() {
    ControllerHarness h;
    // Fields the window never changes carry non-default values.
    const SpamConfig start{.delay_ms = 77,
                           .toggle_key_name = "F8",
                           .toggle_key_code = std::string("<code>"),
                           .timing_variance = 0.2};
    h.write_settings_with(start);
    app::QuorvikApp& w = h.start();

    // Edit every entry and box in the widgets, without any notification.
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("a");
    h.in_card<QLineEdit>("actionsCard", "delayEntry_0")->setText("25");
    h.in_card<QLineEdit>("actionsCard", "keyEntry_1")->setText("");
    h.in_card<QCheckBox>("actionsCard", "spacebarCheck")->setChecked(false);
    h.in_card<QCheckBox>("actionsCard", "leftClickCheck")->setChecked(false);
    h.in_card<QCheckBox>("actionsCard", "rightClickCheck")->setChecked(false);
    app::KeyCaptureField* right_click_hold =
        h.find<app::ActionsCard>("actionsCard")->right_click_hold_field();
    right_click_hold->set_key(std::string("MOUSE_5"));
    right_click_hold->set_enabled_tick(true);
    h.in_card<QLineEdit>("focusSettingsCard", "windowsEntry")->setText(" A ,, B ,");
    h.in_card<QCheckBox>("focusSettingsCard", "pauseOnFocusCheck")->setChecked(false);
    h.in_card<QCheckBox>("focusSettingsCard", "humanizeCheck")->setChecked(false);
    h.find<app::KeyBindingCard>("holdKeyCard")->capture_field()->set_key(std::string("F10"));
    h.find<app::KeyBindingCard>("holdKeyCard")->capture_field()->set_enabled_tick(true);
    h.find<app::KeyBindingCard>("focusHoldKeyCard")
        ->capture_field()
        ->set_key(std::string("MOUSE_4"));
    h.find<app::KeyBindingCard>("focusHoldKeyCard")->capture_field()->set_enabled_tick(true);

    w.prepare_run();
    const SpamConfig got = w.config_manager().config();
    SpamConfig want = start;
    want.key_slots = {{"a", 25}, {"3", std::nullopt}, {"4", std::nullopt}};
    want.spam_spacebar = false;
    want.spam_left_click = false;
    want.spam_right_click = false;
    want.target_windows = {"A", "B"};
    want.pause_on_focus_loss = false;
    want.humanize_timing = false;
    QCOMPARE(got.to_dict().dump(), want.to_dict().dump());
    // Taking the edits writes nothing: the file still holds the start record.
    QCOMPARE(h.read_settings()["current_config"], start.to_dict());
  }
};

QTEST_MAIN(ControllerProfilesTest)
#include "controller_profiles_test.moc"
