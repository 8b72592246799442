// Profile hotkeys through the window: captured on the profile card, pressed
// through the hook to switch profiles (also while repetition runs), refused
// when another binding has the key, and kept in step with the profiles.

#include <QtTest>
#include <algorithm>

#include "actions_sent.h"
#include "controller_fixture.h"
#include "quorvik/app/capture_guard.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/hotkey_manager.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

Json profile_entry(const std::string& name, const SpamConfig& config,
                   const std::optional<std::string>& hotkey = std::nullopt) {
  Json entry = {{"name", name}, {"config", config.to_dict()}, {"is_default", false}};
  if (hotkey) entry["hotkey"] = *hotkey;
  return entry;
}

void write_profiles(const ControllerHarness& h, const std::vector<Json>& profiles,
                    const std::string& active) {
  h.write_settings({{"current_config", SpamConfig{}.to_dict()},
                    {"active_profile", active},
                    {"profiles", Json(profiles)}});
}

// The armed profile hotkeys as "KEY=Profile".
std::vector<std::string> armed(app::QuorvikApp& w) {
  std::vector<std::string> out;
  for (const ProfileHotkey& h : w.hotkey_manager().profile_hotkeys())
    out.push_back(h.key.name + "=" + h.profile);
  return out;
}

// Waits until no capture keeps the window's input away.
void wait_until_window_input(ControllerHarness& h) {
  auto* guard = h.app->window().findChild<app::CaptureGuard*>();
  QVERIFY(guard);
  QTRY_VERIFY_WITH_TIMEOUT(!guard->is_active(), WAIT_MS);
}

// Presses `button`, then taps `key` through the hook as the user would press
// it anywhere on the desktop, and waits until the capture is over (the
// guard keeps the window's input away a moment longer).
void capture_through_hook(ControllerHarness& h, QPushButton* button, const KeyIdentity& key) {
  wait_until_window_input(h);
  QVERIFY(button && button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(h.app->hotkey_manager().is_capturing());
  on_listener_thread([&] { h.hook->tap(key); });
  QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), WAIT_MS);
}

QPushButton* set_button(const ControllerHarness& h) {
  return h.in_card<QPushButton>("profileCard", "profileHotkeySetButton");
}
QString hotkey_shown(const ControllerHarness& h) {
  return text_of(h.in_card<QLabel>("profileCard", "profileHotkeyLabel"));
}
QString profile_note(const ControllerHarness& h) {
  return h.app->capture_field(Binding::profile)->note();
}

// Index of the first call with this text at or after `from`; npos if none.
std::size_t find_call(const std::vector<std::string>& calls, const std::string& text,
                      std::size_t from = 0) {
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i] == text) return i;
  return std::string::npos;
}

}  // namespace

class ControllerProfileHotkeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void a_hotkey_captured_on_the_card_loads_its_profile_when_pressed() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    QCOMPARE(hotkey_shown(h), QString("Not Set"));

    // "Default" is shown: give it F8.
    capture_through_hook(h, set_button(h), KeyIdentity::special("f8"));
    QCOMPARE(hotkey_shown(h), QString("F8"));
    QCOMPARE(profile_note(h), QString());
    QCOMPARE(armed(w), std::vector<std::string>{"F8=Default"});
    QCOMPARE(w.config_manager().profile("Default")->hotkey, std::optional<std::string>("F8"));
    QCOMPARE(h.read_settings()["profiles"][0]["hotkey"], Json("F8"));
    // The capture bound nothing else.
    QCOMPARE(w.hotkey_manager().key_name(Binding::toggle), std::string("F6"));
    QCOMPARE(w.config_manager().config().toggle_key_name, std::string("F6"));

    // The user picks another profile with the keyboard: its hotkey shows.
    auto* dropdown = h.find<QComboBox>("profileDropdown");
    wait_until_window_input(h);
    QTest::keyClick(dropdown, Qt::Key_Down);
    QCOMPARE(dropdown->currentText(), QString("Fast Gaming"));
    QCOMPARE(*w.config_manager().active_profile(), std::string("Fast Gaming"));
    QCOMPARE(hotkey_shown(h), QString("Not Set"));

    // F8 anywhere switches back, as picking "Default" in the card does.
    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f8")); });
    QTRY_COMPARE_WITH_TIMEOUT(dropdown->currentText(), QString("Default"), WAIT_MS);
    QCOMPARE(*w.config_manager().active_profile(), std::string("Default"));
    QCOMPARE(w.config_manager().config(), w.config_manager().profile("Default")->config);
    QCOMPARE(sent_actions(*h.find<app::ActionsCard>("actionsCard")).key_slots.size(),
             std::size_t{4});
    QCOMPARE(hotkey_shown(h), QString("F8"));
    QVERIFY(!w.spam_engine().is_running());  // nor did it toggle

    // Clear: the key is free again at once.
    QTest::mouseClick(h.in_card<QPushButton>("profileCard", "profileHotkeyClearButton"),
                      Qt::LeftButton);
    QCOMPARE(hotkey_shown(h), QString("Not Set"));
    QVERIFY(armed(w).empty());
    QVERIFY(!h.read_settings()["profiles"][0].contains("hotkey"));
    QVERIFY(h.errors.empty());
  }

  void pressing_a_hotkey_while_repeating_switches_the_running_record() {
    ControllerHarness h;
    const SpamConfig base{.spam_spacebar = false,
                          .spam_left_click = false,
                          .spam_right_click = false,
                          .delay_ms = 5,
                          .humanize_timing = false};
    SpamConfig a = base;
    a.key_slots = {{"a", std::nullopt}};
    SpamConfig b = base;
    b.key_slots = {{"b", std::nullopt}};
    write_profiles(h, {profile_entry("A", a), profile_entry("B", b, "F9")}, "A");
    app::QuorvikApp& w = h.start();
    QCOMPARE(armed(w), std::vector<std::string>{"F9=B"});

    auto* toggle = h.find<QPushButton>("toggleButton");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(w.spam_engine().is_running());
    QVERIFY(h.synth->wait_until([](const auto& calls) {
      return std::count_if(calls.begin(), calls.end(),
                           [](const auto& c) { return c.text() == "press a"; }) >= 3;
    }));

    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f9")); });
    QTRY_COMPARE_WITH_TIMEOUT(h.find<QComboBox>("profileDropdown")->currentText(), QString("B"),
                              WAIT_MS);
    QVERIFY(h.synth->wait_until([](const auto& calls) {
      return std::count_if(calls.begin(), calls.end(),
                           [](const auto& c) { return c.text() == "press b"; }) >= 3;
    }));
    // The same run goes on, now with B's keys: no restart, and "a" is let
    // go before "b" is first pressed and never pressed again.
    QVERIFY(w.spam_engine().is_running());
    QCOMPARE(toggle->text(), QString("⏹  Stop Spam"));
    const std::vector<std::string> calls = h.synth->texts();
    const std::size_t first_b = find_call(calls, "press b");
    std::size_t last_a = 0;
    for (std::size_t i = 0; i < first_b; ++i)
      if (calls[i] == "press a") last_a = i;
    QVERIFY(find_call(calls, "release a", last_a) < first_b);
    QCOMPARE(find_call(calls, "press a", first_b), std::string::npos);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QVERIFY(h.synth->keys_down().empty());
  }

  void a_key_that_another_binding_has_is_refused_and_named() {
    ControllerHarness h;
    SpamConfig current{.hold_key_name = "F7", .hold_key_enabled = true};
    write_profiles(h, {profile_entry("Boss", current, "F8"), profile_entry("Other", current)},
                   "Other");
    app::QuorvikApp& w = h.start();
    const Json file_before = h.read_settings();
    HotkeyManager& hk = w.hotkey_manager();

    // On the profile card ("Other" shown): the toggle key, a hold key, and
    // another profile's hotkey.
    struct Case {
      KeyIdentity key;
      QString note;
    };
    const std::vector<Case> cases = {
        {KeyIdentity::special("f6"), "F6 is already the toggle key"},
        {KeyIdentity::special("f7"), "F7 is already the hold key"},
        {KeyIdentity::special("f8"), "F8 is already the hotkey of profile \"Boss\""},
    };
    for (const Case& c : cases) {
      capture_through_hook(h, set_button(h), c.key);
      QCOMPARE(profile_note(h), c.note);
      QCOMPARE(hotkey_shown(h), QString("Not Set"));
      QCOMPARE(w.config_manager().profile("Other")->hotkey, std::nullopt);
    }
    QVERIFY(h.in_card<QLabel>("profileCard", "profileHotkeyNote")->isVisibleTo(&w.window()));

    // The other way round: the toggle and hold cards cannot take F8 either.
    capture_through_hook(h, h.in_card<QPushButton>("hotkeyCard", "captureButton"),
                         KeyIdentity::special("f8"));
    QCOMPARE(w.capture_field(Binding::toggle)->note(),
             QString("F8 is already the hotkey of profile \"Boss\""));
    QCOMPARE(text_of(h.in_card<QLabel>("hotkeyCard", "keyLabel")), QString("F6"));
    QCOMPARE(hk.key_name(Binding::toggle), std::string("F6"));
    capture_through_hook(h, h.in_card<QPushButton>("holdKeyCard", "captureButton"),
                         KeyIdentity::special("f8"));
    QCOMPARE(w.capture_field(Binding::hold)->note(),
             QString("F8 is already the hotkey of profile \"Boss\""));
    QCOMPARE(text_of(h.in_card<QLabel>("holdKeyCard", "keyLabel")), QString("F7"));
    QCOMPARE(hk.key_name(Binding::hold), std::string("F7"));

    // Nothing changed anywhere; F8 still switches to "Boss".
    QCOMPARE(w.config_manager().config().toggle_key_name, std::string("F6"));
    QCOMPARE(w.config_manager().config().hold_key_name, std::optional<std::string>("F7"));
    QCOMPARE(h.read_settings(), file_before);
    QCOMPARE(armed(w), std::vector<std::string>{"F8=Boss"});
    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f8")); });
    QTRY_COMPARE_WITH_TIMEOUT(*w.config_manager().active_profile(), std::string("Boss"), WAIT_MS);
    QVERIFY(h.errors.empty());

    // A free key is taken, and the note goes.
    wait_until_window_input(h);
    QTest::keyClick(h.find<QComboBox>("profileDropdown"), Qt::Key_Down);
    QCOMPARE(*w.config_manager().active_profile(), std::string("Other"));
    capture_through_hook(h, set_button(h), KeyIdentity::special("f10"));
    QCOMPARE(hotkey_shown(h), QString("F10"));
    QCOMPARE(profile_note(h), QString());
  }

  void hand_edited_clashes_are_kept_and_decided_when_armed() {
    ControllerHarness h;
    // "X" has the toggle key, "Y" and "Z" share F8: the file is read as it
    // is; the toggle key and the first profile win.
    write_profiles(h,
                   {profile_entry("X", SpamConfig{}, "F6"), profile_entry("Y", SpamConfig{}, "F8"),
                    profile_entry("Z", SpamConfig{}, "F8")},
                   "X");
    app::QuorvikApp& w = h.start();
    QCOMPARE(w.config_manager().profile("X")->hotkey, std::optional<std::string>("F6"));
    QCOMPARE(w.config_manager().profile("Z")->hotkey, std::optional<std::string>("F8"));
    QCOMPARE(armed(w), std::vector<std::string>{"F8=Y"});
    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f6")); });
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);  // F6 toggles
    QCOMPARE(*w.config_manager().active_profile(), std::string("X"));
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);

    // Deleting "Y" hands F8 to "Z" at once.
    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f8")); });
    QTRY_COMPARE_WITH_TIMEOUT(*w.config_manager().active_profile(), std::string("Y"), WAIT_MS);
    QTest::mouseClick(h.find<QPushButton>("deleteProfileButton"), Qt::LeftButton);
    QCOMPARE(w.config_manager().profiles(), (std::vector<std::string>{"X", "Z"}));
    QCOMPARE(armed(w), std::vector<std::string>{"F8=Z"});
    // The file still holds "X" with the toggle key: nothing was lost.
    QCOMPARE(h.read_settings()["profiles"][0]["hotkey"], Json("F6"));
  }
};

QTEST_MAIN(ControllerProfileHotkeysTest)
#include "controller_profile_hotkeys_test.moc"
