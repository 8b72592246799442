// The sound cues as the user meets them: F6 and the hold and profile hotkeys
// pressed anywhere (through the fake hook, on a listener thread), the game
// window gaining and losing the focus, and the "Sound cues" box and volume
// slider of the Application Settings card worked with mouse and keyboard.
// The player is a recording fake; the real sound server is the end-to-end
// test's (sound_cues_e2e).

#include <QSlider>
#include <QtTest>
#include <string>
#include <vector>

#include "controller_fixture.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

using Cues = std::vector<std::string>;

void press_f(ControllerHarness& h, const char* key) {
  on_listener_thread([&] { h.hook->tap(KeyIdentity::special(key)); });
}

// A record that presses nothing, so that the fake synthesiser stays quiet.
SpamConfig quiet(SpamConfig config = {}) {
  config.key_slots.clear();
  config.spam_spacebar = false;
  config.spam_left_click = false;
  config.spam_right_click = false;
  return config;
}

}  // namespace

class ControllerSoundCuesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void f6_is_heard_when_it_starts_and_when_it_stops() {
    ControllerHarness h;
    h.write_settings_with(quiet());
    app::QuorvikApp& w = h.start();
    press_f(h, "f6");
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), Cues{"start@60"}, WAIT_MS);
    press_f(h, "f6");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (Cues{"start@60", "stop@60"}), WAIT_MS);
  }

  void a_start_away_from_the_game_is_heard_as_start_then_pause() {
    ControllerHarness h;
    h.write_settings_with(quiet());
    h.probe->set_title("Notepad");
    app::QuorvikApp& w = h.start();
    press_f(h, "f6");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (Cues{"start@60", "pause@60"}), WAIT_MS);
    // Back in the game: the start tone again.
    h.probe->set_title("Diablo IV - Sanctuary");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (Cues{"start@60", "pause@60", "start@60"}), WAIT_MS);
    // Away and stopped while paused: the stop, and no resume after it.
    h.probe->set_title("Notepad");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues().size(), std::size_t{4}, WAIT_MS);
    press_f(h, "f6");
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues().size(), std::size_t{5}, WAIT_MS);
    QTest::qWait(300);  // what a late resume would need to arrive
    QCOMPARE(h.sound->cues(), (Cues{"start@60", "pause@60", "start@60", "pause@60", "stop@60"}));
  }

  void a_hold_binding_is_silent_and_a_profile_hotkey_beeps_twice() {
    ControllerHarness h;
    SpamConfig config = quiet();
    config.hold_key_name = "F7";
    config.hold_key_enabled = true;
    Json profiles = Json::array();
    profiles.push_back({{"name", "P"}, {"config", config.to_dict()}, {"hotkey", "F8"}});
    profiles.push_back({{"name", "Q"}, {"config", config.to_dict()}, {"hotkey", "F9"}});
    h.write_settings(
        {{"current_config", config.to_dict()}, {"active_profile", "P"}, {"profiles", profiles}});
    app::QuorvikApp& w = h.start();

    on_listener_thread([&] { h.hook->press(KeyIdentity::special("f7")); });
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    on_listener_thread([&] { h.hook->release(KeyIdentity::special("f7")); });
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);

    press_f(h, "f9");
    QTRY_COMPARE_WITH_TIMEOUT(*w.config_manager().active_profile(), std::string("Q"), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), Cues{"profile_switch@60"}, WAIT_MS);
    // Also while repeating, between its start and its stop.
    press_f(h, "f6");
    press_f(h, "f8");
    press_f(h, "f6");
    QTRY_COMPARE_WITH_TIMEOUT(
        h.sound->cues(), (Cues{"profile_switch@60", "start@60", "profile_switch@60", "stop@60"}),
        WAIT_MS);
  }

  void the_card_sets_the_store_and_the_cues_follow_it() {
    ControllerHarness h;
    h.write_settings_with(quiet());
    app::QuorvikApp& w = h.start();
    w.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    auto* box = h.in_card<QCheckBox>("settingsCard", "soundCuesCheck");
    auto* slider = h.in_card<QSlider>("settingsCard", "soundVolumeSlider");
    QVERIFY(box && slider);
    QCOMPARE(box->text(), QString("Sound cues"));
    QVERIFY(box->isChecked());
    QCOMPARE(slider->value(), 60);

    // Off with the mouse: the slider is disabled, F6 is silent.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!w.config_manager().sound_settings().cues);
    QVERIFY(!slider->isEnabled());
    press_f(h, "f6");
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    press_f(h, "f6");
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);

    // On with the keyboard, then the volume by the keyboard: the store
    // follows each step, and the new volume is played once the slider rests.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(w.config_manager().sound_settings().cues);
    QVERIFY(slider->isEnabled());
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(slider->hasFocus(), WAIT_MS);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(w.config_manager().sound_settings().volume, 65);
    QTest::keyClick(slider, Qt::Key_PageDown);
    QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(w.config_manager().sound_settings().volume, 45);
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), Cues{"start@45"}, WAIT_MS);

    press_f(h, "f6");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (Cues{"start@45", "start@45"}), WAIT_MS);
    press_f(h, "f6");
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues().size(), std::size_t{3}, WAIT_MS);

    // Kept at the close, and shown again at the next start.
    w.quit();
    const Json file = h.read_settings();
    QCOMPARE(file["sound_cues"], Json(true));
    QCOMPARE(file["sound_volume"], Json(45));
  }

  void the_settings_file_decides_what_the_card_shows() {
    ControllerHarness h;
    Json file = {
        {"current_config", quiet().to_dict()}, {"sound_cues", false}, {"sound_volume", 30}};
    h.write_settings(file);
    app::QuorvikApp& w = h.start();
    auto* box = h.in_card<QCheckBox>("settingsCard", "soundCuesCheck");
    auto* slider = h.in_card<QSlider>("settingsCard", "soundVolumeSlider");
    QVERIFY(!box->isChecked());
    QCOMPARE(slider->value(), 30);
    QVERIFY(!slider->isEnabled());
    w.toggle_spam();
    w.toggle_spam();
    QTest::qWait(100);
    QVERIFY(h.sound->cues().empty());
  }
};

QTEST_MAIN(ControllerSoundCuesTest)
#include "controller_sound_cues_test.moc"
