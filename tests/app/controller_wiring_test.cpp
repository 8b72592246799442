// The controller's wiring: construction, events from the hook's threads
// reaching the engine and the cards, captures, pauses, statistics, the
// missing-listener case and the tray menu.

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "controller_fixture.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/tray_icon.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/pause_detector.h"
#include "quorvik/status_text.h"

using namespace quorvik;
using namespace quorvik::testing;

Q_DECLARE_METATYPE(quorvik::Binding)

namespace {
// A backend that breaks its promise never to throw (a lost display, say).
class ThrowingSynthesizer : public InputSynthesizer {
 public:
  bool press(const KeyIdentity&) override { throw std::runtime_error("display connection broken"); }
  bool release(const KeyIdentity&) override { return true; }
  bool click(const MouseButton&) override { throw std::runtime_error("display connection broken"); }
};

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

// Waits until the synthesiser was asked for that call ("press q", "click right").
bool saw(const ControllerHarness& h, const std::string& text) {
  return h.synth->wait_until([&](const fakes::RecordingSynthesizer::Calls& calls) {
    for (const auto& c : calls)
      if (c.text() == text) return true;
    return false;
  });
}
}  // namespace

class ControllerWiringTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void window_position_is_centred_for_the_fixed_size_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("full hd") << QSize(1920, 1080) << QPoint(560, 190);
    QTest::newRow("odd width rounds down") << QSize(1367, 769) << QPoint(283, 34);
    QTest::newRow("smaller screen is negative") << QSize(640, 480) << QPoint(-80, -110);
    QTest::newRow("one pixel short rounds down") << QSize(799, 699) << QPoint(-1, -1);
  }
  void window_position_is_centred_for_the_fixed_size() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(app::MainWindow::centred_position(screen), expected);
  }

  void first_start_builds_the_window_from_the_built_in_profiles() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    QCOMPARE(w.window().windowTitle(), QString("Quorvik"));
    QCOMPARE(w.window().geometry(), QRect(560, 190, 800, 700));
    QCOMPARE(w.window().minimumSize(), QSize(700, 600));
    // The store wrote the built-in profiles on this first run.
    const Json file = h.read_settings();
    QCOMPARE(file["active_profile"].get<std::string>(), std::string("Default"));
    QCOMPARE(file["profiles"].size(), std::size_t{3});
    auto* profiles = h.find<QComboBox>("profileDropdown");
    QVERIFY(profiles);
    QCOMPARE(profiles->currentText(), QString("Default"));
    QCOMPARE(profiles->count(), 3);
    QCOMPARE(text_of(h.in_card<QLabel>("hotkeyCard", "keyLabel")), QString("F6"));
    QCOMPARE(text_of(h.in_card<QLabel>("holdKeyCard", "keyLabel")), QString("Not Set"));
    QCOMPARE(h.find<QPushButton>("toggleButton")->text(), QString("▶  Start Spam"));
    // No tray: the left column ends with the toggle button.
    QVERIFY(!h.find<QPushButton>("trayButton"));
    QVERIFY(h.hook->running());
    QVERIFY(w.hotkeys_unavailable_reason().empty());
  }

  void tray_button_exists_only_with_a_tray() {
    ControllerHarness h;
    h.start(true);
    auto* tray = h.find<QPushButton>("trayButton");
    QVERIFY(tray);
    QCOMPARE(tray->text(), QString("📥  Minimize to Tray"));
  }

  void unresolvable_toggle_key_keeps_the_managers_key_and_the_records_name() {
    ControllerHarness h;
    h.write_settings_with(SpamConfig{.toggle_key_name = "NOT_A_KEY"});
    app::QuorvikApp& w = h.start();
    QCOMPARE(w.hotkey_manager().key_name(Binding::toggle), std::string("F6"));
    QCOMPARE(text_of(h.in_card<QLabel>("hotkeyCard", "keyLabel")), QString("F6"));
    w.quit();
    QCOMPARE(h.read_settings()["current_config"]["toggle_key_name"].get<std::string>(),
             std::string("NOT_A_KEY"));
  }

  void toggle_hotkey_on_a_listener_thread_starts_and_stops_the_engine() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    auto* toggle = h.find<QPushButton>("toggleButton");
    auto* status = h.in_card<QLabel>("statusCard", "statusLabel");

    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f6")); });
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(toggle->text(), QString("⏹  Stop Spam"), WAIT_MS);
    QCOMPARE(status->text(), QString("● ENABLED"));
    // The engine runs the card's cycle: the default slots "1" to "4".
    QVERIFY(h.synth->wait_for_count(4));

    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f6")); });
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(toggle->text(), QString("▶  Start Spam"), WAIT_MS);
    QCOMPARE(status->text(), QString("● DISABLED"));
    QVERIFY(h.synth->keys_down().empty());
  }

  void toggle_reads_the_cards_before_the_start() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    int changes = 0;
    const Subscription counting =
        w.config_manager().add_observer([&changes](const SpamConfig&) { ++changes; });
    auto* key = h.in_card<QLineEdit>("actionsCard", "keyEntry_0");
    QVERIFY(key);
    key->setText("q");  // typed, not yet committed by leaving the entry
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(w.spam_engine().is_running());
    QCOMPARE(w.config_manager().config().key_slots.front().key, std::string("q"));
    QCOMPARE(changes, 1);
    QVERIFY(saw(h, "press q"));
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(!w.spam_engine().is_running());

    // With nothing edited, the start's commit tells no observer: each would
    // redo its work on the way to the first press.
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(w.spam_engine().is_running());
    QCOMPARE(changes, 1);
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(!w.spam_engine().is_running());
  }

  // Every hold binding of the table, bound to F7 and switched on in the record.
  void hold_bindings_run_while_held_data() {
    QTest::addColumn<Binding>("binding");
    for (const BindingTraits& traits : BINDING_TRAITS) {
      if (traits.hold) QTest::newRow(std::string(traits.word).c_str()) << traits.binding;
    }
  }
  void hold_bindings_run_while_held() {
    QFETCH(Binding, binding);
    const BindingTraits& traits = *find_binding_traits(binding);
    ControllerHarness h;
    SpamConfig config;
    traits.set_key_name(config, "F7");
    config.*traits.enabled = true;
    h.write_settings_with(config);
    app::QuorvikApp& w = h.start();

    on_listener_thread([&] { h.hook->press(KeyIdentity::special("f7")); });
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    if (binding == Binding::focus_hold) {
      QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().mode() == RunMode::focus_hold, WAIT_MS);
      QVERIFY(saw(h, "press f7"));
    }
    if (binding == Binding::right_click_hold) {
      QVERIFY(w.spam_engine().mode() == RunMode::right_click_hold);
      QVERIFY(saw(h, "click right"));
    }
    on_listener_thread([&] { h.hook->release(KeyIdentity::special("f7")); });
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QVERIFY(h.synth->keys_down().empty());
  }

  // Every binding the window shows whose key the record keeps.
  void captured_key_updates_the_card_and_the_record_data() {
    QTest::addColumn<Binding>("binding");
    for (const app::BindingRow& row : app::binding_table()) {
      if (row.traits) QTest::newRow(std::string(row.traits->word).c_str()) << row.binding;
    }
  }
  void captured_key_updates_the_card_and_the_record() {
    QFETCH(Binding, binding);
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    app::KeyCaptureField* field = w.window().capture_field(binding);
    QVERIFY(field);
    QPushButton* capture = field->capture_button();
    QTest::mouseClick(capture, Qt::LeftButton);
    QVERIFY(w.hotkey_manager().is_capturing());
    QVERIFY(!capture->isEnabled());

    on_listener_thread([&] { h.hook->tap(KeyIdentity::character(U'g')); });
    QTRY_COMPARE_WITH_TIMEOUT(text_of(field->key_label()), QString("G"), WAIT_MS);
    QVERIFY(capture->isEnabled());
    QCOMPARE(find_binding_traits(binding)->key_name(w.config_manager().config()),
             std::optional<std::string>("G"));
    // The manager installed the binding itself; nothing was written yet.
    QVERIFY(!w.hotkey_manager().is_capturing());
  }

  void a_capture_started_by_the_manager_reaches_the_card_and_the_store() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    w.hotkey_manager().start_capture(Binding::toggle);
    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f9")); });
    QTRY_COMPARE_WITH_TIMEOUT(text_of(h.in_card<QLabel>("hotkeyCard", "keyLabel")), QString("F9"),
                              WAIT_MS);
    QCOMPARE(w.config_manager().config().toggle_key_name, std::string("F9"));
  }

  void pause_from_the_worker_reaches_the_status_card() {
    ControllerHarness h;
    h.probe->set_title("Notepad");
    app::QuorvikApp& w = h.start();
    w.toggle_spam();
    QVERIFY(w.spam_engine().is_running());
    auto* pause = h.in_card<QLabel>("statusCard", "pauseLabel");
    QTRY_COMPARE_WITH_TIMEOUT(text_of(pause), QString("⏸ Paused (game window not focused)"),
                              WAIT_MS);
    h.probe->set_title("Diablo IV");
    QTRY_COMPARE_WITH_TIMEOUT(text_of(pause), QString(), WAIT_MS);
    w.toggle_spam();
  }

  void failures_of_the_engine_and_the_listener_reach_the_status_card() {
    ControllerHarness h;
    h.synthesizer_override = std::make_shared<ThrowingSynthesizer>();
    app::QuorvikApp& w = h.start();
    auto* engine_notice = h.find<app::StatusCard>("statusCard");
    QVERIFY(engine_notice);
    w.toggle_spam();
    QTRY_COMPARE_WITH_TIMEOUT(engine_notice->engine_error_text(),
                              QString("Sending input failed: display connection broken"), WAIT_MS);
    w.toggle_spam();

    QVERIFY(h.hook->error("the X server connection was lost"));
    QTRY_COMPARE_WITH_TIMEOUT(engine_notice->hotkey_notice_text(),
                              QString("Hotkeys stopped working: the X server connection was lost"),
                              WAIT_MS);
    // A hook that could be put back clears the line; the keys work again.
    QVERIFY(h.hook->restored());
    QTRY_COMPARE_WITH_TIMEOUT(engine_notice->hotkey_notice_text(), QString(), WAIT_MS);
    QVERIFY(w.hotkeys_unavailable_reason().empty());
  }

  void focus_settings_reach_the_detector_at_once() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    auto* windows = h.in_card<QLineEdit>("focusSettingsCard", "windowsEntry");
    auto* pause_check = h.in_card<QCheckBox>("focusSettingsCard", "pauseOnFocusCheck");
    QVERIFY(windows && pause_check);
    windows->setFocus();
    windows->setText("Path of Exile, Notepad");
    QTest::keyClick(windows, Qt::Key_Return);
    QCOMPARE(w.pause_detector().target_windows(),
             (std::vector<std::string>{"path of exile", "notepad"}));
    QVERIFY(w.pause_detector().check_focus());
    pause_check->click();  // off
    QVERIFY(!w.pause_detector().check_focus());
    QCOMPARE(w.config_manager().config().pause_on_focus_loss, false);
  }

  void statistics_show_totals_and_uptime_only_while_running() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    auto* keys = h.in_card<QLabel>("statsCard", "keysValue");
    auto* uptime = h.in_card<QLabel>("statsCard", "uptimeValue");
    QVERIFY(keys && uptime);
    QCOMPARE(keys->text(), QString("0"));
    w.toggle_spam();
    QTRY_VERIFY_WITH_TIMEOUT(keys->text() != "0", WAIT_MS);
    w.toggle_spam();
    const std::int64_t total = w.spam_engine().stats().total_keypresses;
    QTRY_COMPARE_WITH_TIMEOUT(keys->text(), QString::fromStdString(format_count(total)), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(uptime->text(), QString("0:00"), WAIT_MS);
  }

  void input_notice_follows_the_probe_while_running() {
    ControllerHarness h;
    h.input_blocked = true;
    app::QuorvikApp& w = h.start();
    auto* notice = h.in_card<QLabel>("statusCard", "inputNoticeLabel");
    QVERIFY(notice);
    QVERIFY(!notice->isVisibleTo(&w.window()));  // not asked while stopped
    w.toggle_spam();
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisibleTo(&w.window()), WAIT_MS);
    QCOMPARE(notice->toolTip(), QString(app::QuorvikApp::INPUT_BLOCKED_TEXT));
    h.input_blocked = false;
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisibleTo(&w.window()), WAIT_MS);
    h.input_blocked = true;
    w.toggle_spam();
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisibleTo(&w.window()), WAIT_MS);
  }

  void the_status_card_says_what_the_session_lacks() {
    for (const bool xwayland : {true, false}) {
      ControllerHarness h;
      h.session =
          xwayland ? SessionFacts{SessionKind::wayland_xwayland, "sway", InputRoute::xwayland_xtest,
                                  WindowRoute::xwayland_ewmh, HotkeyRoute::xwayland_xinput2}
                   : SessionFacts{SessionKind::x11, "", InputRoute::xtest, WindowRoute::ewmh,
                                  HotkeyRoute::xinput2};
      app::QuorvikApp& w = h.start();
      auto* notice = h.in_card<QLabel>("statusCard", "sessionNoticeLabel");
      QVERIFY(notice);
      const std::string summary = diagnose(*h.session).summary();
      QCOMPARE(notice->isVisibleTo(&w.window()), xwayland);
      QCOMPARE(h.find<app::StatusCard>("statusCard")->session_notice_text(),
               QString::fromStdString(summary));
      if (xwayland) QVERIFY(notice->toolTip().contains("quorvik --doctor"));
    }
  }

  void missing_listener_is_shown_and_the_button_still_works() {
    ControllerHarness h;
    h.hook->fail_next_start("Cannot open display \":0\"");
    app::QuorvikApp& w = h.start();
    QCOMPARE(w.hotkeys_unavailable_reason(), std::string("Cannot open display \":0\""));
    auto* status = h.find<app::StatusCard>("statusCard");
    QVERIFY(status->hotkey_notice_text().contains("Cannot open display"));
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(w.spam_engine().is_running());
    w.toggle_spam();
    QVERIFY(!w.spam_engine().is_running());
  }

  void tray_menu_follows_the_engine_and_its_actions_reach_the_controller() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start(true);
    w.window().show();
    QTest::mouseClick(h.find<QPushButton>("trayButton"), Qt::LeftButton);
    QVERIFY(!w.window().isVisible());
    app::TrayIcon& tray = w.tray_icon();
    QVERIFY(tray.is_running());
    QVERIFY(tray.menu());
    auto action = [&](const char* name) {
      return tray.menu()->findChild<QAction*>(QString::fromLatin1(name));
    };
    QCOMPARE(action("trayStatusAction")->text(), QString("○ Disabled"));

    // "Toggle Spam" is the toggle button: it reads the cards first.
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("z");
    action("trayToggleAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    QCOMPARE(w.config_manager().config().key_slots.front().key, std::string("z"));
    QTRY_COMPARE_WITH_TIMEOUT(action("trayStatusAction")->text(), QString("● Enabled"), WAIT_MS);
    QVERIFY(!action("trayStatusAction")->isEnabled());

    action("trayShowAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.window().isVisible(), WAIT_MS);
    QVERIFY(tray.is_running());

    action("trayQuitAction")->trigger();
    QVERIFY(!tray.is_running());
    QTRY_VERIFY_WITH_TIMEOUT(w.is_shut_down(), WAIT_MS);
    QVERIFY(!w.spam_engine().is_running());
    QCOMPARE(h.read_settings()["current_config"]["key_slots"][0]["key"].get<std::string>(),
             std::string("z"));
  }

  void a_later_start_brings_the_hidden_window_back() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start(true);
    w.window().show();
    QTest::mouseClick(h.find<QPushButton>("trayButton"), Qt::LeftButton);
    QVERIFY(!w.window().isVisible());
    w.bring_to_front();
    QVERIFY(w.window().isVisible());
  }
};

QTEST_MAIN(ControllerWiringTest)
#include "controller_wiring_test.moc"
