// The chat pause: the chat key, pressed in the game during a run, pauses
// repetition until it is pressed again or Escape closes the chat; leaving the
// game or a stop ends it too. Keys come from the hook's listener thread, as
// the player's presses do.

#include <QtTest>

#include "controller_fixture.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers
const QString CHAT_LINE = QStringLiteral("\u23F8 Paused (chat mode active)");
const QString FOCUS_LINE = QStringLiteral("\u23F8 Paused (game window not focused)");

SpamConfig record(bool chat_enabled, const std::string& chat_key = "ENTER") {
  return SpamConfig{.key_slots = {{"a", std::nullopt}},
                    .spam_spacebar = false,
                    .spam_left_click = false,
                    .spam_right_click = false,
                    .delay_ms = 5,
                    .target_windows = {"Diablo IV"},
                    .humanize_timing = false,
                    .chat_key_name = chat_key,
                    .chat_key_enabled = chat_enabled};
}

void press(ControllerHarness& h, const char* name) {
  const KeyIdentity key = KeyIdentity::special(name);
  on_listener_thread([&] { h.hook->tap(key); });
}

QString pause_line(const ControllerHarness& h) {
  return text_of(h.in_card<QLabel>("statusCard", "pauseLabel"));
}

// The engine goes on pressing: more calls than now arrive.
bool presses_go_on(const ControllerHarness& h) {
  return h.synth->wait_for_count(h.synth->count() + 4);
}

}  // namespace

class ControllerChatPauseTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void the_chat_key_pauses_until_pressed_again_and_escape_closes_the_chat() {
    ControllerHarness h;
    h.write_settings_with(record(true));
    app::QuorvikApp& w = h.start();
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QVERIFY(presses_go_on(h));

    press(h, "enter");
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), CHAT_LINE, WAIT_MS);
    QCOMPARE(w.status_snapshot().state, std::string("paused"));
    QCOMPARE(w.status_snapshot().pause_reason, std::optional<std::string>("chat"));
    QVERIFY2(h.synth->keys_down().empty(), "nothing of ours is held during the chat");
    const std::size_t paused_at = h.synth->count();
    QVERIFY(!h.synth->wait_for_count(paused_at + 1, std::chrono::milliseconds(300)));

    press(h, "enter");  // the message is sent: the chat closes
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), QString(), WAIT_MS);
    QVERIFY(presses_go_on(h));

    press(h, "enter");
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), CHAT_LINE, WAIT_MS);
    press(h, "esc");
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), QString(), WAIT_MS);
    QVERIFY(presses_go_on(h));
    press(h, "esc");  // Escape outside the chat does nothing
    QVERIFY(!w.pause_detector().chat_mode());
    QVERIFY(presses_go_on(h));
    w.toggle_spam();
  }

  void nothing_pauses_while_stopped_disabled_or_out_of_the_game() {
    {
      ControllerHarness h;  // the chat key is off by default
      h.write_settings_with(record(false));
      app::QuorvikApp& w = h.start();
      w.toggle_spam();
      press(h, "enter");
      QVERIFY(presses_go_on(h));
      QVERIFY(!w.pause_detector().chat_mode());
      w.toggle_spam();
    }
    ControllerHarness h;
    h.write_settings_with(record(true));
    app::QuorvikApp& w = h.start();
    press(h, "enter");  // no run: no chat
    QCoreApplication::processEvents();
    QVERIFY(!w.pause_detector().chat_mode());

    h.probe->set_title("Notepad");
    w.toggle_spam();
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), FOCUS_LINE, WAIT_MS);
    press(h, "enter");  // typed into another window: not the game's chat
    QCoreApplication::processEvents();
    QVERIFY(!w.pause_detector().chat_mode());
    w.toggle_spam();
  }

  void leaving_the_game_or_a_stop_ends_the_chat() {
    ControllerHarness h;
    h.write_settings_with(record(true, "T"));
    app::QuorvikApp& w = h.start();
    w.toggle_spam();
    QVERIFY(presses_go_on(h));
    on_listener_thread([&] { h.hook->tap(KeyIdentity::character(U't')); });
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), CHAT_LINE, WAIT_MS);

    h.probe->set_title("Notepad");
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), FOCUS_LINE, WAIT_MS);
    QCOMPARE(w.status_snapshot().pause_reason, std::optional<std::string>("focus"));
    QVERIFY(!w.pause_detector().chat_mode());
    h.probe->set_title("Diablo IV");
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), QString(), WAIT_MS);

    on_listener_thread([&] { h.hook->tap(KeyIdentity::character(U't')); });
    QTRY_COMPARE_WITH_TIMEOUT(pause_line(h), CHAT_LINE, WAIT_MS);
    w.toggle_spam();
    QVERIFY(!w.pause_detector().chat_mode());
    w.toggle_spam();
    QVERIFY(presses_go_on(h));
    w.toggle_spam();
  }

  void the_card_captures_the_chat_key_and_its_box_turns_it_on() {
    ControllerHarness h;
    h.write_settings_with(record(false));
    app::QuorvikApp& w = h.start();
    QCOMPARE(text_of(h.in_card<QLabel>("chatKeyCard", "keyLabel")), QString("ENTER"));
    auto* check = h.in_card<QCheckBox>("chatKeyCard", "enableCheck");
    QVERIFY(check && !check->isChecked());
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(w.config_manager().config().chat_key_enabled, WAIT_MS);

    QTest::mouseClick(h.in_card<QPushButton>("chatKeyCard", "captureButton"), Qt::LeftButton);
    QVERIFY(w.hotkey_manager().is_capturing());
    on_listener_thread([&] { h.hook->tap(KeyIdentity::character(U'y')); });
    QTRY_COMPARE_WITH_TIMEOUT(text_of(h.in_card<QLabel>("chatKeyCard", "keyLabel")), QString("Y"),
                              WAIT_MS);
    QCOMPARE(w.config_manager().config().chat_key_name, std::string("Y"));
    w.quit();
    const Json saved = h.read_settings()["current_config"];
    QCOMPARE(saved["chat_key_name"], Json("Y"));
    QCOMPARE(saved["chat_key_enabled"], Json(true));
  }
};

QTEST_MAIN(ControllerChatPauseTest)
#include "controller_chat_pause_test.moc"
