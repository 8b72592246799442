// Recording the player's keys and clicks into the slots, as a player does
// it: "Record" clicked or pressed on the keys card, the presses coming
// through the fake hook with their stamps, the toggle key, Escape, "Cancel"
// and "Undo"; the store, the settings file, the status card, the tray, the
// sound cues and the command line checked.

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "actions_sent.h"
#include "controller_fixture.h"
#include "quorvik/app/cards/record_bar.h"
#include "quorvik/app/control_handler.h"
#include "quorvik/app/recording_session.h"
#include "quorvik/app/tray_icon.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

SpamConfig record_of(std::vector<KeySlot> slots) {
  return SpamConfig{.key_slots = std::move(slots),
                    .spam_spacebar = true,
                    .spam_left_click = true,
                    .spam_right_click = false,
                    .delay_ms = 40,
                    .target_windows = {"Diablo IV"},
                    .humanize_timing = false};
}

InputEvent hook_event(KeyIdentity key, bool pressed, std::uint32_t time_ms,
                      std::optional<ScreenPoint> pointer = std::nullopt) {
  InputEvent e;
  e.key = std::move(key);
  e.pressed = pressed;
  e.time_ms = time_ms;
  e.pointer = pointer;
  return e;
}

// A press and its release 20 ms later, from the hook's thread.
void tap(ControllerHarness& h, KeyIdentity key, std::uint32_t time_ms,
         std::optional<ScreenPoint> pointer = std::nullopt) {
  on_listener_thread([&] {
    h.hook->input(hook_event(key, true, time_ms, pointer));
    h.hook->input(hook_event(key, false, time_ms + 20));
  });
}

std::vector<std::string> slot_keys(const SpamConfig& config) { return config.keys(); }

QString status_text(ControllerHarness& h) {
  return h.in_card<QLabel>("statusCard", "statusLabel")->text();
}

}  // namespace

class ControllerRecordingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A run is stopped by "Record"; the presses become slots with the time
  // between them; the toggle key keeps the recording and starts no run;
  // one "Undo" brings the slots and boxes back.
  void record_keep_with_the_toggle_key_and_undo() {
    ControllerHarness h;
    h.write_settings_with(record_of({{"1"}, {"2", 70}}));
    h.pointer->set_area(ScreenRect{100, 100, 400, 200});
    app::QuorvikApp& w = h.start(true);
    w.tray_icon().start();
    auto* record = h.find<QPushButton>("recordButton");
    auto* undo = h.find<QPushButton>("undoRecordingButton");
    QVERIFY(record && undo);
    QCOMPARE(record->text(), QString("Record"));
    QVERIFY(undo->isHidden());

    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(w.recording().is_recording());
    QVERIFY(!w.spam_engine().is_running());
    QVERIFY(h.synth->keys_down().empty());  // nothing of the run stays held
    QCOMPARE(record->text(), QString("Stop Recording"));
    QVERIFY(!h.find<QPushButton>("cancelRecordingButton")->isHidden());
    QVERIFY(status_text(h).contains("RECORDING"));
    QCOMPARE(w.tray_icon().menu()->actions().first()->text(), QString("\u25CF Recording"));
    QCOMPARE(w.status_snapshot().state, std::string("recording"));

    tap(h, KeyIdentity::character(U'q'), 1000);
    on_listener_thread(
        [&] { h.hook->input(hook_event(KeyIdentity::special("ctrl"), true, 1100)); });
    tap(h, KeyIdentity::character(U'c'), 1250);
    on_listener_thread(
        [&] { h.hook->input(hook_event(KeyIdentity::special("ctrl"), false, 1300)); });
    tap(h, KeyIdentity::mouse(MouseButton::left()), 1400, ScreenPoint{200, 250});
    QTRY_COMPARE_WITH_TIMEOUT(w.recording().recorded(), std::size_t{3}, WAIT_MS);
    tap(h, KeyIdentity::special("f6"), 1900);  // the toggle key
    QTRY_VERIFY_WITH_TIMEOUT(!w.recording().is_recording(), WAIT_MS);
    QVERIFY(!w.spam_engine().is_running());

    const SpamConfig& kept = w.config_manager().config();
    QCOMPARE(kept.key_slots.size(), std::size_t{3});
    QCOMPARE(kept.key_slots[0], (KeySlot{"q", 250}));
    QCOMPARE(kept.key_slots[1], (KeySlot{"ctrl+c", 150}));
    QCOMPARE(kept.key_slots[2], (KeySlot{"MOUSE_LEFT", std::nullopt, SlotPoint{0.25, 0.75}}));
    QVERIFY(!kept.spam_spacebar && !kept.spam_left_click && !kept.spam_right_click);
    QCOMPARE(testing::sent_keys(*w.window().actions_card()), slot_keys(kept));
    QVERIFY(!h.find<QCheckBox>("spacebarCheck")->isChecked());
    QCOMPARE(record->text(), QString("Record"));
    QVERIFY(!status_text(h).contains("RECORDING"));
    QCOMPARE(w.tray_icon().menu()->actions().first()->text(), QString("\u25CB Disabled"));
    QTRY_VERIFY_WITH_TIMEOUT(h.sound->cues().size() >= 4, WAIT_MS);
    QCOMPARE(h.sound->cues(),
             (std::vector<std::string>{"start@60", "stop@60", "record_start@60", "record_end@60"}));

    // The cards sending what they show change nothing: the undo stays.
    w.prepare_run();
    QVERIFY(!undo->isHidden());
    QTest::mouseClick(undo, Qt::LeftButton);
    const SpamConfig& back = w.config_manager().config();
    QCOMPARE(slot_keys(back), (std::vector<std::string>{"1", "2"}));
    QCOMPARE(back.key_slots[1].delay_ms, std::optional<std::int64_t>(70));
    QVERIFY(back.spam_spacebar && back.spam_left_click);
    QVERIFY(h.find<QCheckBox>("spacebarCheck")->isChecked());
    QVERIFY(undo->isHidden());
    QVERIFY(!w.recording().undo());  // one undo only
  }

  // Keyboard only: Space on the focused "Record" starts; Escape in the
  // window, Escape pressed in the game and "Cancel" each throw the
  // recording away and leave the slots as they were.
  void escape_and_cancel_throw_the_recording_away() {
    ControllerHarness h;
    h.write_settings_with(record_of({{"1"}}));
    app::QuorvikApp& w = h.start();
    w.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window()));
    auto* record = h.find<QPushButton>("recordButton");
    auto* cancel = h.find<QPushButton>("cancelRecordingButton");

    enum class Way { window_escape, game_escape, cancel_button };
    for (const Way way : {Way::window_escape, Way::game_escape, Way::cancel_button}) {
      record->setFocus(Qt::TabFocusReason);
      QTest::keyClick(record, Qt::Key_Space);
      QVERIFY(w.recording().is_recording());
      tap(h, KeyIdentity::character(U'z'), 5000);
      QTRY_COMPARE_WITH_TIMEOUT(w.recording().recorded(), std::size_t{1}, WAIT_MS);
      switch (way) {
        case Way::window_escape:
          QTest::keyClick(&w.window(), Qt::Key_Escape);
          break;
        case Way::game_escape:
          tap(h, KeyIdentity::special("esc"), 5100);
          break;
        case Way::cancel_button:
          QTest::mouseClick(cancel, Qt::LeftButton);
          break;
      }
      QTRY_VERIFY_WITH_TIMEOUT(!w.recording().is_recording(), WAIT_MS);
      QCOMPARE(slot_keys(w.config_manager().config()), (std::vector<std::string>{"1"}));
      QVERIFY(!w.recording().can_undo());
      QVERIFY(cancel->isHidden());
    }
  }

  // Presses outside a target window (with the focus check on) and into
  // Quorvik's own window are left out; a recording without a press keeps
  // the slots; a kept recording's undo ends with the next change.
  void presses_elsewhere_are_left_out_and_undo_ends_with_a_change() {
    ControllerHarness h;
    h.write_settings_with(record_of({{"1"}}));
    app::QuorvikApp& w = h.start();
    auto* record = h.find<QPushButton>("recordButton");
    QTest::mouseClick(record, Qt::LeftButton);
    h.probe->set_title("Some Browser");
    tap(h, KeyIdentity::character(U'a'), 100);
    h.probe->set_title("Diablo IV - Sanctuary");
    h.own_window_input = true;
    tap(h, KeyIdentity::character(U'b'), 200);
    h.own_window_input = false;
    QTest::mouseClick(record, Qt::LeftButton);  // "Stop Recording"
    QVERIFY(!w.recording().is_recording());
    QCOMPARE(slot_keys(w.config_manager().config()), (std::vector<std::string>{"1"}));
    QVERIFY(!w.recording().can_undo());

    QTest::mouseClick(record, Qt::LeftButton);
    tap(h, KeyIdentity::special("f5"), 300);
    QTRY_COMPARE_WITH_TIMEOUT(w.recording().recorded(), std::size_t{1}, WAIT_MS);
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(slot_keys(w.config_manager().config()), (std::vector<std::string>{"F5"}));
    QVERIFY(w.recording().can_undo());
    QTest::mouseClick(h.find<QPushButton>("addKeyButton"), Qt::LeftButton);
    auto* entry = h.find<QLineEdit>("keyEntry_1");
    QTest::keyClicks(entry, "7");
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(slot_keys(w.config_manager().config()), (std::vector<std::string>{"F5", "7"}));
    QVERIFY(!w.recording().can_undo());
    QVERIFY(h.find<QPushButton>("undoRecordingButton")->isHidden());
  }

  // `quorvik --record` starts a recording, and ends and keeps a running
  // one; without global hotkeys it fails and says why.
  void the_command_line_starts_and_keeps_a_recording() {
    {
      ControllerHarness h;
      h.write_settings_with(record_of({{"1"}}));
      app::QuorvikApp& w = h.start();
      app::ControlHandler handler(w);
      app::control::Handled started = handler.handle({app::control::Command::record});
      QVERIFY(started.reply.ok);
      QCOMPARE(started.reply.status->state, std::string("recording"));
      QCOMPARE(app::control::status_json(*started.reply.status)["state"], "recording");
      tap(h, KeyIdentity::character(U'x'), 10);
      QTRY_COMPARE_WITH_TIMEOUT(w.recording().recorded(), std::size_t{1}, WAIT_MS);
      app::control::Handled ended = handler.handle({app::control::Command::record});
      QVERIFY(ended.reply.ok);
      QCOMPARE(ended.reply.status->state, std::string("stopped"));
      QCOMPARE(slot_keys(w.config_manager().config()), (std::vector<std::string>{"x"}));
      // The settings file has the recording once saved.
      w.quit();
      QCOMPARE(h.read_settings()["current_config"]["key_slots"][0]["key"], "x");
    }
    {
      ControllerHarness h;
      h.hook->fail_next_start("no X server");
      app::QuorvikApp& w = h.start();
      app::ControlHandler handler(w);
      app::control::Handled refused = handler.handle({app::control::Command::record});
      QVERIFY(!refused.reply.ok);
      QVERIFY(refused.reply.message.find("no X server") != std::string::npos);
      QVERIFY(!w.recording().is_recording());
      // The window says it too.
      QTest::mouseClick(h.find<QPushButton>("recordButton"), Qt::LeftButton);
      QCOMPARE(h.errors.size(), std::size_t{1});
      QVERIFY(h.errors[0].message.contains("no X server"));
    }
  }
};

QTEST_MAIN(ControllerRecordingTest)
#include "controller_recording_test.moc"
