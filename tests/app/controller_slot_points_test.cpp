// The key slots' Set and Pick as a player uses them, and the stop when the
// player takes the mouse: the buttons clicked and keys pressed as the user
// does, through the fake hook, picker and pointer, with the settings file
// and the engine's input checked.

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "controller_fixture.h"
#include "quorvik/app/cards/mouse_move_stop_field.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/mouse_move_watch.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

SpamConfig record(std::vector<KeySlot> slots, std::int64_t stop_px = 0) {
  return SpamConfig{.key_slots = std::move(slots),
                    .spam_spacebar = false,
                    .spam_left_click = false,
                    .spam_right_click = false,
                    .delay_ms = 5,
                    .target_windows = {"Diablo IV"},
                    .humanize_timing = false,
                    .stop_on_mouse_move_px = stop_px};
}

QString limit_line(const ControllerHarness& h) {
  auto* label = h.in_card<QLabel>("statusCard", "runLimitLabel");
  return label && !label->isHidden() ? label->toolTip() : QString();
}

}  // namespace

class ControllerSlotPointsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // "Set" takes the next key or button as the slot's key, stored as the
  // hotkeys store names (a character as itself); the toggle key pressed
  // then is the slot's key, not a start.
  void set_captures_any_key_into_the_slot() {
    struct Case {
      KeyIdentity pressed;
      std::string stored;
    };
    for (const Case& c :
         {Case{KeyIdentity::special("f6"), "F6"}, Case{KeyIdentity::character(U'q'), "q"},
          Case{KeyIdentity::special("page_up"), "PAGE_UP"},
          Case{KeyIdentity::mouse(MouseButton::x1()), "MOUSE_4"}}) {
      ControllerHarness h;
      h.write_settings_with(record({{"1"}, {"2"}}));
      app::QuorvikApp& w = h.start();
      auto* set = h.find<QPushButton>("setKeyButton_1");
      QVERIFY(set);
      QCOMPARE(set->accessibleName(), QString("Set key 2 by pressing it"));
      QTest::mouseClick(set, Qt::LeftButton);
      auto* entry = h.find<QLineEdit>("keyEntry_1");
      QVERIFY(entry->isReadOnly());
      QVERIFY(!set->isEnabled());
      // While it waits, the slot keeps its key.
      QCOMPARE(h.app->window().actions_card()->get_keys(), (std::vector<std::string>{"1", "2"}));
      on_listener_thread([&] {
        if (c.pressed.is_mouse()) {
          h.hook->button(c.pressed.button(), true);
          h.hook->button(c.pressed.button(), false);
        } else {
          h.hook->tap(c.pressed);
        }
      });
      QTRY_COMPARE_WITH_TIMEOUT(entry->text(), QString::fromStdString(c.stored), WAIT_MS);
      QVERIFY(!entry->isReadOnly());
      QVERIFY(set->isEnabled());
      QCOMPARE(h.app->window().actions_card()->get_keys(),
               (std::vector<std::string>{"1", c.stored}));
      QVERIFY(!w.spam_engine().is_running());
      w.quit();
      QCOMPARE(h.read_settings()["current_config"]["key_slots"][1]["key"], Json(c.stored));
    }
  }

  // Typing still works, and a named key typed in reads as that key.
  void typed_names_and_chords_press_their_keys() {
    ControllerHarness h;
    h.write_settings_with(record({{"x"}}));
    app::QuorvikApp& w = h.start();
    auto* entry = h.find<QLineEdit>("keyEntry_0");
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, "ctrl+F5");
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(entry->accessibleDescription(), QString("ctrl+F5"));
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(h.synth->count() >= 4, WAIT_MS);
    w.spam_engine().stop();
    const auto texts = h.synth->texts();
    QCOMPARE(std::vector<std::string>(texts.begin(), texts.begin() + 4),
             (std::vector<std::string>{"press ctrl", "press f5", "release f5", "release ctrl"}));
  }

  // "Pick" takes the point from the picker; the row shows it; Escape keeps
  // what the slot had; a row with a point offers to remove it.
  void pick_sets_the_point_and_the_row_says_where() {
    ControllerHarness h;
    h.write_settings_with(record({{"MOUSE_LEFT"}}));
    app::QuorvikApp& w = h.start();
    auto* point = h.find<QPushButton>("pointButton_0");
    QCOMPARE(point->text(), QString("Pick"));
    QCOMPARE(point->accessibleName(), QString("Pick click point for key 1"));
    QTest::mouseClick(point, Qt::LeftButton);
    QVERIFY(h.picker->picking());
    QVERIFY(!point->isEnabled());
    QVERIFY(h.picker->finish(PickedPoint{0.25, 0.75}));
    QTRY_COMPARE_WITH_TIMEOUT(point->text(), QString("25 %, 75 %"), WAIT_MS);
    QVERIFY(point->isEnabled());
    QCOMPARE(point->accessibleName(), QString("Click point of key 1: 25 %, 75 %"));
    QCOMPARE(h.find<QLineEdit>("keyEntry_0")->accessibleDescription(),
             QString("MOUSE_LEFT at 25 %, 75 %"));
    expect_slot_point(h, 0.25, 0.75);

    // A cancelled pick (Escape) changes nothing.
    choose_in_menu(1);  // "Pick Again"
    QTest::mouseClick(point, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(h.picker->picking(), WAIT_MS);
    QVERIFY(h.picker->finish(std::nullopt));
    QTRY_COMPARE_WITH_TIMEOUT(point->text(), QString("25 %, 75 %"), WAIT_MS);
    expect_slot_point(h, 0.25, 0.75);

    // The run clicks there: the pointer goes to the point first.
    h.pointer->set_area(ScreenRect{100, 100, 400, 200});
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(h.synth->count() >= 2, WAIT_MS);
    w.spam_engine().stop();
    QVERIFY(!h.pointer->moves().empty());
    QCOMPARE(h.pointer->moves().front(), (ScreenPoint{200, 250}));

    // "Remove Point" takes it away.
    choose_in_menu(2);  // "Remove Point"
    QTest::mouseClick(point, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(point->text(), QString("Pick"), WAIT_MS);
    QVERIFY(!w.config_manager().config().key_slots[0].at);
  }

  void a_picker_that_cannot_start_says_why() {
    ControllerHarness h;
    h.write_settings_with(record({{"MOUSE_LEFT"}}));
    h.start();
    h.picker->set_fail_start(true);
    auto* point = h.find<QPushButton>("pointButton_0");
    QTest::mouseClick(point, Qt::LeftButton);
    QCOMPARE(h.errors.size(), std::size_t{1});
    QVERIFY(h.errors[0].message.contains("Another program holds the mouse"));
    QVERIFY(point->isEnabled());
    QCOMPARE(point->text(), QString("Pick"));
  }

  // The player's move stops the run as F6 does and the card says why; the
  // pointer moves Quorvik makes for its click points never do.
  void the_players_mouse_move_stops_the_run_and_ours_do_not() {
    ControllerHarness h;
    KeySlot click{.key = "MOUSE_LEFT", .at = SlotPoint{0.9, 0.9}};
    h.write_settings_with(record({click}, 50));
    app::QuorvikApp& w = h.start();
    auto* combo = w.window().settings_card()->mouse_move_stop_field()->combo();
    QCOMPARE(combo->currentText(), QString("50 px"));
    h.pointer->move_by_player({500, 500});
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    // Many clicks, each after a move of ours far from the start.
    QTRY_VERIFY_WITH_TIMEOUT(h.pointer->moves().size() >= 5, WAIT_MS);
    QTest::qWait(3 * app::MouseMoveWatch::POLL_MS);
    QVERIFY(w.spam_engine().is_running());
    // The player takes the mouse: 60 px from where Quorvik put it.
    const ScreenPoint ours = h.pointer->moves().back();
    h.pointer->move_by_player({ours.x - 60, ours.y});
    QTRY_VERIFY_WITH_TIMEOUT(!w.spam_engine().is_running(), WAIT_MS);
    QCOMPARE(limit_line(h), QString("Stopped: you moved the mouse"));
    QVERIFY(h.synth->keys_down().empty());
    QTRY_COMPARE_WITH_TIMEOUT(h.sound->cues(), (std::vector<std::string>{"start@60", "stop@60"}),
                              WAIT_MS);

    // Off: the same move stops nothing.
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    QCOMPARE(w.config_manager().config().stop_on_mouse_move_px, std::int64_t{0});
    QTest::mouseClick(h.find<QPushButton>("toggleButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.spam_engine().is_running(), WAIT_MS);
    h.pointer->move_by_player({0, 0});
    QTest::qWait(4 * app::MouseMoveWatch::POLL_MS);
    QVERIFY(w.spam_engine().is_running());
    w.spam_engine().stop();
    w.quit();
    QVERIFY(!h.read_settings()["current_config"].contains("stop_on_mouse_move_px"));
  }

 private:
  // Once the menu shows, picks its n-th entry with the keyboard.
  static void choose_in_menu(int n) {
    QTimer::singleShot(0, [n] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (int i = 0; i < n; ++i) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
  }
  static void expect_slot_point(ControllerHarness& h, double x, double y) {
    const auto& slot = h.app->config_manager().config().key_slots.at(0);
    QVERIFY(slot.at.has_value());
    QCOMPARE(slot.at->x, x);
    QCOMPARE(slot.at->y, y);
  }
};

QTEST_MAIN(ControllerSlotPointsTest)
#include "controller_slot_points_test.moc"
